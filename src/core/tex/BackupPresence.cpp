/*
 * Answers whether a folder holds backups from one remembered scan while that is fresh, and lists
 * the folder again otherwise.
 */
#include "tex/BackupPresence.h"

#include "tex/BackupCleaner.h"

#include <sys/stat.h>

namespace tsk {

namespace {

constexpr auto kLongestKept = std::chrono::seconds(1);

std::timespec modificationTime(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return {};
    return info.st_mtim;
}

bool operator==(const std::timespec& a, const std::timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

bool BackupPresence::HasBackups(const std::string& folder) {
    if (folder.empty())
        return false;
    // The time is read before the listing, so that a change made during the listing shows as a
    // different time at the next call and causes a new scan.
    const std::timespec folderTime = modificationTime(folder);
    const Clock::time_point now = now_();
    if (scans_ > 0 && folder == folder_ && folderTime == folderTime_ &&
        now - scannedAt_ < kLongestKept)
        return answer_;
    answer_ = BackupCleaner::HasBackups(folder);
    folder_ = folder;
    folderTime_ = folderTime;
    scannedAt_ = now;
    ++scans_;
    return answer_;
}

} // namespace tsk
