#pragma once

#include <string>

namespace tsk {

// Whether the TeX toolbar belongs to a document.
class TexBarRule {
public:
    // Shown for a ".tex"/".TEX" document and for any document that has a TeX
    // file registered; hidden otherwise.
    static bool ShowTeXBar(const std::string& documentPath, const std::string& registeredTeXFile);
};

} // namespace tsk
