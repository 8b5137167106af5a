/*
 * The text is cut after each LF into strings that, joined again, give back exactly the same bytes,
 * so CR, LF and stray characters survive every edit. Cell edits first turn a column number into a
 * byte range within one row and then splice that one string. The tracked mark and the end of the
 * last direct insertion are kept as line and column, so edits in other rows need not touch them.
 * Whole-text offsets are worked out on demand by adding up line lengths. Views returned from here
 * point into the stored lines and do not outlive an edit of them.
 */
#include "calc/CellGrid.h"

#include "calc/NumberFormat.h"

#include <algorithm>

namespace tsk {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Position after the n-th tab of `row`, or npos when it has fewer tabs.
std::size_t skipTabs(std::string_view row, int count) {
    // A count of 0 gives position 0, the row start. For "a\tb\tc" and a count of 2 the loop passes
    // the tabs at 1 and 3 and returns 4, where "c" begins.
    std::size_t position = 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t tab = row.find('\t', position);
        if (tab == npos)
            return npos;
        position = tab + 1;
    }
    return position;
}

// End of the cells starting at `begin` that take `count` tabs to close: just
// before the count-th tab, or the row end when fewer follow.
std::size_t cellsEnd(std::string_view row, std::size_t begin, int count) {
    // For "a\tb\tc" from position 2, a count of 1 stops at the tab at 3, while a count of 2 finds
    // only one tab and gives the row end, 5.
    std::size_t position = begin;
    for (int i = 0; i < count; ++i) {
        const std::size_t tab = row.find('\t', position);
        if (tab == npos)
            return row.size();
        if (i == count - 1)
            return tab;
        position = tab + 1;
    }
    return row.size();
}

} // namespace

CellGrid::CellGrid(std::string_view text, int trackedOffset) {
    std::size_t position = 0;
    // A text ending in LF yields a final empty line, and an empty text yields one empty line, so
    // lines_ always has a last element for the mark to stand in.
    while (true) {
        const std::size_t lineFeed = text.find('\n', position);
        if (lineFeed == npos) {
            lines_.emplace_back(text.substr(position));
            break;
        }
        lines_.emplace_back(text.substr(position, lineFeed + 1 - position));
        position = lineFeed + 1;
    }
    SetTrackedOffset(trackedOffset);
}

std::string CellGrid::Text() const {
    std::string text;
    text.reserve(Size());
    for (const std::string& line : lines_)
        text += line;
    return text;
}

std::size_t CellGrid::Size() const {
    std::size_t size = 0;
    for (const std::string& line : lines_)
        size += line.size();
    return size;
}

std::string CellGrid::GetRowText(int row) const {
    return hasRow(row) ? lines_[static_cast<std::size_t>(row)] : std::string();
}

std::string_view CellGrid::RowContent(int row) const {
    if (!hasRow(row))
        return {};
    const std::string_view line = lines_[static_cast<std::size_t>(row)];
    std::size_t end = 0;
    // Stopping at the first CR means that anything between a lone CR and the LF belongs to no
    // cell, though it stays in the stored line.
    while (end < line.size() && line[end] != '\r' && line[end] != '\n')
        ++end;
    return line.substr(0, end);
}

int CellGrid::TabCount(int row) const {
    const std::string_view content = RowContent(row);
    return static_cast<int>(std::count(content.begin(), content.end(), '\t'));
}

std::string_view CellGrid::cells(int column, int row, int extra) const {
    const std::string_view content = RowContent(row);
    if (column < 0 || extra < 0)
        return {};
    std::size_t begin = 0;
    if (column == 0) {
        if (content.find('\t') == npos)
            return {};
    } else {
        begin = skipTabs(content, column);
        if (begin == npos)
            return {};
    }
    // A span of extra + 1 cells needs that many closing tabs. In "a\tb\tc", column 1 with extra 1
    // begins at 2, runs to the row end and gives "b\tc".
    return content.substr(begin, cellsEnd(content, begin, extra + 1) - begin);
}

std::string CellGrid::GetCellsText(int column, int row, int extra) const {
    return std::string(cells(column, row, extra));
}

double CellGrid::GetCellValue(int column, int row) const {
    return ReadLeadingNumber(cells(column, row, 0));
}

bool CellGrid::planInsertion(int column, int row, std::string_view text,
                             Insertion& insertion) const {
    if (!hasRow(row) || column < 0)
        return false;
    const std::string_view content = RowContent(row);
    // Column 0 brings its own closing tab, so it can be inserted even in a row without tabs: "abc"
    // becomes "x\tabc".
    if (column == 0) {
        insertion.position = 0;
        insertion.text = std::string(text) + '\t';
        return true;
    }
    // Only the cell to the left has to exist, which lets a cell be appended. In "a\tb", column 2
    // starts its search at 2, finds no tab and inserts at 3, giving "a\tb\tx"; column 3 is
    // refused.
    const std::size_t begin = skipTabs(content, column - 1);
    if (begin == npos)
        return false;
    // npos is the largest value, so min turns "no tab" into the end of the content, ahead of the
    // CR LF.
    insertion.position = std::min(content.find('\t', begin), content.size());
    insertion.text = '\t' + std::string(text);
    return true;
}

bool CellGrid::InsertCell(int column, int row, std::string_view text) {
    Insertion insertion;
    if (!planInsertion(column, row, text, insertion))
        return false;
    const auto line = static_cast<std::size_t>(row);
    lines_[line].insert(insertion.position, insertion.text);
    // The comparison is strict: a mark exactly at the insertion point stays in front of the new
    // cell.
    if (line == trackedLine_ && insertion.position < trackedColumn_)
        trackedColumn_ += insertion.text.size();
    return true;
}

bool CellGrid::InsertCellDirect(int column, int row, std::string_view text) {
    Insertion insertion;
    if (!planInsertion(column, row, text, insertion))
        return false;
    const auto line = static_cast<std::size_t>(row);
    lines_[line].insert(insertion.position, insertion.text);
    haveDirect_ = true;
    directLine_ = line;
    // For column 0 this end lies after the added tab, for other columns right after the inserted
    // text.
    directColumn_ = insertion.position + insertion.text.size();
    return true;
}

int CellGrid::LastDirectInsertEnd() const {
    if (!haveDirect_)
        return -1;
    return RowStart(static_cast<int>(directLine_)) + static_cast<int>(directColumn_);
}

// The range includes the closing tab when there is one. In "a\tb", column 0 is [0, 2) and column 1
// is [2, 3), so deleting column 1 leaves "a\t" with its tab.
bool CellGrid::cellRange(int column, int row, std::size_t& begin, std::size_t& end) const {
    if (!hasRow(row) || column < 0)
        return false;
    const std::string_view content = RowContent(row);
    begin = column == 0 ? 0 : skipTabs(content, column);
    if (begin == npos)
        return false;
    const std::size_t tab = content.find('\t', begin);
    if (column == 0 && tab == npos)
        return false;
    end = tab == npos ? content.size() : tab + 1;
    return true;
}

bool CellGrid::DeleteCell(int column, int row) {
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!cellRange(column, row, begin, end))
        return false;
    const auto line = static_cast<std::size_t>(row);
    lines_[line].erase(begin, end - begin);
    if (line == trackedLine_) {
        // A mark behind the removed range moves back by its length; a mark inside it falls to its
        // start.
        if (end <= trackedColumn_)
            trackedColumn_ -= end - begin;
        else if (begin <= trackedColumn_)
            trackedColumn_ = begin;
    }
    return true;
}

bool CellGrid::ClearCell(int column, int row) {
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!cellRange(column, row, begin, end))
        return false;
    const auto line = static_cast<std::size_t>(row);
    lines_[line].replace(begin, end - begin, "\t");
    // The one tab put in remains in front of such a mark. Clearing column 0 of "ab\tc" removes 3
    // bytes and adds 1, so a mark at 3 goes to 1.
    if (line == trackedLine_ && end <= trackedColumn_)
        trackedColumn_ = trackedColumn_ + 1 - (end - begin);
    else if (line == trackedLine_ && begin < trackedColumn_)
        trackedColumn_ = begin;
    return true;
}

// The entries of order are row numbers in the whole text, not relative to first, and must name
// each row of the range once, because the strings are moved out of their old places.
void CellGrid::PermuteRows(int first, const std::vector<int>& order) {
    if (order.empty() || !hasRow(first) || !hasRow(first + static_cast<int>(order.size()) - 1))
        return;
    const auto begin = static_cast<std::size_t>(first);
    const std::size_t end = begin + order.size();
    // The added empty line keeps the rule that only the last line lacks a LF.
    if (end == lines_.size()) {
        lines_.back() += "\r\n";
        lines_.emplace_back();
    }
    std::vector<std::string> moved(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        moved[k] = std::move(lines_[static_cast<std::size_t>(order[k])]);
    std::move(moved.begin(), moved.end(), lines_.begin() + static_cast<std::ptrdiff_t>(begin));
    // The mark keeps its line number and does not follow its old row; its column is cut to the
    // length of the row now there.
    if (trackedLine_ >= begin && trackedLine_ < end)
        trackedColumn_ = std::min(trackedColumn_, lines_[trackedLine_].size());
}

void CellGrid::DeleteArea(int column1, int row1, int column2, int row2) {
    for (int row = row2; row >= row1; --row) {
        // Going from right to left keeps the remaining column numbers valid, since a deletion
        // shifts only the cells after it.
        for (int column = column2; column >= column1; --column)
            DeleteCell(column, row);
    }
}

void CellGrid::InsertText(int offset, std::string_view text) {
    // The offset is taken before the lines change and set again afterwards, because resplitting
    // can alter which line it falls in.
    const int tracked = TrackedOffset();
    const int row = RowOfOffset(offset);
    const auto line = static_cast<std::size_t>(row);
    const auto position = static_cast<std::size_t>(std::max(0, offset - RowStart(row)));
    lines_[line].insert(std::min(position, lines_[line].size()), text);
    resplit(line);
    SetTrackedOffset(tracked);
}

void CellGrid::resplit(std::size_t line) {
    const std::string text = std::move(lines_[line]);
    std::vector<std::string> pieces;
    std::size_t position = 0;
    std::size_t lineFeed = 0;
    // Inserting "x\r\ny" at 1 in "ab\r\n" gives "ax\r\nyb\r\n", which is cut into two rows.
    while ((lineFeed = text.find('\n', position)) != npos) {
        pieces.push_back(text.substr(position, lineFeed + 1 - position));
        position = lineFeed + 1;
    }
    // Only the last line of the text may end without a LF.
    if (position < text.size() || line + 1 == lines_.size())
        pieces.push_back(text.substr(position));
    lines_[line] = std::move(pieces.front());
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(line) + 1,
                  std::make_move_iterator(pieces.begin() + 1),
                  std::make_move_iterator(pieces.end()));
}

int CellGrid::TrackedOffset() const {
    return RowStart(static_cast<int>(trackedLine_)) + static_cast<int>(trackedColumn_);
}

void CellGrid::SetTrackedOffset(int offset) {
    const int row = RowOfOffset(offset);
    trackedLine_ = static_cast<std::size_t>(row);
    // Offsets below 0 end up at the start of the text, those past its end at the end.
    trackedColumn_ = static_cast<std::size_t>(
        std::clamp(offset - RowStart(row), 0, static_cast<int>(lines_[trackedLine_].size())));
}

int CellGrid::RowStart(int row) const {
    std::size_t start = 0;
    const auto end = static_cast<std::size_t>(std::clamp(row, 0, RowCount()));
    for (std::size_t line = 0; line < end; ++line)
        start += lines_[line].size();
    return static_cast<int>(start);
}

int CellGrid::RowOfOffset(int offset) const {
    std::size_t start = 0;
    for (std::size_t line = 0; line + 1 < lines_.size(); ++line) {
        start += lines_[line].size();
        // A line end belongs to the row it closes: in "a\r\nb", offsets 0 to 2 are row 0 and 3 is
        // row 1. Whatever no earlier row claims goes to the last one.
        if (static_cast<std::size_t>(std::max(offset, 0)) < start)
            return static_cast<int>(line);
    }
    return RowCount() - 1;
}

std::string_view CellGrid::RowTextBefore(int offset) const {
    const int row = RowOfOffset(offset);
    const std::string_view content = RowContent(row);
    const auto length = static_cast<std::size_t>(std::max(0, offset - RowStart(row)));
    return content.substr(0, std::min(length, content.size()));
}

} // namespace tsk
