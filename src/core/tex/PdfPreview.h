#pragma once

#include <string>

namespace tsk {

// A PDF pane inside the window. While it is shown, the PDF commands refresh
// it in place of starting the desktop's viewer.
class PdfPreview {
public:
    virtual ~PdfPreview() = default;

    virtual bool previewShown() const = 0;
    // Shows `pdfPath`, read again when it changed since it was last shown.
    virtual void showPdf(const std::string& pdfPath) = 0;
};

} // namespace tsk
