#pragma once

#include "calc/AreaClipboard.h"
#include "calc/NumberFormat.h"
#include "text/TextEncoding.h"

#include <string>

namespace tsk {

// The calculation-mode state a view carries. Offsets are byte offsets into the
// document text; rows and columns count from 0.
struct CalcState {
    bool m_bCalcMode = false;
    // Interface language of the view's messages and labels.
    bool m_bEnglish = false;

    // Table area; the empty area is columns 0..-1, rows 0..-1.
    int m_nAreaCol1 = 0;
    int m_nAreaRow1 = 0;
    int m_nAreaCol2 = -1;
    int m_nAreaRow2 = -1;

    // Recorded selection; start >= end means no selection. During a range pick
    // an end of -1 means the end point is still awaited.
    int m_nSelStart = 0;
    int m_nSelEnd = 0;

    // The last working copy an operation built; kept for the commands that
    // reuse it as their scratch text.
    std::string m_strWork;

    int m_nDecimals = 1;
    // Column width in half-width characters.
    int m_nTabWidth = 8;
    bool m_bRangePick = false;
    AreaClipboard m_clipboard;
    // The encoding of the clipboard's rows: that of the text they came from.
    TextEncoding m_clipboardEncoding;

    bool HasRecordedSelection() const { return m_nSelStart < m_nSelEnd; }
    int AreaWidth() const { return m_nAreaCol2 - m_nAreaCol1 + 1; }
    int AreaHeight() const { return m_nAreaRow2 - m_nAreaRow1 + 1; }
    void ClearArea() {
        m_nAreaCol1 = 0;
        m_nAreaRow1 = 0;
        m_nAreaCol2 = -1;
        m_nAreaRow2 = -1;
    }

    // Menu enable rules of the sums, means and transforms.
    // Row sums and means: at least two columns and one row.
    bool AllowsRowResults() const { return AreaWidth() > 1 && AreaHeight() > 0; }
    // Column sums and means: at least one column and two rows.
    bool AllowsColumnResults() const { return AreaWidth() > 0 && AreaHeight() > 1; }
    // Column transforms: the area spans at most one column (also when empty).
    bool AllowsColumnTransform() const { return m_nAreaCol2 - m_nAreaCol1 < 1; }
    // Row transforms: the area spans at most one row (also when empty).
    bool AllowsRowTransform() const { return m_nAreaRow2 - m_nAreaRow1 < 1; }

    // Area and column editing, and table creation.
    // Pasting a block once: at least two rows were copied as an area.
    bool AllowsPasteArea() const { return m_clipboard.copiedHeight >= 2; }
    // Tiling: a selection whose area is more than one cell.
    bool AllowsPasteRepeat() const { return HasRecordedSelection() && AllowsBlankCells(); }
    bool AllowsClearArea() const { return AreaWidth() >= 1 && AreaHeight() >= 1; }
    bool AllowsDeleteArea() const { return AreaHeight() >= 2; }
    // Blank cells: the area spans at least two columns or two rows.
    bool AllowsBlankCells() const { return AreaWidth() >= 2 || AreaHeight() >= 2; }
    // Deviation scores: the area is one column.
    bool AllowsDeviationScores() const { return m_nAreaCol1 == m_nAreaCol2; }
    // Inserting copied columns and making a table: no recorded selection.
    bool AllowsInsertAtCaret() const { return !HasRecordedSelection(); }

    // A result written with the decimals in force.
    std::string FormatResult(double value) const { return FormatNumber(value, m_nDecimals); }
};

} // namespace tsk
