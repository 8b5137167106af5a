#pragma once

#include <string>

namespace tsk {

// Where the command file of the input assist lives. It is shipped in the
// install folder; when that folder cannot be written (the program installed
// from a package), the user's own copy in $XDG_DATA_HOME/Rinkado/Tsumikage/
// (~/.local/share/... by default) takes its place, and the shipped file is
// where that copy starts from.
struct CommandFileLocation {
    static constexpr const char* kFileName = "input_tex.mme";

    // The user's folder, with a trailing '/'.
    static std::string UserFolder();

    // The command file read while the setting "inputname" is not set: the
    // user's copy when the install folder cannot be written and the copy
    // exists, otherwise the shipped file.
    static std::string DefaultPath(const std::string& instDir);

    // The folder a newly made command file is saved in: the install folder
    // when it can be written, otherwise the user's folder, which is created.
    static std::string SaveFolder(const std::string& instDir);

    static bool CanWrite(const std::string& folder);
};

} // namespace tsk
