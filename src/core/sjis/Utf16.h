#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tsk::utf16 {

constexpr char16_t highSurrogate(char32_t ch) {
    return static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10));
}

constexpr char16_t lowSurrogate(char32_t ch) {
    return static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
}

// Appends `ch` as one unit, or as a surrogate pair above U+FFFF.
inline void append(std::u16string& out, char32_t ch) {
    if (ch < 0x10000) {
        out += static_cast<char16_t>(ch);
        return;
    }
    out += highSurrogate(ch);
    out += lowSurrogate(ch);
}

// The code point beginning at unit `at`, and how many units it takes; a lone
// surrogate comes back as itself, one unit.
constexpr std::pair<char32_t, std::size_t> codePointAt(std::u16string_view text, std::size_t at) {
    const char16_t first = text[at];
    if (first >= 0xD800 && first <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
        text[at + 1] <= 0xDFFF)
        return {0x10000 + ((char32_t(first) - 0xD800) << 10) + (text[at + 1] - 0xDC00), 2};
    return {first, 1};
}

} // namespace tsk::utf16
