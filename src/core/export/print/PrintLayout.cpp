#include "export/print/PrintLayout.h"

#include "export/print/PageGeometry.h"

#include <algorithm>

namespace tsk {

namespace {

// A first guess at the bytes a row takes; grown when a column needs more.
constexpr int kBytesPerRowGuess = 128;

} // namespace

PrintLayout::PrintLayout(std::string text, const TextMetrics& metrics, int tabStops, bool wordWrap,
                         TextEncoding encoding)
    : text_(std::move(text)), metrics_(metrics), tabStops_(tabStops), wordWrap_(wordWrap),
      encoding_(encoding) {}

std::vector<PrintPage> PrintLayout::Paginate(const TextRect& area, int columns) const {
    std::vector<PrintPage> pages;
    const int length = int(text_.size());
    int next = 0;
    do {
        PrintPage page;
        for (const ColumnSpan& span : ColumnSpans(area.left, area.right, columns)) {
            PrintColumn column{{span.left, area.top, span.right, area.bottom}, next, next};
            if (next < length)
                column.stop = ColumnStop(next, column.rect);
            next = column.stop;
            page.columns.push_back(column);
        }
        pages.push_back(std::move(page));
    } while (next < length);
    return pages;
}

DisplayList PrintLayout::ColumnRows(const PrintColumn& column) const {
    if (column.start >= column.stop)
        return {};
    std::unique_ptr<TextControl> control = columnControl(column.start, column.rect);
    DisplayList list = BuildDisplayList(*control, DisplayOptions{});
    // Only the rows this column owns; the control may hold a few more.
    std::erase_if(list.rows, [&](const DisplayListRow& row) {
        return column.start + row.row.start >= column.stop;
    });
    return list;
}

int PrintLayout::ColumnStop(int start, const TextRect& rect) const {
    std::unique_ptr<TextControl> control = columnControl(start, rect);
    const int rows = control->VisibleLineCount();
    if (control->GetLineCount() <= rows)
        return int(text_.size());
    return start + control->LineIndex(rows);
}

// A control over the text from `start` that lays out at least the rows the
// column shows exactly as over the whole rest of the text. Rows depend only on
// the bytes from their own start on, so a piece cut after the row that
// follows the column's last is enough; the piece grows until it holds one.
std::unique_ptr<TextControl> PrintLayout::columnControl(int start, const TextRect& rect) const {
    const int length = int(text_.size());
    const int rows = std::max(1, (rect.bottom - rect.top) / std::max(1, metrics_.lineHeight()));
    for (int bytes = kBytesPerRowGuess * (rows + 2);; bytes *= 4) {
        const int end = chunkEnd(start, bytes);
        std::string_view piece =
            std::string_view(text_).substr(std::size_t(start), std::size_t(end - start));
        std::unique_ptr<TextControl> control = controlFor(piece, rect);
        if (end >= length || control->GetLineCount() >= control->VisibleLineCount() + 2)
            return control;
    }
}

std::unique_ptr<TextControl> PrintLayout::controlFor(std::string_view text,
                                                     const TextRect& rect) const {
    auto control = std::make_unique<TextControl>(metrics_);
    control->SetEncoding(encoding_);
    control->SetTabStops(tabStops_);
    control->SetWordWrap(wordWrap_);
    control->SetMargins(0, 0);
    control->SetClientSize(std::max(1, rect.right - rect.left),
                           std::max(1, rect.bottom - rect.top));
    control->LimitText(0);
    control->SetWindowText(text);
    return control;
}

// The first character boundary at least `bytes` after `start`, or the end.
int PrintLayout::chunkEnd(int start, int bytes) const {
    const std::size_t length = text_.size();
    const std::size_t wanted = std::size_t(start) + std::size_t(bytes);
    if (wanted >= length)
        return int(length);
    std::size_t at = std::size_t(start);
    while (at < wanted)
        at = encoding_.nextCharOffset(text_, at);
    return int(std::min(at, length));
}

} // namespace tsk
