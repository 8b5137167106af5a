/*
 * Whether the install folder can be written decides both where the command file is read from and
 * where a new one is saved.
 */
#include "assist/CommandFileLocation.h"

#include "settings/XdgFolder.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace tsk {

std::string CommandFileLocation::UserFolder() {
    return XdgBaseFolder("XDG_DATA_HOME", "/.local/share") + "/Rinkado/Tsumikage/";
}

bool CommandFileLocation::CanWrite(const std::string& folder) {
    // Creating a file in a folder takes search permission as well as write permission.
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string CommandFileLocation::DefaultPath(const std::string& instDir) {
    std::string userCopy = UserFolder() + kFileName;
    std::error_code error;
    if (!CanWrite(instDir) && std::filesystem::is_regular_file(userCopy, error))
        return userCopy;
    return instDir + "/" + kFileName;
}

std::string CommandFileLocation::SaveFolder(const std::string& instDir) {
    if (CanWrite(instDir))
        return instDir;
    std::string folder = UserFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Drops the trailing '/' so that the result has the same form as instDir, and is returned even
    // if creating the folder failed.
    folder.pop_back();
    return folder;
}

} // namespace tsk
