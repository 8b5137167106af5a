#pragma once

#include "text/TextEncoding.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tsk {

// Character-aware searching for the expression evaluator, in the document's
// encoding. In Shift-JIS a lead byte forms a character with the byte after it
// only when that byte is a valid trail byte (0x40-0x7E, 0x80-0xFC); otherwise
// it stands alone. So ASCII bytes below 0x40 (digits, operators other than
// '^', parentheses, '=', white space) always stand for themselves, while '^',
// 'x', 'm' and the like may be the second half of a double-byte character and
// must not be mistaken for operators. In UTF-8 no byte of a longer character
// is ASCII, but a search must still not start inside one.
class EvaluatorChars {
public:
    explicit EvaluatorChars(TextEncoding encoding = {}) : encoding_(encoding) {}

    TextEncoding encoding() const { return encoding_; }
    // "万" (ten thousand) in the encoding.
    std::string_view Man() const;

    // Length in bytes of the character that starts at `offset`.
    std::size_t CharLength(std::string_view text, std::size_t offset) const;

    // Offset of the first occurrence of `needle` at or after `from` that
    // starts on a character boundary; `from` must be one. npos when there is
    // none.
    std::size_t Find(std::string_view text, std::string_view needle, std::size_t from = 0) const;
    bool Contains(std::string_view text, std::string_view needle) const;
    // Whether the last character(s) of `text` are `needle`.
    bool EndsWith(std::string_view text, std::string_view needle) const;
    // Every occurrence of `needle` (on character boundaries, left to right,
    // non-overlapping) replaced by `replacement`.
    std::string Replace(std::string_view text, std::string_view needle,
                        std::string_view replacement) const;

private:
    TextEncoding encoding_;
};

namespace evaluator {

// `text` without any byte equal to one of `bytes` (all below 0x40).
std::string RemoveBytes(std::string_view text, std::string_view bytes);

// The sign and leading digits of `text` after white space, read as a whole
// number ("1.5" gives 1, "-3x" gives -3, "x" gives 0); a double so that long
// digit strings cannot overflow.
double ReadLeadingInteger(std::string_view text);

} // namespace evaluator

} // namespace tsk
