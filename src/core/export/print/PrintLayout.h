#pragma once

#include "text/TextControl.h"
#include "text/display/DisplayList.h"

#include <memory>
#include <string>
#include <vector>

namespace tsk {

// One text column of a printed page: its rectangle in device units and the
// bytes [start, stop) it shows.
struct PrintColumn {
    TextRect rect;
    int start = 0;
    int stop = 0;
};

struct PrintPage {
    std::vector<PrintColumn> columns;
    int start() const { return columns.front().start; }
};

// Lays a text out on printed pages with the layout of the editor window: each
// column is a text control of the column's size in the printer's font, filled
// from where the previous column stopped, so that lines wrap (or, without
// word wrap, are cut at the column's edge) as the window would wrap them at
// that width. A column holds the whole rows that fit its height, at least one.
class PrintLayout {
public:
    // `metrics` (the printer font) must outlive the layout; `tabStops` in
    // dialog units as the window's control has them; `encoding` the
    // document's, whose characters the columns step, measure and wrap.
    PrintLayout(std::string text, const TextMetrics& metrics, int tabStops, bool wordWrap,
                TextEncoding encoding = {});

    const std::string& text() const { return text_; }

    // Pages of `columns` columns within `area` until the whole text is laid
    // out; an empty text gives one empty page.
    std::vector<PrintPage> Paginate(const TextRect& area, int columns) const;

    // The rows a column shows, in coordinates relative to its top left
    // corner, with nothing painted over the text.
    DisplayList ColumnRows(const PrintColumn& column) const;

    // Where a column placed in `rect` from byte `start` stops.
    int ColumnStop(int start, const TextRect& rect) const;

private:
    std::unique_ptr<TextControl> columnControl(int start, const TextRect& rect) const;
    std::unique_ptr<TextControl> controlFor(std::string_view text, const TextRect& rect) const;
    int chunkEnd(int start, int bytes) const;

    std::string text_;
    const TextMetrics& metrics_;
    int tabStops_;
    bool wordWrap_;
    TextEncoding encoding_;
};

} // namespace tsk
