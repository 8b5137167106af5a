/*
 * Compares, finds and replaces text one character at a time, taking character lengths from the
 * encoding so that the second byte of a double-byte character is not mistaken for a letter.
 * matchesAt does the comparing, while find and replaceAll step through the text by whole
 * characters. Characters match only at equal lengths, so a match spans exactly pattern.size()
 * bytes of the text, and both functions compute its end from that.
 */
#include "edit/TextSearch.h"

#include <algorithm>

namespace tsk::textsearch {

namespace {

unsigned char foldAscii(unsigned char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// First character start at or after `offset`.
std::size_t characterStartFrom(std::string_view text, std::size_t offset, TextEncoding encoding) {
    // An offset inside a character moves on to the next character, so a forward search does not
    // begin before the offset it was given.
    std::size_t start = encoding.charStart(text, offset);
    return start == offset ? offset : encoding.nextCharOffset(text, start);
}

} // namespace

bool matchesAt(std::string_view text, std::size_t offset, std::string_view pattern, bool matchCase,
               TextEncoding encoding) {
    std::size_t i = offset;
    std::size_t j = 0;
    while (j < pattern.size()) {
        if (i >= text.size())
            return false;
        std::size_t patternLength = encoding.nextCharOffset(pattern, j) - j;
        std::size_t textLength = encoding.nextCharOffset(text, i) - i;
        if (patternLength != textLength)
            return false;
        // Multi-byte characters must agree byte for byte even when case is ignored, since a
        // Shift_JIS second byte can have the value of an ASCII letter.
        if (patternLength > 1) {
            if (text.substr(i, textLength) != pattern.substr(j, patternLength))
                return false;
        } else {
            auto a = static_cast<unsigned char>(text[i]);
            auto b = static_cast<unsigned char>(pattern[j]);
            if (matchCase ? a != b : foldAscii(a) != foldAscii(b))
                return false;
        }
        i += textLength;
        j += patternLength;
    }
    return true;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b, TextEncoding encoding) {
    // matchesAt alone would accept a mere prefix: "abc" matches "ab" at offset 0, and the size
    // test rules that out.
    return a.size() == b.size() && matchesAt(a, 0, b, false, encoding);
}

std::optional<Selection> find(std::string_view text, std::string_view pattern, Selection from,
                              bool forward, bool matchCase, TextEncoding encoding) {
    if (pattern.empty())
        return std::nullopt;
    std::size_t start = std::min(from.start, text.size());
    // The line above keeps start within the text, as clamp needs its bounds in order. An end
    // before start becomes start and counts as a bare caret.
    std::size_t end = std::clamp(from.end, start, text.size());
    if (forward) {
        std::size_t position = characterStartFrom(text, start, encoding);
        // Only one character is skipped, so matches may overlap: with "aa" selected at 0 in "aaa",
        // the next match is 1 to 3.
        if (end > start && end - start == pattern.size() &&
            matchesAt(text, start, pattern, matchCase, encoding))
            position = encoding.nextCharOffset(text, position);
        for (; position + pattern.size() <= text.size();
             position = encoding.nextCharOffset(text, position)) {
            if (matchesAt(text, position, pattern, matchCase, encoding))
                return Selection{position, position + pattern.size()};
        }
        return std::nullopt;
    }
    std::optional<Selection> last;
    // Only the start of a match must lie before the selection; its end may reach into it.
    for (std::size_t position = 0; position < start && position + pattern.size() <= text.size();
         position = encoding.nextCharOffset(text, position)) {
        if (matchesAt(text, position, pattern, matchCase, encoding))
            last = Selection{position, position + pattern.size()};
    }
    return last;
}

std::string replaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement, std::size_t* count, TextEncoding encoding) {
    std::string result;
    std::size_t replaced = 0;
    if (pattern.empty()) {
        result = text;
    } else {
        result.reserve(text.size());
        std::size_t copied = 0; // text before this offset is in the result
        std::size_t position = 0;
        while (position < text.size()) {
            if (matchesAt(text, position, pattern, true, encoding)) {
                result.append(text.substr(copied, position - copied));
                result += replacement;
                // Moving past the match in the source keeps the replacement from being searched:
                // "aaa" with "aa" replaced by "b" gives "ba", counted once.
                position += pattern.size();
                copied = position;
                ++replaced;
            } else {
                position = encoding.nextCharOffset(text, position);
            }
        }
        result.append(text.substr(copied));
    }
    if (count != nullptr)
        *count = replaced;
    return result;
}

} // namespace tsk::textsearch
