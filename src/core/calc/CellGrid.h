#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tsk {

// The working copy of a calculation-mode operation: the document text held as
// one string per line, so that reading a cell and inserting or deleting one
// costs the length of its row, not of the text.
//
// A row is the text of a line up to its first CR (or its LF, or the end of the
// text); cells are separated by tabs. Column 0 is the text before the first
// tab, and a row without any tab has no cells. Column c >= 1 is the text after
// the c-th tab up to the next tab or the row end. Rows and columns count from
// 0; missing rows and columns read as empty, and edits of them do nothing.
//
// One offset (the recorded selection start) is carried along through the
// cell edits, as if it were a mark in the text.
class CellGrid {
public:
    CellGrid() : lines_(1) {}
    explicit CellGrid(std::string_view text, int trackedOffset = 0);

    // The whole text as it now is.
    std::string Text() const;
    std::size_t Size() const;
    // Number of rows: the number of LF + 1.
    int RowCount() const { return static_cast<int>(lines_.size()); }

    // Row `row` including its line end; empty when the row does not exist.
    std::string GetRowText(int row) const;
    // The row without its line end.
    std::string_view RowContent(int row) const;
    int TabCount(int row) const;
    // Cells column .. column + extra of the row, with the tabs between them.
    std::string GetCellsText(int column, int row, int extra) const;
    std::string GetCellText(int column, int row) const { return GetCellsText(column, row, 0); }
    double GetCellValue(int column, int row) const;

    // Inserts a cell holding `text` so that it becomes cell `column` of the
    // row; the cells from there on move one column right. A mark after the
    // insertion point moves with the text. Returns whether anything changed.
    bool InsertCell(int column, int row, std::string_view text);
    // The same for a text written straight into the control: the tracked
    // offset is not the caller's concern then and is left alone, and the end
    // of the inserted text is remembered instead.
    bool InsertCellDirect(int column, int row, std::string_view text);
    // Whole-text offset just after the text of the last InsertCellDirect, or
    // -1 when there was none. Only direct insertions may follow it.
    int LastDirectInsertEnd() const;
    // Removes cell `column` of the row together with the tab that ends it.
    bool DeleteCell(int column, int row);
    // DeleteCell for every cell of the rectangle, last row and column first.
    void DeleteArea(int column1, int row1, int column2, int row2);
    // Empties cell `column` of the row, leaving one tab in place of its text
    // and closing tab (a last cell without a closing tab thus gains one).
    // Returns false when the cell does not exist (column 0 of a row without
    // a tab is such a cell).
    bool ClearCell(int column, int row);
    // Puts the existing rows first .. first + order.size() - 1 in a new order:
    // new row first + k is old row order[k], each with its own line end. A
    // last row of the text without a line end gets CR LF first, so that every
    // row keeps one and the text then ends with a line end.
    void PermuteRows(int first, const std::vector<int>& order);
    // Inserts raw text (which may hold line ends) at a whole-text offset; the
    // tracked offset keeps its whole-text position. Costs the number of rows.
    void InsertText(int offset, std::string_view text);

    int TrackedOffset() const;
    void SetTrackedOffset(int offset);

    // Whole-text offset of the start of a row (the text size for a missing row).
    int RowStart(int row) const;
    // The row holding a whole-text offset.
    int RowOfOffset(int offset) const;
    // The part of that row before the offset (without its line end).
    std::string_view RowTextBefore(int offset) const;

private:
    struct Insertion {
        std::size_t position; // within the row
        std::string text;
    };
    std::string_view cells(int column, int row, int extra) const;
    bool planInsertion(int column, int row, std::string_view text, Insertion& insertion) const;
    bool cellRange(int column, int row, std::size_t& begin, std::size_t& end) const;
    bool hasRow(int row) const { return row >= 0 && row < RowCount(); }
    void resplit(std::size_t line);

    // Each line with its LF; the last one has none.
    std::vector<std::string> lines_;
    // Tracked offset as a line and a position within it.
    std::size_t trackedLine_ = 0;
    std::size_t trackedColumn_ = 0;
    // End of the last direct insertion: line and position within it.
    bool haveDirect_ = false;
    std::size_t directLine_ = 0;
    std::size_t directColumn_ = 0;
};

} // namespace tsk
