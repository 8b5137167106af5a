#pragma once

#include <string>

namespace tsk {

// The help documents shipped in the install folder; each opens read-only in a
// viewer window of its own.
class HelpDocuments {
public:
    static const char* Description(bool english) { return english ? "ReadMeE.log" : "ReadMe.log"; }
    static const char* CalculationHelp(bool english) {
        return english ? "HelpVudE.log" : "HelpVud.log";
    }
    static constexpr const char* kHtmlManual = "HTMLman.log";

    // Whether `path` is one of the two descriptions of the install folder,
    // which show no right-click menu of the editor's own.
    static bool IsDescription(const std::string& path, const std::string& installFolder);
};

} // namespace tsk
