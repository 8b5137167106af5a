// libFuzzer target for the settings file reader: any bytes as the file.
// Every setting of the defaults table is read; then one other entry is
// written, and every setting must read as before. The name and text escaping
// must give back any byte string unchanged.

#include "CountingPrompter.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz::Check;

struct Probe {
    std::string section;
    std::string entry;
    tsk::SettingType type;
};

std::vector<Probe> probes() {
    std::vector<Probe> result;
    for (const tsk::SettingDefault& row : tsk::SettingsDefaults::table()) {
        std::string entry(row.entry);
        if (entry == "*")
            continue;
        if (auto number = entry.find("%d"); number != std::string::npos)
            entry.replace(number, 2, std::to_string(row.first));
        result.push_back({std::string(row.section), entry, row.type});
    }
    return result;
}

std::vector<std::string> readAll(const std::string& path) {
    static const std::vector<Probe> all = probes();
    tsk::SettingsStore store(path);
    std::vector<std::string> values;
    for (const Probe& probe : all) {
        if (probe.type == tsk::SettingType::Int)
            values.push_back(std::to_string(store.GetProfileInt(probe.section, probe.entry, -7)));
        else
            values.push_back(store.GetProfileString(probe.section, probe.entry, "<none>"));
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    namespace text = tsk::settings_text;
    Check(text::decode(text::encode(bytes)) == bytes);

    const std::string path = fuzz::scratchFolder() + "/settings.json";
    for (const char* suffix : {"", ".corrupt", ".lock"})
        std::filesystem::remove(path + suffix);
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

    const auto before = readAll(path);
    tsk::SettingsStore(path).WriteProfileInt("FuzzSection", "FuzzEntry", 7);
    Check(readAll(path) == before);
    return 0;
}
