/*
 * Paints patterns into an array holding one colour per byte of the range. The constructor first
 * indexes character starts, percent signs and line ends, so that a match can be checked without
 * scanning back through the text. paintPattern then walks the matches and, when TeX-aware, widens
 * or drops them with the comment and command helpers. Passes share only the colour array, where a
 * later fill overwrites an earlier one.
 */
#include "text/display/TexColouring.h"

#include <algorithm>

namespace tsk {

namespace {

// Characters that end a backslash command.
constexpr std::string_view kCommandTerminators = "&%_{[()]}^ \\,.\r=$+-/";

} // namespace

// text_ is only a view, so the caller's text must outlive this object.
TexColouring::TexColouring(std::string_view text, int from, int to, bool texAware,
                           TextEncoding encoding)
    : text_(text), from_(from), to_(std::max(from, to)), texAware_(texAware), encoding_(encoding),
      colours_(std::size_t(to_ - from_), kUncoloured), charStart_(std::size_t(to_ - from_) + 1),
      lastPercent_(std::size_t(to_ - from_) + 1, -1),
      lastLineEnd_(std::size_t(to_ - from_) + 1, -1) {
    for (std::size_t at = std::size_t(from_); at < std::size_t(to_);
         at = encoding_.nextCharOffset(text_, at))
        charStart_[at - std::size_t(from_)] = true;
    charStart_.back() = true;
    int percent = -1;
    int lineEnd = -1;
    for (int at = from_; at < to_; ++at) {
        std::size_t index = std::size_t(at - from_);
        // Stored before the byte itself is looked at, so a percent sign is not inside its own
        // comment. In "a%b\r\nc" the entries for c are percent 1 and line end 3.
        lastPercent_[index] = percent;
        lastLineEnd_[index] = lineEnd;
        if (text_[std::size_t(at)] == '%')
            percent = at;
        if (at > from_ && text_[std::size_t(at)] == '\n' && text_[std::size_t(at) - 1] == '\r')
            lineEnd = at - 1;
    }
    lastPercent_.back() = percent;
    lastLineEnd_.back() = lineEnd;
}

void TexColouring::paintAll(const ColorSet& colours) {
    for (const PatternColor& pattern : colours.patternsInPaintingOrder()) {
        if (encoding_.isUtf8())
            paintPattern(Cp932Codec::instance().toUtf8(pattern.pattern), pattern.color);
        else
            paintPattern(pattern.pattern, pattern.color);
    }
}

int TexColouring::find(std::string_view pattern, int from) const {
    std::string_view visible = text_.substr(0, std::size_t(to_));
    for (std::size_t at = visible.find(pattern, std::size_t(from)); at != std::string_view::npos;
         at = visible.find(pattern, at + 1)) {
        // In CP932 a trail byte can equal a backslash or a brace, so matches inside a character
        // are skipped.
        if (charStart_[at - std::size_t(from_)])
            return int(at);
    }
    return -1;
}

// A single-byte test: the trail byte of a two-byte character escapes too.
bool TexColouring::escaped(int offset) const {
    return offset > 0 && text_[std::size_t(offset) - 1] == '\\';
}

// Looks back from `offset` to the start of the visible text only.
bool TexColouring::insideComment(int offset) const {
    int percent = lastPercent_[std::size_t(offset - from_)];
    // A line end behind the percent sign has closed the comment.
    if (percent < 0 || lastLineEnd_[std::size_t(offset - from_)] >= percent)
        return false;
    return percent == from_ || text_[std::size_t(percent) - 1] != '\\';
}

int TexColouring::commentEnd(int percent) const {
    std::size_t end = text_.substr(0, std::size_t(to_)).find("\r\n", std::size_t(percent));
    return end == std::string_view::npos ? to_ : int(end);
}

int TexColouring::commandEnd(int backslash) const {
    std::size_t at = std::size_t(backslash) + 1;
    // Steps by whole characters so that a trail byte cannot pass for a terminator. For "\alpha+x"
    // at 0 this stops at 6, the plus sign.
    while (at < std::size_t(to_) && kCommandTerminators.find(text_[at]) == std::string_view::npos)
        at = encoding_.nextCharOffset(text_, at);
    return int(std::min(at, std::size_t(to_)));
}

void TexColouring::fill(int start, int end, ColorRef colour) {
    std::fill(colours_.begin() + (start - from_), colours_.begin() + (std::min(end, to_) - from_),
              colour);
}

void TexColouring::paintPattern(std::string_view pattern, ColorRef colour) {
    if (pattern.empty())
        return;
    const int length = int(pattern.size());
    for (int at = find(pattern, from_); at >= 0;) {
        if (!texAware_) {
            fill(at, at + length, colour);
            at = find(pattern, at + 1);
            continue;
        }
        // The search resumes at the end of the comment, so further percent signs in it start
        // nothing. An escaped percent sign falls through and is coloured alone.
        if (pattern == "%" && !escaped(at)) {
            int end = commentEnd(at);
            fill(at, end, colour);
            at = find(pattern, end);
            continue;
        }
        if (!insideComment(at)) {
            if (pattern == "\\") {
                // This pass leaves a backslash before a bracket or parenthesis uncoloured. At the
                // end of the range the null character is not in that set, so a last backslash is
                // still coloured.
                char next = at + 1 < to_ ? text_[std::size_t(at) + 1] : '\0';
                if (std::string_view("[]()").find(next) == std::string_view::npos)
                    fill(at, commandEnd(at), colour);
            } else {
                fill(at, at + length, colour);
            }
        }
        at = find(pattern, at + 1);
    }
}

} // namespace tsk
