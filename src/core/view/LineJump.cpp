/*
 * Turns a line number into a caret offset and a line to compare with the view, then moves there.
 * FindLineJumpTarget only reads the control and JumpToLine acts on its result, so text and
 * wrapping should not change in between.
 */
#include "view/LineJump.h"

#include "text/TextControl.h"

#include <cctype>
#include <climits>
#include <optional>
#include <string>

namespace tsk {

namespace {

constexpr int kContextLines = 5;

// The start of logical line `line` (from 1), or nothing when the text has
// fewer lines.
std::optional<int> findLogicalLineStart(const std::string& text, long line) {
    if (line < 1)
        return std::nullopt;
    std::size_t offset = 0;
    for (long feeds = 1; feeds < line; ++feeds) {
        std::size_t feed = text.find('\n', offset);
        if (feed == std::string::npos)
            return std::nullopt;
        offset = feed + 1;
    }
    return static_cast<int>(offset);
}

int logicalLineStart(const std::string& text, std::uint32_t line) {
    return findLogicalLineStart(text, line).value_or(static_cast<int>(text.size()));
}

} // namespace

LineJumpTarget FindLineJumpTarget(const TextControl& control, std::uint32_t line, bool logical) {
    LineJumpTarget target;
    if (control.IsWordWrap() && logical) {
        target.offset = logicalLineStart(control.Text(), line);
        target.jumpLine = control.LineFromChar(target.offset);
        return target;
    }
    int displayLine = line - 1 < std::uint32_t(control.GetLineCount()) ? int(line - 1) : -1;
    int start = displayLine < 0 ? -1 : control.LineIndex(displayLine);
    target.offset = start < 0 ? control.GetWindowTextLength() : start;
    target.jumpLine = line > std::uint32_t(INT32_MAX) ? INT32_MAX : int(line);
    return target;
}

void JumpToLine(TextControl& control, const LineJumpTarget& target) {
    int firstVisible = control.GetFirstVisibleLine();
    control.SetSel(target.offset, target.offset);
    control.ScrollCaret();
    if (target.jumpLine > firstVisible + kContextLines)
        control.LineScroll(0, kContextLines);
    else if (target.jumpLine <= firstVisible)
        control.LineScroll(0, -kContextLines);
}

long LogLineNumber(std::string_view selected) {
    std::size_t at = 0;
    while (at < selected.size() && std::isspace(static_cast<unsigned char>(selected[at])))
        ++at;
    bool negative = false;
    if (at < selected.size() && (selected[at] == '+' || selected[at] == '-'))
        negative = selected[at++] == '-';
    long value = 0;
    for (; at < selected.size() && std::isdigit(static_cast<unsigned char>(selected[at])); ++at) {
        // Stops while any further digit would still fit, so the multiplication cannot overflow;
        // the digits left over are ignored.
        if (value > (LONG_MAX - 9) / 10)
            break;
        value = value * 10 + (selected[at] - '0');
    }
    return negative ? -value : value;
}

} // namespace tsk
