#pragma once

#include "tex/PdfPaperDialogData.h"

#include <string>

namespace tsk {

struct MakeIndexOptionsData {
    std::string options; // placed before the base name on mendex's command line
    int never = 0;       // 1 = do not show the dialog before each run
};

// The TeX tooling's two dialogs. The app shows them in the interface language;
// tests script them. Each returns true when confirmed with OK, having updated
// `data`; on Cancel `data` is left as it was.
class TexDialogs {
public:
    virtual ~TexDialogs() = default;
    virtual bool makeIndexOptions(MakeIndexOptionsData& data) = 0;
    virtual bool pdfPaperSize(PdfPaperDialogData& data) = 0;
};

} // namespace tsk
