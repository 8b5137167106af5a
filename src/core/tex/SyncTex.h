#pragma once

#include <optional>
#include <string>

namespace tsk {

// A spot in the PDF: a page counted from 1 and a rectangle on it in PDF
// points (1/72 inch) measured from the page's top-left corner.
struct PdfSpot {
    int page = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A spot in the sources: the file as it is on disk and a line counted from 1.
struct SourceSpot {
    std::string file;
    int line = 0;
};

// The link between the sources and the PDF a compile with synchronisation
// left beside the PDF. Implemented on TeX Live's synctex parser; tests and
// the pipeline see only this.
class SyncTex {
public:
    virtual ~SyncTex() = default;

    // Where `line` of the source file `sourcePath` landed in the PDF. Lines
    // that produced nothing (blank lines, comments) look at their neighbours.
    virtual std::optional<PdfSpot> pdfSpot(const std::string& sourcePath, int line) = 0;
    // The source line that produced what is at (`x`, `y`) points on `page`.
    virtual std::optional<SourceSpot> sourceSpot(int page, double x, double y) = 0;
};

} // namespace tsk
