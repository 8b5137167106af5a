#include "view/Overwrite.h"

#include <algorithm>

namespace tsk {

namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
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
    const long long wanted = 2LL * caret - overwriteBase;
    if (wanted <= caret)
        return std::nullopt;
    std::size_t end = std::min(static_cast<std::size_t>(wanted), lineEnd);
    if (end < text.size() && encoding.charStart(text, end) < end)
        end = encoding.nextCharOffset(text, encoding.charStart(text, end));
    return Range{caret, static_cast<int>(end)};
}

} // namespace tsk
