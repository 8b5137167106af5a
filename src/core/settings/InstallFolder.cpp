/*
 * Chooses the install folder and keeps it in one process-wide string. Both decide functions read
 * the stored setting, pass their choice to setCurrent and return it; the frame step only reads the
 * store, while the view step also writes a changed choice back. The later call therefore replaces
 * what the earlier one set.
 */
#include "settings/InstallFolder.h"

#include "settings/SettingsStore.h"

#include <filesystem>
#include <system_error>

namespace tsk {

namespace {

namespace fs = std::filesystem;

std::string& currentFolder() {
    static std::string folder;
    return folder;
}

bool holdsProgram(const std::string& folder) {
    std::error_code error;
    // Without the empty check the path would be the bare program name, looked up in the current
    // folder. The error code turns a failed lookup into false instead of an exception.
    return !folder.empty() &&
           fs::is_regular_file(fs::path(folder) / InstallFolder::programName, error);
}

bool isFolder(const std::string& folder) {
    std::error_code error;
    return fs::is_directory(folder, error);
}

std::string chooseForView(const std::string& stored, const std::string& workingFolder,
                          const std::string& shippedFolder) {
    if (stored.empty())
        return holdsProgram(workingFolder) ? workingFolder : shippedFolder;
    if (workingFolder != stored && holdsProgram(workingFolder))
        return workingFolder;
    // With no shipped folder to fall back on, even a vanished stored folder is kept.
    if (!isFolder(stored) && !shippedFolder.empty())
        return shippedFolder;
    return stored;
}

} // namespace

std::string InstallFolder::decideForFrame(const SettingsStore& store,
                                          const std::string& shippedFolder) {
    std::string folder = store.GetProfileString("Settings", "InstDir", shippedFolder);
    setCurrent(folder);
    return folder;
}

std::string InstallFolder::decideForView(SettingsStore& store, const std::string& workingFolder,
                                         const std::string& shippedFolder) {
    // The empty default keeps "nothing stored" distinct from a stored folder, which chooseForView
    // treats differently.
    const std::string stored = store.GetProfileString("Settings", "InstDir", "");
    std::string folder = chooseForView(stored, workingFolder, shippedFolder);
    if (folder != stored)
        store.WriteProfileString("Settings", "InstDir", folder);
    setCurrent(folder);
    return folder;
}

std::string InstallFolder::shippedFolderFor(const std::string& executablePath,
                                            const std::string& fallback) {
    const fs::path bin = fs::path(executablePath).parent_path();
    // "/opt/t/bin/tsumikage" leads to "/opt/t/share/tsumikage".
    const fs::path installed = bin.parent_path() / "share" / "tsumikage";
    if (!bin.empty() && isFolder(installed.string()))
        return installed.lexically_normal().string();
    return fallback;
}

std::string InstallFolder::workingFolder() {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    return error ? std::string() : folder.string();
}

const std::string& InstallFolder::current() {
    return currentFolder();
}

void InstallFolder::setCurrent(std::string folder) {
    currentFolder() = std::move(folder);
}

} // namespace tsk
