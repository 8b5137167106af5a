#pragma once

#include <cstddef>
#include <string_view>

namespace tsk::sjis {

// A byte 0x81-0x9F or 0xE0-0xFC begins a two-byte Shift-JIS character.
constexpr bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Second bytes of a two-byte character are 0x40-0x7E and 0x80-0xFC. A lead
// byte followed by anything else (CR, LF, a blank, the end of the text) stands
// alone, so that a stray lead byte never swallows a line end.
constexpr bool isTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Offset of the character after the one at `offset`.
constexpr std::size_t nextCharOffset(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return text.size();
    if (isLeadByte(static_cast<unsigned char>(text[offset])) && offset + 1 < text.size() &&
        isTrailByte(static_cast<unsigned char>(text[offset + 1])))
        return offset + 2;
    return offset + 1;
}

// Start of the character that holds the byte at `offset` (`offset` itself when
// it already begins a character; the text's size stays as it is). A byte that
// is not a lead byte always ends a character, so only the run of lead-range
// bytes right before `offset` has to be looked at: characters pair up from the
// start of that run.
constexpr std::size_t charStart(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return text.size();
    std::size_t runStart = offset;
    while (runStart > 0 && isLeadByte(static_cast<unsigned char>(text[runStart - 1])))
        --runStart;
    if ((offset - runStart) % 2 == 0)
        return offset;
    return isTrailByte(static_cast<unsigned char>(text[offset])) ? offset - 1 : offset;
}

// Offset of the character before `offset`.
constexpr std::size_t previousCharOffset(std::string_view text, std::size_t offset) {
    if (offset == 0)
        return 0;
    if (offset > text.size())
        offset = text.size();
    return charStart(text, offset - 1);
}

} // namespace tsk::sjis
