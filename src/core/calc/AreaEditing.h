#pragma once

namespace tsk {

class CalcView;

// Block editing of the table area through the view's area clipboard. Each
// command that changes the text is one undo step.

// Stores the cells of the table area, one row per area row, and its size.
void CopyArea(CalcView& view);
// CopyArea, then DeleteAreaCells.
void CutArea(CalcView& view);
// Removes the cells of the table area; cells right of it move left.
void DeleteAreaCells(CalcView& view);
// Inserts the stored rows as cells at the caret, one stored row per row from
// the caret's row down: after the caret's cell, or at the caret's column right
// after a tab. A selection is removed first and the block takes its place.
void PasteArea(CalcView& view);
// Fills the table area with the stored block, repeated across (the stored
// rows are widened to the area's width) and down. Nothing happens while
// nothing was copied as an area.
void PasteAreaRepeat(CalcView& view);
// Empties every cell of the table area, leaving its tabs.
void ClearArea(CalcView& view);
// Inserts empty cells at the caret's column: one column in every row, or, for
// a table area of several rows or columns, its height and width.
void InsertBlankCells(CalcView& view);

} // namespace tsk
