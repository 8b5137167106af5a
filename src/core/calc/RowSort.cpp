#include "calc/RowSort.h"

#include "calc/CalcView.h"
#include "calc/CellGrid.h"
#include "calc/GridText.h"
#include "settings/SettingsStore.h"
#include "text/TextEncoding.h"

#include <algorithm>
#include <numeric>

namespace tsk {

namespace {

constexpr const char* kSection = "Settings";
constexpr int kLastLetterColumn = 25;

// Above every code point: where a byte that is no UTF-8 character sorts.
constexpr char32_t kNoCharacter = 0x110000;

// The code of the character at `offset`; `offset` moves past it. In
// Shift-JIS a byte, or lead byte * 256 + trail byte; in UTF-8 the code point,
// or for a byte that is no character kNoCharacter + its value.
char32_t nextCharCode(std::string_view text, std::size_t& offset, TextEncoding encoding) {
    const std::size_t next = encoding.nextCharOffset(text, offset);
    char32_t code = static_cast<unsigned char>(text[offset]);
    if (encoding.isUtf8())
        code = utf8::wellFormedLength(text, offset) == 0
                   ? kNoCharacter + code
                   : utf8::decode(text, offset, next - offset);
    else if (next == offset + 2)
        code = code * 256 + static_cast<unsigned char>(text[offset + 1]);
    offset = next;
    return code;
}

// Character codes compared one character at a time; a prefix comes first.
// (In Shift-JIS byte order differs: a half-width kana byte 0xB1 is below
// every two-byte character, whose lead byte may be 0x81.)
bool textLess(std::string_view left, std::string_view right, TextEncoding encoding) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < left.size() && j < right.size()) {
        const char32_t a = nextCharCode(left, i, encoding);
        const char32_t b = nextCharCode(right, j, encoding);
        if (a != b)
            return a < b;
    }
    return i == left.size() && j < right.size();
}

// Rows in the order of a stable sort by key, largest first: the order in
// which picking the first largest key again and again takes them.
template <typename Key, typename Less>
std::vector<int> largestFirst(const std::vector<Key>& keys, int first, Less less) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), first);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return less(keys[static_cast<std::size_t>(b - first)],
                    keys[static_cast<std::size_t>(a - first)]);
    });
    return order;
}

// Going up from the last row, rows too short to have the column are left out,
// unless no row of the range has it.
int lastRowWithColumn(const CellGrid& grid, int column, int lastRow) {
    for (int row = lastRow; row >= 1; --row) {
        if (grid.TabCount(row - 1) + 1 > column)
            return row;
    }
    return lastRow;
}

// The last row that is a line of the text: the empty row after a final line
// end is no line, so it takes no part in a sort.
int lastLineRow(const CellGrid& grid) {
    const int last = grid.RowCount() - 1;
    return last > 0 && grid.GetRowText(last).empty() ? last - 1 : last;
}

} // namespace

RowRange SelectedRowRange(const CalcView& view, bool dropShortTrailingRows) {
    const std::string text = view.Text().GetText();
    int start = 0;
    int end = 0;
    view.Text().GetSel(start, end);
    const int textEnd = static_cast<int>(text.size());
    if (start == end)
        end = textEnd;
    RowRange range;
    range.column = std::min(grid::ColumnOf(text, start), kLastLetterColumn);
    range.firstRow = grid::RowOf(text, start) + 1;
    range.lastRow = grid::RowOf(text, end) + 1;
    if (end > 0 && end <= textEnd && text[static_cast<std::size_t>(end - 1)] == '\n')
        --range.lastRow;
    if (dropShortTrailingRows && end == textEnd && range.column >= 1)
        range.lastRow = lastRowWithColumn(CellGrid(text), range.column, range.lastRow);
    return range;
}

void SortRowRange(CellGrid& work, int column, int first, int last, bool descending, bool asValues,
                  TextEncoding encoding) {
    first = std::max(first, 0);
    last = std::min(last, lastLineRow(work));
    if (first > last)
        return;
    std::vector<int> order;
    if (asValues) {
        std::vector<double> keys;
        for (int row = first; row <= last; ++row)
            keys.push_back(work.GetCellValue(column, row));
        order = largestFirst(keys, first, std::less<double>());
    } else {
        std::vector<std::string> keys;
        for (int row = first; row <= last; ++row)
            keys.push_back(work.GetCellText(column, row));
        order = largestFirst(keys, first, [encoding](std::string_view a, std::string_view b) {
            return textLess(a, b, encoding);
        });
    }
    if (!descending)
        std::reverse(order.begin(), order.end());
    work.PermuteRows(first, order);
}

SortChoice SortDefaults(CalcView& view, const SettingsStore& settings) {
    const RowRange range = SelectedRowRange(view, true);
    return SortChoice{range.column, range.firstRow, range.lastRow,
                      settings.GetProfileInt(kSection, "Down") != 0,
                      settings.GetProfileInt(kSection, "Value") != 0};
}

void SortRows(CalcView& view, CalcDialogs& dialogs, SettingsStore& settings) {
    const int firstVisibleLine = view.Text().GetFirstVisibleLine();
    const std::optional<SortChoice> choice = dialogs.AskSort(SortDefaults(view, settings));
    if (!choice)
        return;
    const int first = std::min(choice->firstRow, choice->lastRow) - 1;
    const int last = std::max(choice->firstRow, choice->lastRow) - 1;
    view.CopyTextToWork();
    SortRowRange(view.Work(), choice->column, first, last, choice->descending, choice->asValues,
                 view.Text().Encoding());
    view.BeginBulkEdit();
    view.ReplaceTextWithWork();
    view.Text().LineScroll(firstVisibleLine);
    view.MoveToCell(choice->column, std::max(first, 0));
    view.EndBulkEdit();
    settings.WriteProfileInt(kSection, "Down", choice->descending ? 1 : 0);
    settings.WriteProfileInt(kSection, "Value", choice->asValues ? 1 : 0);
}

} // namespace tsk
