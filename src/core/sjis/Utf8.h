#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tsk::utf8 {

// Bytes 0x80-0xBF continue a character; they never begin one.
constexpr bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed character at `offset`: 1 to 4, or 0 when the
// bytes there do not begin one (a stray continuation byte, an overlong form, a
// surrogate, a code above U+10FFFF or a sequence cut short).
constexpr std::size_t wellFormedLength(std::string_view text, std::size_t offset) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    const std::size_t left = text.size() - offset;
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (left < length || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(at(i)))
            return 0;
    return length;
}

// Offset of the character after the one at `offset`. A byte that does not
// begin a well-formed character stands alone.
constexpr std::size_t nextCharOffset(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return text.size();
    const std::size_t length = wellFormedLength(text, offset);
    return offset + (length == 0 ? 1 : length);
}

// Start of the character that holds the byte at `offset` (`offset` itself when
// it already begins one; the text's size stays as it is). Only the three bytes
// before a continuation byte can begin its character.
constexpr std::size_t charStart(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return text.size();
    if (!isContinuation(static_cast<unsigned char>(text[offset])))
        return offset;
    for (std::size_t back = 1; back <= 3 && back <= offset; ++back) {
        const std::size_t start = offset - back;
        if (isContinuation(static_cast<unsigned char>(text[start])))
            continue;
        return start + wellFormedLength(text, start) > offset ? start : offset;
    }
    return offset;
}

// Offset of the character before `offset`.
constexpr std::size_t previousCharOffset(std::string_view text, std::size_t offset) {
    if (offset == 0)
        return 0;
    if (offset > text.size())
        offset = text.size();
    return charStart(text, offset - 1);
}

// The code point of the well-formed character of `length` bytes at `offset`.
constexpr char32_t decode(std::string_view text, std::size_t offset, std::size_t length) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    if (length == 1)
        return at(0);
    char32_t code = at(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (at(i) & 0x3F);
    return code;
}

// Whether all of `text` is well-formed UTF-8.
constexpr bool isWellFormed(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = wellFormedLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// Appends the UTF-8 bytes of `ch`.
inline void append(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

} // namespace tsk::utf8
