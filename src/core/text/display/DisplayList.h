#pragma once

#include "text/ColorSet.h"
#include "text/TextControl.h"

#include <optional>
#include <vector>

namespace tsk {

// A stretch of a row's bytes drawn in a colour other than the text colour.
struct ColourRun {
    int start = 0; // byte offsets into the text
    int end = 0;
    ColorRef colour = 0;
    bool operator==(const ColourRun&) const = default;
};

// The small marks drawn over the text. Each kind has its own glyph, font and
// colour, chosen by the painter for the interface language.
enum class MarkKind {
    LineEnd,        // at each CR
    Tab,            // at each tab, normal mode
    CalcTab,        // a bar before each cell, calculation mode
    FullWidthSpace, // at each ideographic space (0x81 0x40)
    EndOfText,      // "[EOF]" behind the last character
};

// Where a mark's text has its top left corner, in client pixels.
struct Mark {
    MarkKind kind = MarkKind::LineEnd;
    int x = 0;
    int y = 0;
    bool operator==(const Mark&) const = default;
};

struct DisplayListRow {
    DisplayRow row;
    std::vector<ColourRun> runs; // in order, not overlapping
    std::vector<Mark> marks;
};

// Everything drawn for the visible rows: the rows with their coloured runs
// and marks, and "[EOF]" (which may stand on the row after the text). The
// screen and printing paint from the same list.
struct DisplayList {
    std::vector<DisplayListRow> rows;
    std::optional<Mark> endOfText;
};

// Widths of "h" in the fonts of the marks, which decide how near the right
// edge a mark may stand.
struct MarkFontWidths {
    int lineEnd = 1;
    int tab = 1;   // the tab mark's font (also the calculation-mode bar's)
    int space = 1; // the full-width space mark's font
};

struct DisplayOptions {
    const ColorSet* colours = nullptr; // nullptr: nothing over the text
    bool texAware = true;
    bool calcMode = false;
    bool english = false;
    int lineNumberMode = 0;
    int tabWidth = 8; // characters
    MarkFontWidths markWidths;
};

// The pass is TeX-aware for a ".tex" TeX target or a ".tex"/".vud" document
// (extensions with their dot, compared with case as written).
bool IsTexAware(std::string_view documentExtension, std::string_view targetExtension);

// Rows that count as visible for the marks and "[EOF]": the whole rows of the
// client area, less the ruler row of the calculation mode.
int VisibleRowCount(const TextControl& control, bool calcMode, int lineNumberMode);

DisplayList BuildDisplayList(const TextControl& control, const DisplayOptions& options);
// Lists only the visible rows within `wanted`, coloured as in the whole list;
// every visible row when one of them is long.
DisplayList BuildDisplayList(const TextControl& control, const DisplayOptions& options,
                             RowSpan wanted);

} // namespace tsk
