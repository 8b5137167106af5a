#pragma once

#include "sjis/Cp932Codec.h"
#include "sjis/Sjis.h"
#include "sjis/Utf8.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tsk {

// The character rules of a document's bytes: Shift_JIS (CP932, the editor's
// own form) or UTF-8 (a UTF-8 file edited as it is). A small value handed
// along with the text: the text control holds the one of its document, and
// everything that steps through characters, shows them or makes them from
// Unicode asks it.
//
// Bytes that do not form a character stand alone and show as U+FFFD, one per
// byte; they stay in the text as they are.
class TextEncoding {
public:
    enum class Kind : unsigned char { ShiftJis, Utf8 };

    constexpr TextEncoding() = default;
    constexpr explicit TextEncoding(Kind kind) : kind_(kind) {}
    static constexpr TextEncoding ShiftJis() { return TextEncoding(Kind::ShiftJis); }
    static constexpr TextEncoding Utf8() { return TextEncoding(Kind::Utf8); }

    constexpr Kind kind() const { return kind_; }
    constexpr bool isUtf8() const { return kind_ == Kind::Utf8; }
    constexpr bool operator==(const TextEncoding&) const = default;
    // "Shift_JIS" or "UTF-8".
    std::string_view name() const { return isUtf8() ? "UTF-8" : "Shift_JIS"; }

    // Character steps, as sjis:: and utf8:: define them.
    std::size_t nextCharOffset(std::string_view text, std::size_t offset) const {
        return isUtf8() ? utf8::nextCharOffset(text, offset) : sjis::nextCharOffset(text, offset);
    }
    std::size_t charStart(std::string_view text, std::size_t offset) const {
        return isUtf8() ? utf8::charStart(text, offset) : sjis::charStart(text, offset);
    }
    std::size_t previousCharOffset(std::string_view text, std::size_t offset) const {
        return isUtf8() ? utf8::previousCharOffset(text, offset)
                        : sjis::previousCharOffset(text, offset);
    }
    // Whether `byte` can only be part of a character of more than one byte,
    // never an ASCII character on its own.
    bool isMultiByte(unsigned char byte) const {
        return isUtf8() ? byte >= 0x80 : sjis::isLeadByte(byte);
    }

    // The code point of the character [offset, next), as nextCharOffset
    // delimits it; U+FFFD when those bytes are not a character.
    char32_t charAt(std::string_view text, std::size_t offset, std::size_t next) const;

    // Columns the character [offset, next) takes in a fixed-pitch layout:
    // its bytes in Shift_JIS; in UTF-8 2 for East Asian Wide and Fullwidth
    // characters and 1 for any other.
    int columns(std::string_view text, std::size_t offset, std::size_t next) const;
    static bool isWide(char32_t ch);

    // Unicode forms of the bytes (a character above U+FFFF becomes two units;
    // the second one is given the byte after the character's first).
    DecodedText decode(std::string_view bytes) const;
    std::u16string decodeText(std::string_view bytes) const;
    // The bytes of Unicode text; for Shift_JIS, what CP932 cannot hold is
    // left out and listed. A lone surrogate is never encodable.
    EncodedText encode(std::u16string_view text) const;
    std::optional<std::string> encodeChar(char32_t ch) const;
    // UTF-8 for messages, file names and the clipboard, and back.
    std::string toUtf8(std::string_view bytes) const;
    EncodedText fromUtf8(std::string_view utf8) const;

private:
    Kind kind_ = Kind::ShiftJis;
};

} // namespace tsk
