/*
 * Searches and edits text by whole characters, so that the second byte of a Shift-JIS character is
 * not taken for an operator. Find steps forward from a known boundary by CharLength, and Contains
 * and Replace rest on it, while EndsWith makes its own walk from the front. The functions in the
 * evaluator namespace look at single bytes and need no encoding.
 */
#include "calc/EvaluatorChars.h"

#include "calc/NumberFormat.h"

#include <algorithm>

namespace tsk {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string_view EvaluatorChars::Man() const {
    return encoding_.isUtf8() ? "\xe4\xb8\x87" : "\x96\x9c";
}

// The minimum of 1 keeps loops that add this length moving even if nextCharOffset returns `offset`
// itself.
std::size_t EvaluatorChars::CharLength(std::string_view text, std::size_t offset) const {
    return std::max<std::size_t>(1, encoding_.nextCharOffset(text, offset) - offset);
}

std::size_t EvaluatorChars::Find(std::string_view text, std::string_view needle,
                                 std::size_t from) const {
    if (needle.empty())
        return from <= text.size() ? from : std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= text.size(); i += CharLength(text, i)) {
        if (text.compare(i, needle.size(), needle) == 0)
            return i;
    }
    return std::string_view::npos;
}

bool EvaluatorChars::Contains(std::string_view text, std::string_view needle) const {
    return Find(text, needle) != std::string_view::npos;
}

bool EvaluatorChars::EndsWith(std::string_view text, std::string_view needle) const {
    if (needle.size() > text.size())
        return false;
    const std::size_t start = text.size() - needle.size();
    std::size_t i = 0;
    // If `start` lies inside a character, `i` jumps past it: for the Shift-JIS bytes 83 5E and the
    // needle "^", `start` is 1 but `i` goes from 0 to 2, so the answer is false.
    while (i < start)
        i += CharLength(text, i);
    return i == start && text.substr(start) == needle;
}

std::string EvaluatorChars::Replace(std::string_view text, std::string_view needle,
                                    std::string_view replacement) const {
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    std::size_t found = Find(text, needle);
    while (found != std::string_view::npos) {
        result.append(text, copied, found - copied);
        result.append(replacement);
        copied = found + needle.size();
        // The search resumes in the source text, so inserted text is not searched again: "---"
        // with "--" replaced by "+" gives "+-".
        found = Find(text, needle, copied);
    }
    result.append(text, copied);
    return result;
}

namespace evaluator {

std::string RemoveBytes(std::string_view text, std::string_view bytes) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (bytes.find(c) == std::string_view::npos)
            result += c;
    }
    return result;
}

double ReadLeadingInteger(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && isSpace(text[end]))
        ++end;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    // Cutting the text before any "." is what lets ComputePower detect a fractional exponent:
    // "2.5" reads as 2 here but as 2.5 in full.
    return ReadLeadingNumber(text.substr(0, end));
}

} // namespace evaluator

} // namespace tsk
