#pragma once

#include <cstdint>
#include <string_view>

namespace tsk {

class TextControl;

// Where Line Jump puts the caret, and the display line it remembers for the
// scroll that follows and for the next time the dialog opens.
struct LineJumpTarget {
    int offset = 0;
    int jumpLine = 0;
};

// Line `line` counts from 1. A wrapped text with `logical` set counts lines
// between line feeds; otherwise display lines. Beyond the end is the end.
LineJumpTarget FindLineJumpTarget(const TextControl& control, std::uint32_t line, bool logical);

// Puts the caret at the target, scrolls it into view and then five lines
// further in the direction of the jump, so that the line has context.
void JumpToLine(TextControl& control, const LineJumpTarget& target);

// A number double-clicked in the log, read as the C library reads one:
// leading white space and a sign allowed, stopping at the first non-digit,
// 0 when there is no digit.
long LogLineNumber(std::string_view selected);

} // namespace tsk
