/*
 * Gives typed access to the settings held in one JSON file. A read goes through lookup, which
 * fetches the current content, finds the value and turns it into an int or a byte string; the
 * public getters then put the default in place of a missing or mistyped value. A write passes
 * SettingsFile::update a callback that edits the content and returns whether it changed. Strings
 * are encoded on the way in and decoded on the way out, so the two must stay a pair.
 */
#include "settings/SettingsStore.h"

#include "settings/SettingsDefaults.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "settings/XdgFolder.h"

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace tsk {

namespace {

using Json = SettingsContent::Json;
namespace text = settings_text;

} // namespace

// file_ is built from the member, since the parameter has been moved from by then. This needs
// filePath_ to stay declared before file_.
SettingsStore::SettingsStore(std::string filePath)
    : filePath_(std::move(filePath)), file_(std::make_shared<SettingsFile>(filePath_)) {}

std::string SettingsStore::userFilePath() {
    const char* override = std::getenv("TSUMIKAGE_SETTINGS");
    // A variable that is set but empty counts as unset.
    if (override && *override)
        return override;
    return XdgBaseFolder("XDG_CONFIG_HOME", "/.config") + "/Rinkado/Tsumikage.json";
}

std::optional<std::variant<int, std::string>>
SettingsStore::lookup(const std::string& section, const std::string& entry) const {
    const Json* value = file_->read().find(section, entry);
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return text::decode(value->get_ref<const std::string&>());
    // Integers are 32-bit words: 4294967295 and -1 are the same value.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() <= UINT32_MAX)
        return static_cast<int>(static_cast<std::uint32_t>(value->get<std::uint64_t>()));
    // Unsigned values are kept out because reading them as signed could wrap: 18446744073709551615
    // would arrive here as -1 and pass the range test. A stored -1 becomes 4294967295 as a 32-bit
    // word and then the int -1 again.
    if (value->is_number_integer() && !value->is_number_unsigned() &&
        value->get<std::int64_t>() >= INT32_MIN && value->get<std::int64_t>() <= UINT32_MAX)
        return static_cast<int>(static_cast<std::uint32_t>(value->get<std::int64_t>()));
    // Floats, booleans, nulls, nested values and integers outside 32 bits end here and so read as
    // the default.
    return std::nullopt;
}

int SettingsStore::GetProfileInt(const std::string& section, const std::string& entry,
                                 int defaultValue) const {
    const auto value = lookup(section, entry);
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : defaultValue;
}

std::string SettingsStore::GetProfileString(const std::string& section, const std::string& entry,
                                            const std::string& defaultValue) const {
    const auto value = lookup(section, entry);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                : defaultValue;
}

int SettingsStore::GetProfileInt(const std::string& section, const std::string& entry) const {
    return GetProfileInt(section, entry, SettingsDefaults::defaultInt(section, entry));
}

int SettingsStore::GetProfileInt(const std::string& section, const std::string& entry,
                                 ScreenSize screen) const {
    return GetProfileInt(section, entry, SettingsDefaults::defaultInt(section, entry, screen));
}

std::string SettingsStore::GetProfileStringWithTableDefault(const std::string& section,
                                                            const std::string& entry) const {
    return GetProfileString(section, entry, SettingsDefaults::defaultString(section, entry));
}

void SettingsStore::WriteProfileInt(const std::string& section, const std::string& entry,
                                    int value) {
    file_->update(
        [&](SettingsContent& content) { return content.set(section, entry, Json(value)); });
}

void SettingsStore::WriteProfileString(const std::string& section, const std::string& entry,
                                       const std::optional<std::string>& text) {
    // An empty string is still a value and is stored; only a missing optional erases the entry.
    if (text) {
        file_->update([&](SettingsContent& content) {
            return content.set(section, entry, Json(text::encode(*text)));
        });
        return;
    }
    file_->update([&](SettingsContent& content) { return content.erase(section, entry); });
}

void SettingsStore::WriteProfileEntries(const std::vector<Entry>& entries) {
    // The whole list is applied in a single update, so it takes one lock and at most one
    // replacement of the file.
    file_->update([&](SettingsContent& content) {
        bool changed = false;
        for (const Entry& entry : entries) {
            Json value = std::holds_alternative<int>(entry.value)
                             ? Json(std::get<int>(entry.value))
                             : Json(text::encode(std::get<std::string>(entry.value)));
            // set stands left of the || so that it runs for every entry; the other way round, the
            // first change would stop all later entries from being set.
            changed = content.set(entry.section, entry.entry, std::move(value)) || changed;
        }
        return changed;
    });
}

void SettingsStore::DeleteSection(const std::string& section) {
    file_->update([&](SettingsContent& content) { return content.eraseSection(section); });
}

bool SettingsStore::unreadable() const {
    // The flag describes the last read, so a read has to come first to bring it up to date.
    file_->read();
    return file_->unreadable();
}

std::string SettingsStore::unreadableMessage(bool english) const {
    std::string text = english ? "The settings file %1 cannot be read.\nChanges to the settings "
                                 "will not be saved."
                               : "設定ファイル %1 を読み取れません。\n設定の変更は保存されません。";
    // Both texts must contain %1: without it find returns npos and replace throws
    // std::out_of_range.
    text.replace(text.find("%1"), 2, filePath_);
    return text;
}

} // namespace tsk
