#pragma once

namespace tsk {

class CalcView;

// Whole columns: the caret's column, or with a selection every column the
// table area spans, in every row of the text. Copies go to the area
// clipboard's stored rows (one per row of the text) and leave its copied size
// alone. Each command that changes the text is one undo step.

void DeleteColumns(CalcView& view);
void CopyColumns(CalcView& view);
// CopyColumns, then DeleteColumns.
void CutColumns(CalcView& view);
// Inserts stored row r as cells at the caret's column of every row r.
void InsertCopiedColumns(CalcView& view);

} // namespace tsk
