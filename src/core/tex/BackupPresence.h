#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <string>

namespace tsk {

// The update rule of Delete Backups, asked at every idle pass: does the
// document's folder hold a backup? A folder of many thousand files takes
// milliseconds to list, so the answer is kept and the folder listed again
// only when it is another folder, when its modification time changed (a file
// was added, removed or renamed) or when a second has passed.
class BackupPresence {
public:
    using Clock = std::chrono::steady_clock;

    explicit BackupPresence(std::function<Clock::time_point()> now = &Clock::now)
        : now_(std::move(now)) {}

    bool HasBackups(const std::string& folder);
    // How often the folder was listed.
    int scans() const { return scans_; }

private:
    std::function<Clock::time_point()> now_;
    std::string folder_;
    std::timespec folderTime_{};
    Clock::time_point scannedAt_{};
    bool answer_ = false;
    int scans_ = 0;
};

} // namespace tsk
