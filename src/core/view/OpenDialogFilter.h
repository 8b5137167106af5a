#pragma once

#include <string>

namespace tsk {

// The file types the open dialogs offer, chosen by the document in the
// window: TeX files first for a TeX document (or one with a TeX file
// registered for it), Vud files first for a calculation document, a joined
// list otherwise. Entries are "Description (patterns)" separated by ";;",
// patterns by blanks; "*" stands for every file.
class OpenDialogFilter {
public:
    static std::string For(const std::string& documentPath, const std::string& registeredTeXFile);
};

} // namespace tsk
