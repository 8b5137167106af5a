#pragma once

#include <string>
#include <vector>

namespace tsk {

class Prompter;

// Deleting the backup files ("*.bak") of the document's folder, all at once
// or one by one with a question each. A backup without write permission
// counts as write-protected and is not deleted, as `rm` would ask first.
class BackupCleaner {
public:
    BackupCleaner(Prompter& prompter, bool english) : prompter_(prompter), english_(english) {}

    // `folder` ends with '/'; an empty folder does nothing.
    void DeleteBackups(const std::string& folder);

    // The update rule: the folder holds at least one backup.
    static bool HasBackups(const std::string& folder);
    // The backups in the order the folder lists them.
    static std::vector<std::string> Backups(const std::string& folder);

private:
    // False when the file stays.
    static bool deleteBackup(const std::string& path);
    void deleteOneByOne(const std::string& folder, const std::vector<std::string>& backups);
    void deleteAll(const std::string& folder, const std::vector<std::string>& backups);
    void showCount(const std::string& folder, int count);

    Prompter& prompter_;
    bool english_;
};

} // namespace tsk
