#pragma once

#include <cstddef>
#include <string_view>

namespace tsk::sjis {

// A byte 0x81-0x9F or 0xE0-0xFC begins a two-byte Shift-JIS character.
constexpr bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Offset of the character after the one at `offset` (a lead byte at the very
// end of the text counts as a character of its own).
constexpr std::size_t nextCharOffset(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return text.size();
    if (isLeadByte(static_cast<unsigned char>(text[offset])) && offset + 1 < text.size())
        return offset + 2;
    return offset + 1;
}

// Offset of the character before `offset`. Shift-JIS trail bytes overlap lead
// bytes, so this scans forward from the start of the line holding `offset`.
constexpr std::size_t previousCharOffset(std::string_view text, std::size_t offset) {
    if (offset == 0)
        return 0;
    if (offset > text.size())
        offset = text.size();
    std::size_t lineStart = text.rfind('\n', offset - 1);
    std::size_t position = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    if (position >= offset)
        return offset - 1;
    std::size_t previous = position;
    while (position < offset) {
        previous = position;
        position = nextCharOffset(text, position);
    }
    return previous;
}

} // namespace tsk::sjis
