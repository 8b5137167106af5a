/*
 * Each command fixes its columns from the selection first, then goes through all rows of the
 * working copy. Those that change the text commit once at the end, while copying only fills the
 * clipboard rows.
 */
#include "calc/ColumnEditing.h"

#include "calc/CalcView.h"
#include "calc/GridText.h"

namespace tsk {

namespace {

struct ColumnSpan {
    int column;
    int count;
};

// Reads the selection and the text; the columns are the caret's one, or
// those of the table area when there is a selection.
ColumnSpan selectedColumns(CalcView& view) {
    // The selection is read first because the working copy takes over its recorded start as the
    // tracked offset.
    view.ReadSelection();
    view.CopyTextToWork();
    const CalcState& state = view.State();
    if (state.HasRecordedSelection())
        return ColumnSpan{state.m_nAreaCol1, state.AreaWidth()};
    return ColumnSpan{grid::ColumnOf(state.m_strWork, state.m_nSelStart), 1};
}

} // namespace

void DeleteColumns(CalcView& view) {
    const ColumnSpan span = selectedColumns(view);
    for (int row = 0; row < view.Work().RowCount(); ++row) {
        // The column number stays the same, as each deletion pulls the next cell into its place:
        // column 1 twice turns "a\tb\tc\td" into "a\td".
        for (int i = 0; i < span.count; ++i)
            view.DeleteCell(span.column, row);
    }
    view.CommitWork();
}

void CopyColumns(CalcView& view) {
    const ColumnSpan span = selectedColumns(view);
    view.TakeClipboardEncoding();
    for (int row = 0; row < view.Work().RowCount(); ++row)
        view.State().m_clipboard.Store(row, view.GetCellsText(span.column, row, span.count - 1));
}

void CutColumns(CalcView& view) {
    // Copying leaves the text unchanged, so the deletion finds the same columns.
    CopyColumns(view);
    DeleteColumns(view);
}

void InsertCopiedColumns(CalcView& view) {
    if (!view.ClipboardFitsText())
        return;
    view.ReadSelection();
    view.CopyTextToWork();
    const CalcState& state = view.State();
    const int caretRow = grid::RowOf(state.m_strWork, state.m_nSelStart);
    const int column = grid::InsertionColumnAt(state.m_strWork, state.m_nSelStart);
    for (int row = 0; row < view.Work().RowCount(); ++row)
        view.InsertCell(column, row, state.m_clipboard.Row(row), CellTarget::WorkingCopy);
    view.CommitWorkToCell(column, caretRow);
}

} // namespace tsk
