#pragma once

#include "document/recovery/RecoveryFolder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

namespace tsk {

// Writes and deletes recovery files on a thread of its own, in the order they
// were asked for, so that the disk never holds up typing. A newer copy of a
// document replaces one still waiting to be written.
class RecoveryWriter {
public:
    explicit RecoveryWriter(RecoveryFolder folder);
    // Finishes what was asked for before it returns.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    const RecoveryFolder& folder() const { return folder_; }

    void save(RecoveryRecord record);
    void discard(std::string documentPath, int processId);
    // Waits until everything asked for so far is on disk.
    void flush();
    // Whether the last write that finished succeeded.
    bool lastWriteSucceeded() const;

private:
    struct Discard {
        std::string documentPath;
        int processId;
    };
    using Job = std::variant<RecoveryRecord, Discard>;

    void run();
    void perform(const Job& job);

    RecoveryFolder folder_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    bool lastWriteSucceeded_ = true;
    std::thread thread_;
};

} // namespace tsk
