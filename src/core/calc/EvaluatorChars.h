#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tsk::evaluator {

// Shift-JIS aware searching for the expression evaluator. A lead byte forms a
// character with the byte after it only when that byte is a valid trail byte
// (0x40-0x7E, 0x80-0xFC); otherwise it stands alone. So ASCII bytes below 0x40
// (digits, operators other than '^', parentheses, '=', white space) always
// stand for themselves, while '^', 'x', 'm' and the like may be the second
// half of a double-byte character and must not be mistaken for operators.

// "万" (ten thousand) in CP932.
inline constexpr std::string_view kMan = "\x96\x9c";

// Length in bytes (1 or 2) of the character that starts at `offset`.
std::size_t CharLength(std::string_view text, std::size_t offset);

// Offset of the first occurrence of `needle` at or after `from` that starts on
// a character boundary; `from` must be one. npos when there is none.
std::size_t FindText(std::string_view text, std::string_view needle, std::size_t from = 0);

bool ContainsText(std::string_view text, std::string_view needle);

// Whether the last character(s) of `text` are `needle`.
bool EndsWithText(std::string_view text, std::string_view needle);

// Every occurrence of `needle` (on character boundaries, left to right,
// non-overlapping) replaced by `replacement`.
std::string ReplaceText(std::string_view text, std::string_view needle,
                        std::string_view replacement);

// `text` without any byte equal to one of `bytes` (all below 0x40).
std::string RemoveBytes(std::string_view text, std::string_view bytes);

// The sign and leading digits of `text` after white space, read as a whole
// number ("1.5" gives 1, "-3x" gives -3, "x" gives 0); a double so that long
// digit strings cannot overflow.
double ReadLeadingInteger(std::string_view text);

} // namespace tsk::evaluator
