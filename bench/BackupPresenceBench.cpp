// The Delete Backups update rule at idle time, in a folder of 20,000 files
// without a backup: listing the folder each time, and the kept answer.
#include "tex/BackupCleaner.h"
#include "tex/BackupPresence.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string& bigFolder() {
    static const std::string folder = [] {
        std::string pattern = (fs::temp_directory_path() / "tsk-backups-XXXXXX").string();
        std::string made = ::mkdtemp(pattern.data()) ? pattern : std::string();
        for (int i = 0; i < 20000; ++i)
            std::ofstream(made + "/f" + std::to_string(i) + ".tex");
        std::atexit([] { fs::remove_all(bigFolder()); });
        return made + "/";
    }();
    return folder;
}

void ListEachTime(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(tsk::BackupCleaner::HasBackups(bigFolder()));
}
BENCHMARK(ListEachTime)->Unit(benchmark::kMillisecond);

void KeptAnswer(benchmark::State& state) {
    tsk::BackupPresence presence;
    for (auto _ : state)
        benchmark::DoNotOptimize(presence.HasBackups(bigFolder()));
}
BENCHMARK(KeptAnswer)->Unit(benchmark::kMicrosecond);

} // namespace
