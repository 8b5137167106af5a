#pragma once

#include <string>

namespace tsk {

class SettingsStore;

// The process-wide install folder (Settings/"InstDir"): the folder holding the
// shipped files (help documents, input_tex.mme, nkf/). It is decided in two
// steps at start, first when the main frame is built, then when the view is.
class InstallFolder {
public:
    // The program file whose presence marks a folder as an install folder.
    static constexpr const char* programName = "tsumikage";

    // Frame step: the stored folder, else `shippedFolder`. Sets current().
    static std::string decideForFrame(const SettingsStore& store, const std::string& shippedFolder);

    // View step: with nothing stored, the working folder when it holds the
    // program, else `shippedFolder`; with a stored folder, the working folder
    // when it differs and holds the program; a stored folder that no longer
    // exists gives way to `shippedFolder`; otherwise the stored folder stays.
    // A changed choice is written back. Sets current().
    static std::string decideForView(SettingsStore& store, const std::string& workingFolder,
                                     const std::string& shippedFolder);

    // The shipped files of a program at `executablePath`: <prefix>/share/tsumikage
    // beside its bin folder when that exists, else `fallback` (the source
    // tree's copy for a program run from its build folder).
    static std::string shippedFolderFor(const std::string& executablePath,
                                        const std::string& fallback);

    static std::string workingFolder();

    static const std::string& current();
    static void setCurrent(std::string folder);
};

} // namespace tsk
