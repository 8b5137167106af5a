#pragma once

#include "export/print/PrintLayout.h"
#include "view/QtTextMetrics.h"
#include "view/TextPainter.h"

#include <QFont>
#include <string>
#include <vector>

class QPainter;
class QPrinter;

namespace tsk {

// How a document is printed: the printer font (its pixel size in the
// printer's device units), the margin choice and the column count, and the
// window's word wrap and tab stops.
struct PrintFormat {
    QFont font;
    int marginChoice = 1;
    int columns = 1;
    bool wordWrap = true;
    int tabStops = 32; // dialog units
    bool documentWriter = false;
    TextEncoding encoding;
};

// One print job's pages: the text laid out on the printer's page as the
// window lays it out, painted with the window's text painter in black.
class PagePrinter {
public:
    // Device units per inch of every printer and preview, so that the margin
    // choices mean the same distance on paper everywhere.
    static constexpr int kResolution = 600;

    PagePrinter(std::string text, const PrintFormat& format);

    // Lays the pages out for the printer's current page; sets its resolution.
    void layOut(QPrinter& printer);
    int pageCount() const { return int(pages_.size()); }
    // Each page's first byte.
    std::vector<int> pageStarts() const;

    // Lays out and paints the pages the printer's page range asks for
    // (all when it names none). False when the printer could not start.
    bool print(QPrinter& printer);

private:
    void paintPage(QPainter& painter, const PrintPage& page);

    PrintFormat format_;
    QtTextMetrics metrics_;
    PrintLayout layout_;
    TextPainter painter_;
    std::vector<PrintPage> pages_;
};

} // namespace tsk
