/*
 * Copies, cuts, deletes, pastes, clears and inserts blocks of table cells for a CalcView. The
 * editing functions share one path: ReadSelection, then CopyTextToWork for a fresh working copy,
 * then the cell changes on that copy, and at the end one step that brings the result back to the
 * text. The area corners in CalcState say which cells are meant, and m_clipboard in the same state
 * carries the block from a copy to a paste.
 */
#include "calc/AreaEditing.h"

#include "calc/CalcView.h"
#include "calc/GridText.h"

#include <algorithm>

namespace tsk {

namespace {

bool areaHasCells(const CalcState& state) {
    return state.AreaWidth() >= 1 && state.AreaHeight() >= 1;
}

void deleteTableArea(CalcView& view) {
    const CalcState& state = view.State();
    view.DeleteArea(state.m_nAreaCol1, state.m_nAreaRow1, state.m_nAreaCol2, state.m_nAreaRow2);
}

// Where a paste begins: the row of the recorded selection start as the
// deletions left it, and the number of tabs before it in that row.
struct PastePoint {
    int column;
    int row;
    bool atRowStart;
    bool afterTab;
};

// Must run after the deletions, since both the row and the tab count come from the working copy as
// it stands. For a row "a\tb" with the start right after the tab, column is 1 and afterTab is
// true.
PastePoint pastePoint(const CalcView& view) {
    const int start = view.Work().TrackedOffset();
    const std::string_view before = view.Work().RowTextBefore(start);
    return PastePoint{static_cast<int>(std::count(before.begin(), before.end(), '\t')),
                      view.Work().RowOfOffset(start), before.empty(),
                      !before.empty() && before.back() == '\t'};
}

void moveAreaTo(CalcState& state, int column, int row) {
    state.m_nAreaCol1 = column;
    state.m_nAreaRow1 = row;
}

} // namespace

void CopyArea(CalcView& view) {
    CalcState& state = view.State();
    AreaClipboard& clipboard = state.m_clipboard;
    // The size is set before the early return, so copying an area without rows leaves a height
    // below 1 and a later PasteArea inserts no rows.
    clipboard.copiedWidth = state.AreaWidth();
    clipboard.copiedHeight = state.AreaHeight();
    if (clipboard.copiedHeight < 1)
        return;
    // The text as it is now, not as an earlier operation left the working copy.
    view.CopyTextToWork();
    view.TakeClipboardEncoding();
    for (int k = 0; k < clipboard.copiedHeight; ++k)
        clipboard.Store(
            k, view.GetCellsText(state.m_nAreaCol1, state.m_nAreaRow1 + k, state.AreaWidth() - 1));
}

void CutArea(CalcView& view) {
    // Copying comes first, because the deletion takes the cells out of the text.
    CopyArea(view);
    DeleteAreaCells(view);
}

void DeleteAreaCells(CalcView& view) {
    if (!areaHasCells(view.State()))
        return;
    view.ReadSelection();
    view.CopyTextToWork();
    deleteTableArea(view);
    view.CommitWork();
}

void PasteArea(CalcView& view) {
    CalcState& state = view.State();
    if (!view.ClipboardFitsText())
        return;
    view.ReadSelection();
    // Kept from before the edit, for CommitWork at the end.
    const int selectionEnd = state.m_nSelEnd;
    view.CopyTextToWork();
    const bool replacing = state.HasRecordedSelection();
    if (replacing)
        deleteTableArea(view);
    const PastePoint point = pastePoint(view);
    // After the caret's cell; but a block replacing cells from the start of a
    // row takes their place in column 0.
    int column = point.column;
    // In a row "a\tb", a caret after "a" counts no tab and moves on to column 1, while a caret
    // after the tab is in column 1 already and stays there. At the start of a row the paste goes
    // to column 1, or to column 0 when it replaces cells.
    if (!point.afterTab && !(replacing && point.atRowStart))
        ++column;
    moveAreaTo(state, column, point.row);
    for (int k = 0; k < state.m_clipboard.copiedHeight; ++k)
        view.InsertCell(column, point.row + k, state.m_clipboard.Row(k), CellTarget::WorkingCopy);
    view.CommitWork(selectionEnd);
}

void PasteAreaRepeat(CalcView& view) {
    CalcState& state = view.State();
    AreaClipboard& clipboard = state.m_clipboard;
    const int height = clipboard.copiedHeight;
    const int width = clipboard.copiedWidth;
    // Height and width are divisors below and in WidenTo, so both must be at least 1.
    if (height < 1 || width < 1 || !areaHasCells(state) || !view.ClipboardFitsText())
        return;
    if (state.AreaWidth() != width)
        clipboard.WidenTo(state.AreaWidth());
    // Taken before the deletion and before moveAreaTo changes the area's corner. An area 7 rows
    // high and a block of 3 give 2 repeats and a remainder of 1, so the 7 new rows use stored rows
    // 0, 1, 2, 0, 1, 2, 0.
    const int repeats = state.AreaHeight() / height;
    const int remainder = state.AreaHeight() % height;
    view.ReadSelection();
    view.CopyTextToWork();
    deleteTableArea(view);
    const PastePoint point = pastePoint(view);
    moveAreaTo(state, point.column, point.row);
    for (int k = 0; k < repeats * height + remainder; ++k)
        view.InsertCell(point.column, point.row + k, clipboard.Row(k % height),
                        CellTarget::WorkingCopy);
    view.CommitWork();
}

void ClearArea(CalcView& view) {
    const CalcState& state = view.State();
    if (!areaHasCells(state))
        return;
    view.ReadSelection();
    view.CopyTextToWork();
    // Cells that do not exist, and column 0 of a row without a tab, are left
    // alone.
    int lastColumn = -1;
    int lastRow = -1;
    for (int row = state.m_nAreaRow1; row <= state.m_nAreaRow2; ++row) {
        for (int column = state.m_nAreaCol1; column <= state.m_nAreaCol2; ++column) {
            if (view.Work().ClearCell(column, row)) {
                lastColumn = column;
                lastRow = row;
            }
        }
    }
    // No cell was cleared, so the text and the selection are left untouched.
    if (lastRow < 0)
        return;
    view.BeginBulkEdit();
    view.ReplaceTextWithWork();
    // The caret after the last cleared cell, as if each cell had been typed over.
    view.SelectCell(lastColumn, lastRow);
    int start = 0;
    int end = 0;
    view.Text().GetSel(start, end);
    view.Text().SetSel(end, end);
    view.EndBulkEdit();
}

void InsertBlankCells(CalcView& view) {
    CalcState& state = view.State();
    view.ReadSelection();
    view.CopyTextToWork();
    const std::string& text = state.m_strWork;
    // The caret's row and column are worked out before the insertions, which change the working
    // copy that text refers to.
    const int caretRow = grid::RowOf(text, state.m_nSelStart);
    const int column = grid::InsertionColumnAt(text, state.m_nSelStart);
    // An area of several rows limits the insertion to those rows; otherwise the whole table gets
    // the new cells, so its columns stay aligned. Area rows 2 to 4 fill just these three.
    const bool areaRows = state.m_nAreaRow1 < state.m_nAreaRow2;
    const int firstRow = areaRows ? state.m_nAreaRow1 : 0;
    const int lastRow = areaRows ? state.m_nAreaRow2 : view.Work().RowCount() - 1;
    // An area one column wide, or none, gives one new cell per row; columns 1 to 3 give three,
    // placed side by side from the caret's column.
    const int count = state.m_nAreaCol1 < state.m_nAreaCol2 ? state.AreaWidth() : 1;
    for (int j = 0; j < count; ++j) {
        for (int row = firstRow; row <= lastRow; ++row)
            view.InsertCell(column + j, row, "", CellTarget::WorkingCopy);
    }
    view.CommitWorkToCell(column, caretRow);
}

} // namespace tsk
