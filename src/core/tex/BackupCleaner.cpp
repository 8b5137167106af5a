/*
 * Finds the *.bak files directly inside one folder and deletes them after asking. DeleteBackups
 * takes the whole list first and then hands it to one of two loops, so no file is removed while
 * the folder is still being read. Both loops stop at the first file that cannot be deleted and
 * report how many went before it. Listing errors are not reported: a folder that cannot be opened
 * looks like one without backups.
 */
#include "tex/BackupCleaner.h"

#include "prompt/Prompter.h"

#include <filesystem>

namespace tsk {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFailed = "Failed to delete backup files";

// Fills "%s" and "%d" in the order given.
std::string format(std::string pattern, const std::vector<std::string>& values) {
    std::size_t at = 0;
    for (const std::string& value : values) {
        at = pattern.find('%', at);
        // A percent sign that begins neither placeholder is stepped over, so in "100% %s" only the
        // second one is filled.
        while (at != std::string::npos && pattern.compare(at, 2, "%s") != 0 &&
               pattern.compare(at, 2, "%d") != 0)
            at = pattern.find('%', at + 1);
        if (at == std::string::npos)
            break;
        pattern.replace(at, 2, value);
        // The search goes on behind the inserted text, so a folder named "a%s" does not have its
        // own "%s" filled by the next value.
        at += value.size();
    }
    return pattern;
}

bool isBackup(const fs::directory_entry& entry) {
    std::error_code error;
    const std::string name = entry.path().filename().string();
    // is_directory gives false on an error, so an entry whose kind cannot be read still counts as
    // a backup.
    return name.ends_with(".bak") && !entry.is_directory(error);
}

} // namespace

std::vector<std::string> BackupCleaner::Backups(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (isBackup(*it))
            found.push_back(it->path().string());
    }
    return found;
}

bool BackupCleaner::HasBackups(const std::string& folder) {
    if (folder.empty())
        return false;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (isBackup(*it))
            return true;
    }
    return false;
}

bool BackupCleaner::deleteBackup(const std::string& path) {
    std::error_code error;
    // symlink_status looks at a link itself rather than at its target, and remove likewise deletes
    // only the link.
    fs::file_status status = fs::symlink_status(path, error);
    // Removing a file depends on write permission for its folder, not for the file, so the file's
    // own bits have to be tested here. Mode 0444 has no write bit and the file stays; 0644 has the
    // owner's, and one is enough.
    if (error || (status.permissions() & fs::perms::all &
                  (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
                     fs::perms::none)
        return false;
    return fs::remove(path, error) && !error;
}

void BackupCleaner::DeleteBackups(const std::string& folder) {
    if (folder.empty())
        return;
    std::vector<std::string> backups = Backups(folder);
    if (backups.empty())
        return;
    const char* question =
        english_ ? "Delete all backup file of the current folder\n%s\nDo you want to check each "
                   "deleting files? \nIf you choose \"No\", then delete all file with no check."
                 : "%s \nにある全てのバックアップファイルを削除します。\n1つずつ確認しながら削除し"
                   "ますか？\n「いいえ」を選択すると確認せずに全て消します。";
    MessageRequest request{format(question, {folder}), kAppTitle, MessageButtons::YesNoCancel,
                           MessageIcon::Question, Answer::No};
    Answer answer = prompter_.message(request);
    // Yes means a question for each file and No means deleting all of them without one; Cancel
    // leaves every file in place.
    if (answer == Answer::Yes)
        deleteOneByOne(folder, backups);
    else if (answer == Answer::No)
        deleteAll(folder, backups);
}

void BackupCleaner::deleteOneByOne(const std::string& folder,
                                   const std::vector<std::string>& backups) {
    const char* question =
        english_ ? "Is it OK to delete the file\n%s" : "%s\nこのファイルを削除しますか？";
    int count = 0;
    for (const std::string& path : backups) {
        Answer answer = prompter_.message(format(question, {path}), MessageButtons::YesNoCancel,
                                          MessageIcon::Question);
        // Files deleted before a Cancel stay deleted, and no count is shown for them.
        if (answer == Answer::Cancel)
            return;
        if (answer == Answer::No)
            continue;
        if (!deleteBackup(path)) {
            prompter_.message(kFailed);
            break;
        }
        ++count;
    }
    showCount(folder, count);
}

void BackupCleaner::deleteAll(const std::string& folder, const std::vector<std::string>& backups) {
    int count = 0;
    for (const std::string& path : backups) {
        if (!deleteBackup(path)) {
            prompter_.message(kFailed);
            showCount(folder, count);
            return;
        }
        ++count;
    }
    const std::string counted = std::to_string(count);
    // format fills by position, so the values follow each language's wording: count then folder in
    // English, folder then count in Japanese.
    prompter_.message(english_ ? format("Succeeded to delete all backup files (%d files) of the "
                                        "folder\n%s",
                                        {counted, folder})
                               : format("%s \nにある全てのバックアップファイル（%d 個）の削除に成功"
                                        "しました！",
                                        {folder, counted}),
                      MessageButtons::Ok, MessageIcon::Information);
}

void BackupCleaner::showCount(const std::string& folder, int count) {
    const std::string counted = std::to_string(count);
    prompter_.message(
        english_
            ? format("Deleted %d-backup files of the folder\n%s", {counted, folder})
            : format("%s \nにある %d 個のバックアップファイルを削除しました！", {folder, counted}),
        MessageButtons::Ok, MessageIcon::Information);
}

} // namespace tsk
