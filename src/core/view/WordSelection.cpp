/*
 * Finds the byte range a double-click selects and turns a line number into a selection in another
 * pane. DoubleClickRange cuts out the caret's line, splits both sides into characters and walks
 * outwards to the nearest delimiter. It goes by characters because a CP932 second byte can equal
 * an ASCII delimiter such as the backslash. Delimiters are compared in CP932 form, while distances
 * count bytes of the text's own encoding. For the jump, LogJumpRange finds the line's range, which
 * JumpToLogLine selects and scrolls to.
 */
#include "view/WordSelection.h"

#include "text/TextControl.h"
#include "text/TextEncoding.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace tsk {

namespace {

// Full-width space and the full-width punctuation ）｝」』（｛「『、。，．？ in
// CP932, one second byte each after the lead byte 0x81.
constexpr std::string_view kWideDelimiterTrails = "\x40\x6A\x70\x76\x78\x69\x6F\x75\x77\x41\x42"
                                                  "\x43\x44\x48";

constexpr std::string_view kPlainSet = " \t\\";
// Differs from kLeftSet only by the backslash: going right it ends the word, going left
// DoubleClickRange treats it apart.
constexpr std::string_view kRightSet = "/*=-)]}><{[(,.;:? $\"`'\t\\";
constexpr std::string_view kLeftSet = "/*=-([{<>}]) ,.;:?$\"`'\t";

// One character: its bytes in the text, and its CP932 form for the sets
// (empty when CP932 has no such character).
struct Character {
    // A view into the caller's text, so a Character must not outlive it.
    std::string_view bytes;
    std::string cp932;
};

// The full-width delimiters count with whichever set is passed. A character without a CP932 form
// never ends a word.
bool inSet(const Character& c, std::string_view asciiSet) {
    if (c.cp932.size() == 1)
        return asciiSet.find(c.cp932[0]) != std::string_view::npos;
    return c.cp932.size() == 2 && c.cp932[0] == '\x81' &&
           kWideDelimiterTrails.find(c.cp932[1]) != std::string_view::npos;
}

std::vector<Character> characters(std::string_view text, TextEncoding encoding) {
    std::vector<Character> result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = encoding.nextCharOffset(text, at);
        Character c{text.substr(at, next - at), std::string(text.substr(at, next - at))};
        if (encoding.isUtf8() && c.bytes.size() > 1)
            c.cp932 =
                TextEncoding::ShiftJis().encodeChar(encoding.charAt(text, at, next)).value_or("");
        result.push_back(std::move(c));
        at = next;
    }
    return result;
}

// Bytes before the first character of `set` in the sequence, or -1.
template <typename Iterator>
int bytesBefore(Iterator first, Iterator last, std::string_view set) {
    int bytes = 0;
    for (; first != last; ++first) {
        if (inSet(*first, set))
            return bytes;
        bytes += static_cast<int>(first->bytes.size());
    }
    return -1;
}

} // namespace

WordSelection::Range WordSelection::DoubleClickRange(std::string_view text, int caret,
                                                     bool programOrTeX, TextEncoding encoding) {
    auto p = encoding.charStart(text, static_cast<std::size_t>(std::max(caret, 0)));
    if (p > 0 && p < text.size() && text[p] == '\n' && text[p - 1] == '\r')
        --p; // between CR and LF: at the line end
    // Searching from p - 1 keeps a line feed at p itself from being taken for the line's start; at
    // 0 the subtraction would wrap round and the whole text would be searched.
    const std::size_t lineFeed = p == 0 ? std::string_view::npos : text.rfind('\n', p - 1);
    const std::size_t lineStart = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
    std::size_t lineEnd = std::min(text.find('\n', p), text.size());
    if (lineEnd > p && text[lineEnd - 1] == '\r')
        --lineEnd;
    const std::string_view before = text.substr(lineStart, p - lineStart);
    const std::string_view after = text.substr(p, lineEnd > p ? lineEnd - p : 0);

    const std::vector<Character> right = characters(after, encoding);
    int r = bytesBefore(right.begin(), right.end(), programOrTeX ? kRightSet : kPlainSet);
    if (r < 0)
        r = static_cast<int>(after.size());

    const std::vector<Character> left = characters(before, encoding);
    int l = bytesBefore(left.rbegin(), left.rend(), programOrTeX ? kLeftSet : kPlainSet);
    if (l < 0)
        l = static_cast<int>(before.size());
    // In "a\sec" with the caret at the end, kLeftSet finds nothing and l is 5; 3 bytes lie before
    // the backslash, so l becomes 4 and the word starts at the backslash. Plain files have already
    // stopped there, so nothing changes for them.
    const int backslash = bytesBefore(left.rbegin(), left.rend(), "\\");
    if (backslash >= 0 && backslash + 1 < l)
        l = backslash + 1;

    const int at = static_cast<int>(p);
    return {at - l, at + r};
}

bool WordSelection::IsProgramOrTeX(const std::string& extension) {
    for (const char* kind : {".cpp", ".h", ".CPP", ".H", ".tex", ".TEX"})
        if (extension == kind)
            return true;
    return false;
}

int WordSelection::ReadLineNumber(std::string_view selected) {
    std::size_t at = selected.find_first_not_of(" \t\r\n\v\f");
    if (at == std::string_view::npos)
        return 0;
    bool negative = false;
    if (selected[at] == '+' || selected[at] == '-')
        negative = selected[at++] == '-';
    long long number = 0;
    // Capped at INT_MAX after each digit, so a long run of digits cannot overflow and the negated
    // value still fits an int.
    for (; at < selected.size() && selected[at] >= '0' && selected[at] <= '9'; ++at)
        number = std::min(number * 10 + (selected[at] - '0'), static_cast<long long>(INT_MAX));
    return static_cast<int>(negative ? -number : number);
}

WordSelection::Range WordSelection::LogJumpRange(std::string_view otherText, int lineNumber) {
    const int size = static_cast<int>(otherText.size());
    // Start of line `n` (from 1): behind the (n - 1)th line feed; -1 when
    // there is no such line.
    auto lineStart = [&](long long n) {
        if (n < 1)
            return -1;
        std::size_t at = 0;
        for (long long i = 1; i < n; ++i) {
            at = otherText.find('\n', at);
            if (at == std::string_view::npos)
                return -1;
            ++at;
        }
        return static_cast<int>(at);
    };
    int start = lineStart(lineNumber);
    if (start < 0)
        start = size;
    int end = lineStart(static_cast<long long>(lineNumber) + 1);
    if (end < 0)
        end = start;
    return {start, end};
}

bool WordSelection::LogJumpApplies(const std::string& documentExtension,
                                   const std::string& targetExtension, bool otherPaneExists,
                                   bool otherPaneHasFocus, bool thisPaneReadOnly,
                                   bool otherPaneReadOnly) {
    auto isTeX = [](const std::string& extension) {
        return extension == ".tex" || extension == ".TEX";
    };
    return !isTeX(documentExtension) && !isTeX(targetExtension) && otherPaneExists &&
           !otherPaneHasFocus && thisPaneReadOnly && !otherPaneReadOnly;
}

void WordSelection::JumpToLogLine(TextControl& other, int lineNumber) {
    if (lineNumber == 0)
        return;
    const Range range = LogJumpRange(other.Text(), lineNumber);
    other.SetSel(range.start, range.end);
    other.ScrollCaret();
    const int firstVisible = other.GetFirstVisibleLine();
    if (lineNumber > firstVisible + 2)
        other.LineScroll(0, 2);
    else if (lineNumber <= firstVisible)
        other.LineScroll(0, -2);
}

} // namespace tsk
