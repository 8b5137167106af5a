/*
 * Builds the status-bar strings from numbers the caller has already worked out, except for the
 * column, which is measured here from the text. The functions keep no state and get the language
 * with each call.
 */
#include "view/StatusTexts.h"

#include "text/TextEncoding.h"

#include <cstdio>

namespace tsk {

namespace {

template <typename... Args>
std::string format(const char* pattern, Args... args) {
    // Longer results would be cut to 127 bytes by snprintf; the patterns used here stay well below
    // that.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

} // namespace

int StatusTexts::Column(std::string_view text, int rowStart, int caret, TextEncoding encoding) {
    if (!encoding.isUtf8())
        return caret - rowStart;
    int column = 0;
    // `rowStart` has to be the first byte of a character, since the steps go from one character to
    // the next.
    for (auto at = std::size_t(rowStart); at < std::size_t(caret);) {
        const std::size_t next = encoding.nextCharOffset(text, at);
        column += encoding.columns(text, at, next);
        at = next;
    }
    return column;
}

std::string StatusTexts::Position(bool english, int line, int column, int offset,
                                  int selectionStart) {
    if (english)
        return format(" %d. %d. [ %d char's]", line + 1, column, offset);
    return format("%d 行, %d 列 [ %d 文字]", line + 1, column, selectionStart);
}

std::string StatusTexts::Size(bool english, int bytes) {
    if (bytes < 1000)
        return format(english ? "%d byte" : "%d バイト", bytes);
    // 1999 bytes give 1999 / 1000 = 1 and 19 % 10 = 9, so "1.9 KB".
    return format("%d.%d KB", bytes / 1000, (bytes / 100) % 10);
}

std::string StatusTexts::InsertMode(bool english, bool insert) {
    if (english)
        return insert ? " INS" : "OVR";
    return insert ? "挿入" : "上書";
}

std::string StatusTexts::PreviewMode(bool english) {
    return english ? "Preview Mode" : "プレビューモード";
}

} // namespace tsk
