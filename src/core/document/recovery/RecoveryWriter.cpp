/*
 * Hands recovery work to one worker thread through a queue. save and discard append jobs under
 * mutex_, run takes them from the front, and perform does the file work with the mutex released.
 * The worker and flush wait on the same condition variable, hence notify_all.
 */
#include "document/recovery/RecoveryWriter.h"

#include <sys/resource.h>
#include <unistd.h>

namespace tsk {

namespace {

constexpr int kBackgroundNice = 10;

} // namespace

// The new thread uses the other members at once, so thread_ must stay the last one declared.
RecoveryWriter::RecoveryWriter(RecoveryFolder folder)
    : folder_(std::move(folder)), thread_([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void RecoveryWriter::save(RecoveryRecord record) {
    {
        std::lock_guard lock(mutex_);
        if (!jobs_.empty()) {
            // Looks no further than the last job: if an earlier save were replaced, a discard
            // queued after it would delete the newer copy.
            auto* waiting = std::get_if<RecoveryRecord>(&jobs_.back());
            if (waiting && waiting->documentPath == record.documentPath &&
                waiting->processId == record.processId) {
                *waiting = std::move(record);
                return;
            }
        }
        jobs_.emplace_back(std::move(record));
    }
    changed_.notify_all();
}

void RecoveryWriter::discard(std::string documentPath, int processId) {
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace_back(Discard{std::move(documentPath), processId});
    }
    changed_.notify_all();
}

void RecoveryWriter::flush() {
    std::unique_lock lock(mutex_);
    // busy_ stands for the job that has left the queue but is not finished.
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

bool RecoveryWriter::lastWriteSucceeded() const {
    std::lock_guard lock(mutex_);
    return lastWriteSucceeded_;
}

// Encoding and writing a long text takes a few milliseconds of processor
// time: on a busy machine the keystroke that comes meanwhile goes first.
void RecoveryWriter::run() {
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kBackgroundNice);
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Tests the queue and not stopping_, so jobs still waiting at shutdown are carried out
        // first.
        if (jobs_.empty())
            return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        perform(job);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void RecoveryWriter::perform(const Job& job) {
    if (const auto* record = std::get_if<RecoveryRecord>(&job)) {
        bool written = folder_.write(*record);
        std::lock_guard lock(mutex_);
        // Set before run clears busy_, so a caller returning from flush sees the result of the
        // last write.
        lastWriteSucceeded_ = written;
    } else {
        const auto& discard = std::get<Discard>(job);
        folder_.remove(discard.documentPath, discard.processId);
    }
}

} // namespace tsk
