#include "view/Overwrite.h"

#include <algorithm>

namespace tsk {

namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Columns of the characters in [from, to).
int columnsOf(std::string_view text, std::size_t from, std::size_t to, TextEncoding encoding) {
    int columns = 0;
    for (std::size_t at = from; at < to;) {
        const std::size_t next = encoding.nextCharOffset(text, at);
        columns += encoding.columns(text, at, next);
        at = next;
    }
    return columns;
}

} // namespace

int Overwrite::BytesToOverwrite(std::string_view text, int caret, TextEncoding encoding) {
    if (caret < 0 || static_cast<std::size_t>(caret) >= text.size())
        return 0;
    const auto at = static_cast<std::size_t>(caret);
    if (isLineEnd(text[at]))
        return 0;
    // A lead byte without a trail byte behind it stands alone, so that a
    // stray byte before a line end never takes the line end with it.
    return static_cast<int>(encoding.nextCharOffset(text, at) - at);
}

std::optional<Overwrite::Range> Overwrite::CommitOverwriteRange(std::string_view text, int caret,
                                                                int overwriteBase,
                                                                TextEncoding encoding) {
    if (caret < 0 || static_cast<std::size_t>(caret) >= text.size())
        return std::nullopt;
    const auto at = static_cast<std::size_t>(caret);
    if ((at > 0 && text[at - 1] == '\n') || isLineEnd(text[at]))
        return std::nullopt;
    const std::size_t lineEnd = std::min(text.find_first_of("\r\n", at), text.size());
    if (overwriteBase < 0 || overwriteBase >= caret)
        return std::nullopt;
    const int wanted = columnsOf(text, std::size_t(overwriteBase), at, encoding);
    std::size_t end = at;
    for (int removed = 0; removed < wanted && end < lineEnd;) {
        const std::size_t next = encoding.nextCharOffset(text, end);
        removed += encoding.columns(text, end, next);
        end = next;
    }
    return Range{caret, static_cast<int>(end)};
}

} // namespace tsk
