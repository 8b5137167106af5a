// The recovery copy of a full-size document: what the typing thread pays (a
// copy of the text handed to the writer) against the write itself (encode,
// write, fsync, rename), which runs on the writer's own thread.

#include "document/recovery/ProcessIdentity.h"
#include "document/recovery/RecoveryFolder.h"
#include "document/recovery/RecoveryWriter.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace tsk;

constexpr std::size_t kDocumentSize = 1048575;

std::string benchFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "tsk-recovery-bench").string();
    std::filesystem::remove_all(folder);
    return folder;
}

RecoveryRecord fullRecord() {
    RecoveryRecord record;
    record.documentPath = "/home/writer/paper.tex";
    record.processId = ProcessIdentity::self().id;
    record.text.assign(kDocumentSize, 'a');
    for (std::size_t i = 0; i + 1 < record.text.size(); i += 80) {
        record.text[i] = '\x93';
        record.text[i + 1] = '\xfa';
    }
    return record;
}

// The typing path: copy the text out of the control and queue it.
void BM_QueueCopyOnTypingThread(benchmark::State& state) {
    RecoveryWriter writer{RecoveryFolder(benchFolder())};
    RecoveryRecord source = fullRecord();
    for (auto _ : state) {
        RecoveryRecord record = source;
        writer.save(std::move(record));
    }
    state.PauseTiming();
    writer.flush();
    state.ResumeTiming();
}
BENCHMARK(BM_QueueCopyOnTypingThread)->Unit(benchmark::kMicrosecond);

// The writer thread: one whole recovery file of 1 MB, on disk.
void BM_WriteRecoveryFile(benchmark::State& state) {
    RecoveryFolder folder(benchFolder());
    RecoveryRecord record = fullRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.write(record));
    std::filesystem::remove_all(folder.path());
}
BENCHMARK(BM_WriteRecoveryFile)->Unit(benchmark::kMillisecond);

} // namespace
