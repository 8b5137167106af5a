/*
 * Converts between byte offsets and table rows and columns by counting line feeds and tabs.
 * Nothing is cached, so each call scans the text it is given, and a result holds only until that
 * text changes. ColumnOf and InsertionColumnAt build on RowStartAt and CountTabs.
 */
#include "calc/GridText.h"

#include <algorithm>

namespace tsk::grid {

namespace {

int clampOffset(std::string_view text, int offset) {
    return std::clamp(offset, 0, static_cast<int>(text.size()));
}

} // namespace

int RowOf(std::string_view text, int offset) {
    offset = clampOffset(text, offset);
    return static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

int RowStartAt(std::string_view text, int offset) {
    offset = clampOffset(text, offset);
    if (offset == 0)
        return 0;
    // Searching from `offset - 1` leaves a line feed at `offset` in the row it ends: in "ab\ncd",
    // offset 2 gives 0 and offset 3 gives 3.
    const std::size_t lineFeed = text.rfind('\n', static_cast<std::size_t>(offset - 1));
    return lineFeed == std::string_view::npos ? 0 : static_cast<int>(lineFeed) + 1;
}

int ColumnOf(std::string_view text, int offset) {
    return CountTabs(text, RowStartAt(text, offset), offset);
}

int InsertionColumnAt(std::string_view text, int offset) {
    offset = clampOffset(text, offset);
    const int column = ColumnOf(text, offset);
    // The row start test comes first, so offset 0 never reads the byte before the text. In "a\tb",
    // carets 1, 2 and 3 give columns 1, 1 and 2.
    if (offset == RowStartAt(text, offset) || text[static_cast<std::size_t>(offset - 1)] == '\t')
        return column;
    return column + 1;
}

int CountTabs(std::string_view text, int from, int to) {
    from = clampOffset(text, from);
    to = clampOffset(text, to);
    if (from >= to)
        return 0;
    return static_cast<int>(std::count(text.begin() + from, text.begin() + to, '\t'));
}

std::optional<int> FindRowStart(std::string_view text, int row) {
    if (row < 0)
        return std::nullopt;
    std::size_t position = 0;
    for (int r = 0; r < row; ++r) {
        const std::size_t lineFeed = text.find('\n', position);
        // A final line feed opens one more, empty row: in "a\n", row 1 starts at 2 and row 2 does
        // not exist.
        if (lineFeed == std::string_view::npos)
            return std::nullopt;
        position = lineFeed + 1;
    }
    return static_cast<int>(position);
}

int RowEnd(std::string_view text, int rowStart) {
    const std::size_t end = text.find_first_of("\r\n", static_cast<std::size_t>(rowStart));
    return end == std::string_view::npos ? static_cast<int>(text.size()) : static_cast<int>(end);
}

int NextRowStart(std::string_view text, int rowStart) {
    const std::size_t lineFeed = text.find('\n', static_cast<std::size_t>(rowStart));
    return lineFeed == std::string_view::npos ? static_cast<int>(text.size())
                                              : static_cast<int>(lineFeed) + 1;
}

} // namespace tsk::grid
