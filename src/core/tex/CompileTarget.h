#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tsk {

class SettingsStore;

// The file the TeX commands act on: the file a "% !TeX root" line among the
// first lines of the saved document names (taken from the document's folder
// when relative), else the file registered in its place (settings section
// "TeXFile", keyed by the document's full path), else the document itself.
struct CompileTarget {
    // Which rule chose the file.
    enum class Rule { Document, Registered, MagicRoot };

    std::string folder;      // with trailing '/', or empty
    std::string base;        // file name without extension
    std::string extension;   // with its dot, or empty
    std::string anotherFile; // full path of the registered file, or empty
    Rule rule = Rule::Document;

    // Splits a full path into folder (trailing '/'), name and extension.
    static CompileTarget fromPath(const std::string& path);
    static CompileTarget forDocument(const std::string& documentPath,
                                     const SettingsStore& settings);
    // The target a "% !TeX root" in `documentHead` names, if it names one.
    static std::optional<CompileTarget> fromMagicRoot(const std::string& documentPath,
                                                      std::string_view documentHead);

    std::string path() const { return folder + base + extension; }
    std::string file(const std::string& extensionWithDot) const {
        return folder + base + extensionWithDot;
    }

    // The TeX commands are enabled exactly for ".tex" and ".TEX".
    bool texCommandsEnabled() const { return extension == ".tex" || extension == ".TEX"; }
};

} // namespace tsk
