#pragma once

#include "sjis/Sjis.h"
#include "text/TextEncoding.h"

#include <cstddef>
#include <string>
#include <string_view>

// Byte-level helpers the HTML conversion passes share. The text is in the
// document's encoding (CP932 unless given), so a code such as "\h" or "{\" only
// counts where it begins a character: the second byte of a CP932 double-byte
// character may look like '\', '{', '}' or a letter. In UTF-8 no byte of a
// multi-byte character is ASCII.
namespace tsk::exporttext {

inline constexpr std::string_view kLineEnd = "\r\n";

inline bool isTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Length of the character at `offset`. A lead byte counts as a pair only with
// a real trail byte after it, so a stray lead byte never swallows a line end,
// a tab or a markup character.
inline std::size_t charLength(std::string_view text, std::size_t offset,
                              TextEncoding encoding = {}) {
    if (encoding.isUtf8())
        return encoding.nextCharOffset(text, offset) - offset;
    if (offset + 1 >= text.size() || !sjis::isLeadByte(static_cast<unsigned char>(text[offset])))
        return 1;
    return isTrailByte(static_cast<unsigned char>(text[offset + 1])) ? 2 : 1;
}

// First occurrence of `code` at or after `from` (a character boundary) that
// begins a character; npos when there is none.
inline std::size_t findCode(std::string_view text, std::string_view code, std::size_t from = 0,
                            TextEncoding encoding = {}) {
    // A byte that cannot be a trail byte always begins a character.
    const auto first = static_cast<unsigned char>(code.front());
    if (encoding.isUtf8() ? first < 0x80 : !isTrailByte(first))
        return text.find(code, from);
    for (std::size_t at = from; at < text.size(); at += charLength(text, at, encoding)) {
        if (text[at] == code.front() && text.substr(at, code.size()) == code)
            return at;
    }
    return std::string_view::npos;
}

// Every occurrence of `code` that begins a character, replaced.
inline std::string replaceCodes(std::string_view text, std::string_view code,
                                std::string_view replacement, TextEncoding encoding = {}) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t done = 0;
    for (std::size_t at = findCode(text, code, 0, encoding); at != std::string_view::npos;
         at = findCode(text, code, done, encoding)) {
        out.append(text.substr(done, at - done)).append(replacement);
        done = at + code.size();
    }
    out.append(text.substr(done));
    return out;
}

// Start of the line end at or after `from`, or the text's size when the text
// ends first. CR never occurs inside a character, so a plain search is exact.
inline std::size_t lineEndFrom(std::string_view text, std::size_t from) {
    std::size_t at = text.find(kLineEnd, from);
    return at == std::string_view::npos ? text.size() : at;
}

} // namespace tsk::exporttext
