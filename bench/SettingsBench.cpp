// Start-up with a settings file that has gathered many registered TeX files:
// the file is read, one entry looked up, and one entry written.

#include "settings/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace tsk;

std::string documentPath(int number) {
    return "/home/user/papers/chapter" + std::to_string(number) + "/paper.tex";
}

// A settings file whose "TeXFile" section holds `entries` entries.
std::string makeSettingsFile(int entries) {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("tsumikage-bench-" + std::to_string(::getpid()) + ".json"))
                           .string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "{\"Settings\": {\"English\": 0},\n\"TeXFile\": {\n";
    for (int i = 0; i < entries; ++i)
        out << (i ? ",\n" : "") << "\"" << documentPath(i) << "\": \"/home/user/papers/main.tex\"";
    out << "\n}}\n";
    return path;
}

void BM_ReadLookUpAndWriteOne(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const std::string path = makeSettingsFile(entries);
    int round = 0;
    for (auto _ : state) {
        SettingsStore store(path);
        benchmark::DoNotOptimize(store.GetProfileString("TeXFile", documentPath(entries / 2)));
        store.WriteProfileString("TeXFile", documentPath(round++ % entries), std::string("x.tex"));
    }
    std::remove(path.c_str());
    std::remove((path + ".lock").c_str());
    state.SetComplexityN(entries);
}

BENCHMARK(BM_ReadLookUpAndWriteOne)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
