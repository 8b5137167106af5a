#pragma once

#include "calc/CalcDialogs.h"
#include "text/TextEncoding.h"

namespace tsk {

class CalcView;
class CellGrid;
class SettingsStore;

// A column and a range of rows as the sort and ranking dialogs show them:
// rows counted from 1.
struct RowRange {
    int column = 0;
    int firstRow = 1;
    int lastRow = 1;
};

// The rows the control's selection covers (without a selection, the caret's
// row to the end of the text), and the column of its start. A selection
// ending at the start of a line (after its LF) stops at the row above; the
// column list of the dialogs ends at Z. When `dropShortTrailingRows`, a range
// running to the end of the text leaves out the rows at its end that are too
// short for the column.
RowRange SelectedRowRange(const CalcView& view, bool dropShortTrailingRows);

// Sorts rows first .. last (0-based) of the working copy by a column, as
// numbers (cell values) or as texts in `encoding` (Shift-JIS character codes
// or UTF-8 code points, a prefix before the longer text). Descending keeps rows of equal keys in
// their order; ascending gives exactly the reverse of the descending order, so there rows of equal
// keys come out reversed. The range is limited to the rows the text has, and the empty row after a
// final line end is not one of them; a last row without a line end gets one.
void SortRowRange(CellGrid& work, int column, int first, int last, bool descending, bool asValues,
                  TextEncoding encoding = {});

// The sort dialog's opening values: the selection's rows (the whole text from
// the caret's row without a selection, leaving out rows at the end that are
// too short for the column) and the settings "Down" and "Value".
SortChoice SortDefaults(CalcView& view, const SettingsStore& settings);

// Asks for the column and rows and sorts them as one undo step, keeping the
// view's first line; the caret goes to the sort column's cell in the first
// sorted row. The choices are stored in "Down" and "Value".
void SortRows(CalcView& view, CalcDialogs& dialogs, SettingsStore& settings);

} // namespace tsk
