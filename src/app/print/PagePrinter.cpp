/*
 * Splits a text into pages for a printer and paints the ones asked for. layOut() has to run before
 * pageCount() and pageStarts() have anything to report; print() calls it itself, then paints page
 * by page and column by column.
 */
#include "print/PagePrinter.h"

#include "export/print/PageGeometry.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace tsk {

PagePrinter::PagePrinter(std::string text, const PrintFormat& format)
    : format_(format), metrics_(format.font),
      layout_(std::move(text), metrics_, format.tabStops, format.wordWrap, format.encoding),
      painter_(format.font, metrics_.lineHeight(), metrics_.ascent(), false) {}

void PagePrinter::layOut(QPrinter& printer) {
    // The resolution cannot change once painting has begun. It is set before width() and height()
    // are read, because both are in device units.
    if (!printer.paintingActive())
        printer.setResolution(kResolution);
    TextRect area =
        PrintArea(printer.width(), printer.height(), format_.marginChoice, format_.documentWriter);
    pages_ = layout_.Paginate(area, format_.columns);
}

std::vector<int> PagePrinter::pageStarts() const {
    std::vector<int> starts;
    for (const PrintPage& page : pages_)
        starts.push_back(page.start());
    return starts;
}

bool PagePrinter::print(QPrinter& printer) {
    layOut(printer);
    int first = 1;
    int last = pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        // Of 10 pages, a range of 8 to 15 prints 8 to 10, and a range of 8 to 3 prints page 8
        // alone.
        last = std::min(last, std::max(first, printer.toPage()));
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        paintPage(painter, pages_[std::size_t(page - 1)]);
    }
    return painter.end();
}

void PagePrinter::paintPage(QPainter& painter, const PrintPage& page) {
    const TextColours colours{Qt::black, Qt::white, Qt::black};
    for (const PrintColumn& column : page.columns) {
        const TextRect& rect = column.rect;
        // Rows are painted relative to the column's corner; saving and restoring keeps the clip
        // and the shift from carrying over to the next column.
        painter.save();
        painter.setClipRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        painter.translate(rect.left, rect.top);
        for (const DisplayListRow& row : layout_.ColumnRows(column).rows)
            painter_.paintRow(painter, row, colours);
        painter.restore();
    }
}

} // namespace tsk
