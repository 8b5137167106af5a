#pragma once

#include <optional>
#include <string_view>

namespace tsk::grid {

// Positions in a whole text read as a table: rows are the lines (a row ends at
// its first CR, or at its LF, or at the end of the text), cells are separated
// by tabs. Offsets are clamped to the text.

// Row number of `offset`: the number of LF before it.
int RowOf(std::string_view text, int offset);
// Start of the row holding `offset`.
int RowStartAt(std::string_view text, int offset);
// Column of `offset`: the number of tabs between its row start and it.
int ColumnOf(std::string_view text, int offset);
// The column a new cell takes at the caret `offset`: the caret's own column
// right after a tab or at the start of its row, else the column after the
// caret's cell.
int InsertionColumnAt(std::string_view text, int offset);
// Number of tabs in [from, to).
int CountTabs(std::string_view text, int from, int to);
// Start of row `row`, or nothing when the text has fewer rows.
std::optional<int> FindRowStart(std::string_view text, int row);
// End of the row starting at `rowStart` (before its line end).
int RowEnd(std::string_view text, int rowStart);
// Offset of the next line after the row starting at `rowStart` (after its LF),
// or the end of the text.
int NextRowStart(std::string_view text, int rowStart);

} // namespace tsk::grid
