#pragma once

#include <string>

namespace tsk {

class SettingsStore;

// The file the TeX commands act on: the document itself, or the file
// registered in its place (settings section "TeXFile", keyed by the
// document's full path).
struct CompileTarget {
    std::string folder;      // with trailing '/', or empty
    std::string base;        // file name without extension
    std::string extension;   // with its dot, or empty
    std::string anotherFile; // full path of the registered file, or empty

    // Splits a full path into folder (trailing '/'), name and extension.
    static CompileTarget fromPath(const std::string& path);
    static CompileTarget forDocument(const std::string& documentPath,
                                     const SettingsStore& settings);

    std::string path() const { return folder + base + extension; }
    std::string file(const std::string& extensionWithDot) const {
        return folder + base + extensionWithDot;
    }

    // The TeX commands are enabled exactly for ".tex" and ".TEX".
    bool texCommandsEnabled() const { return extension == ".tex" || extension == ".TEX"; }
};

} // namespace tsk
