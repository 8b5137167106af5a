#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tsk {

// UTF-16 text decoded from CP932 bytes, with the byte offset of every unit.
struct DecodedText {
    std::u16string text;
    // byteOffsets[i] is where text[i] begins; one more entry holds the byte length.
    std::vector<std::size_t> byteOffsets;

    // Index of the unit that covers `byteOffset` (text.size() at or past the end).
    std::size_t charIndexOfByte(std::size_t byteOffset) const;
};

// CP932 bytes encoded from Unicode, with the characters CP932 cannot hold.
struct EncodedText {
    std::string bytes; // the encodable characters only
    // Positions in the input (UTF-16 units, or UTF-8 bytes for fromUtf8) of
    // every character that CP932 cannot hold.
    std::vector<std::size_t> unmappable;

    bool ok() const { return unmappable.empty(); }
};

// The CP932 (Windows-31J) character set as tables, built once from glibc's
// iconv. Every CP932 character is one UTF-16 unit.
//
// Decoding is total: a byte that does not begin a valid character, and each
// byte of a well-formed pair that CP932 leaves unassigned, becomes U+FFFD. The
// bytes themselves stay in the document; U+FFFD is only what is shown.
//
// Encoding: a character that several codes decode to (NEC row 13, NEC-selected
// and IBM extensions) gets the code iconv prefers, the one Windows writes, so
// such a duplicate comes back as its preferred twin. iconv's one-way mappings
// onto two-byte codes are accepted (U+301C WAVE DASH -> 0x8160 and the like,
// which input methods produce for the same JIS character). Its one-way
// mappings onto ASCII (U+00A5 YEN SIGN -> 0x5C, U+203E OVERLINE -> 0x7E) are
// refused: in TeX they would silently turn a yen sign into a backslash.
class Cp932Codec {
public:
    static constexpr char16_t kReplacement = u'\uFFFD';

    static const Cp932Codec& instance();

    // The unit of a one-byte character; kReplacement for lead bytes and bytes
    // that CP932 does not define (0x80, 0xA0, 0xFD-0xFF).
    char16_t decodeSingle(unsigned char byte) const { return singles_[byte]; }
    // The unit of a two-byte character; kReplacement when unassigned or when
    // the bytes are not a lead and a trail byte.
    char16_t decodePair(unsigned char lead, unsigned char trail) const;

    DecodedText decode(std::string_view bytes) const;
    std::u16string decodeText(std::string_view bytes) const;

    // The CP932 bytes of one character, or nothing when CP932 cannot hold it.
    std::optional<std::string> encodeChar(char16_t ch) const;
    EncodedText encode(std::u16string_view text) const;

    // UTF-8 helpers for messages and file names. Invalid UTF-8 counts as
    // unmappable; toUtf8 shows invalid CP932 as U+FFFD.
    std::string toUtf8(std::string_view cp932) const;
    EncodedText fromUtf8(std::string_view utf8) const;

    // Makes the encoding table now, so that a first encoding later costs no
    // more than any other. Safe from any thread.
    void prepareEncoding() const { codes(); }

private:
    Cp932Codec();
    void buildDecodeTables();
    // Per UTF-16 unit its code: a byte below 0x100, lead << 8 | trail above;
    // 0 = not encodable (U+0000 is handled apart). Made at the first
    // encoding: it costs more than the decoding tables, and reading and
    // showing a file need only those.
    const std::vector<std::uint16_t>& codes() const;
    std::vector<std::uint16_t> buildEncodeTable() const;
    static std::vector<std::uint16_t> encodeAllWithIconv();
    static int pairIndex(unsigned char lead, unsigned char trail);
    template <typename Sink>
    void decodeInto(std::string_view bytes, Sink&& sink) const;

    char16_t singles_[256];
    std::vector<char16_t> pairs_; // 60 lead bytes x 256 second bytes
};

} // namespace tsk
