/*
 * Converts document bytes to code points, UTF-16 and UTF-8 and back, choosing on each call between
 * the shared CP932 codec and the UTF-8 code here. The loops over UTF-8 input follow one pattern:
 * measure the well-formed sequence at the offset, take length 0 as one bad byte, and step by at
 * least one byte so that they end. Decoding puts U+FFFD in place of a bad byte, whereas the UTF-8
 * branches of encode and fromUtf8 leave out what they cannot take and record its position in
 * unmappable.
 */
#include "text/TextEncoding.h"

#include "sjis/Utf16.h"

namespace tsk {

namespace {

constexpr char32_t kReplacement = Cp932Codec::kReplacement;

bool isSurrogate(char32_t ch) {
    return ch >= 0xD800 && ch <= 0xDFFF;
}

DecodedText decodeUtf8(std::string_view bytes) {
    DecodedText decoded;
    decoded.text.reserve(bytes.size());
    // Holds one offset per UTF-16 unit plus a closing one. A sequence never gives more units than
    // it has bytes, so neither reserve is exceeded.
    decoded.byteOffsets.reserve(bytes.size() + 1);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8::wellFormedLength(bytes, at);
        const char32_t ch = length == 0 ? kReplacement : utf8::decode(bytes, at, length);
        const std::size_t unitsBefore = decoded.text.size();
        utf16::append(decoded.text, ch);
        // A four-byte sequence at offset 10 gives two units with offsets 10 and 11, so offsets
        // rise strictly even within a surrogate pair.
        for (std::size_t unit = unitsBefore; unit < decoded.text.size(); ++unit)
            decoded.byteOffsets.push_back(at + unit - unitsBefore);
        at += length == 0 ? 1 : length;
    }
    // The closing entry gives the position behind the last unit an offset too; empty input yields
    // a single 0.
    decoded.byteOffsets.push_back(bytes.size());
    return decoded;
}

} // namespace

char32_t TextEncoding::charAt(std::string_view text, std::size_t offset, std::size_t next) const {
    const std::size_t length = next - offset;
    // The range must be exactly one well-formed sequence. The length > 0 test is needed because a
    // bad byte also measures 0 and would match an empty range.
    if (isUtf8())
        return utf8::wellFormedLength(text, offset) == length && length > 0
                   ? utf8::decode(text, offset, length)
                   : kReplacement;
    const Cp932Codec& codec = Cp932Codec::instance();
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (length == 1)
        return codec.decodeSingle(lead);
    return codec.decodePair(lead, static_cast<unsigned char>(text[offset + 1]));
}

bool TextEncoding::isWide(char32_t ch) {
    // East Asian Wide and Fullwidth blocks; emoji as their presentation.
    static constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
        {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
        {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
        {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
        {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F5},   {0x26FA, 0x26FA},
        {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
        {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2757},   {0x2795, 0x2797},
        {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
        {0x2B55, 0x2B55},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
        {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18AFF}, {0x1B000, 0x1B16F},
        {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A},
        {0x1F200, 0x1F251}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F900, 0x1F9FF},
        {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};
    // The scan stops at the first range beginning above ch, so the table must stay sorted and free
    // of overlaps. U+3042 passes the range ending at 0x303E and is found in the next one.
    for (auto [first, last] : kWide) {
        if (ch < first)
            return false;
        if (ch <= last)
            return true;
    }
    return false;
}

int TextEncoding::columns(std::string_view text, std::size_t offset, std::size_t next) const {
    if (!isUtf8())
        return static_cast<int>(next - offset);
    // A bad byte comes back as U+FFFD, which lies in none of the ranges and so takes one column.
    return isWide(charAt(text, offset, next)) ? 2 : 1;
}

DecodedText TextEncoding::decode(std::string_view bytes) const {
    return isUtf8() ? decodeUtf8(bytes) : Cp932Codec::instance().decode(bytes);
}

std::u16string TextEncoding::decodeText(std::string_view bytes) const {
    return isUtf8() ? decodeUtf8(bytes).text : Cp932Codec::instance().decodeText(bytes);
}

EncodedText TextEncoding::encode(std::u16string_view text) const {
    if (!isUtf8())
        return Cp932Codec::instance().encode(text);
    EncodedText encoded;
    // One unit needs at most three bytes, and a surrogate pair needs four for its two units, so
    // this is always enough.
    encoded.bytes.reserve(text.size() * 3);
    for (std::size_t at = 0; at < text.size();) {
        auto [ch, units] = utf16::codePointAt(text, at);
        if (isSurrogate(ch))
            encoded.unmappable.push_back(at);
        else
            utf8::append(encoded.bytes, ch);
        at += units;
    }
    return encoded;
}

std::optional<std::string> TextEncoding::encodeChar(char32_t ch) const {
    if (isSurrogate(ch) || ch > 0x10FFFF)
        return std::nullopt;
    if (isUtf8()) {
        std::string bytes;
        utf8::append(bytes, ch);
        return bytes;
    }
    // The codec takes a single char16_t; without this test the cast would turn U+1F600 into U+F600
    // and look up another character.
    if (ch > 0xFFFF)
        return std::nullopt;
    return Cp932Codec::instance().encodeChar(static_cast<char16_t>(ch));
}

std::string TextEncoding::toUtf8(std::string_view bytes) const {
    if (!isUtf8())
        return Cp932Codec::instance().toUtf8(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8::wellFormedLength(bytes, at);
        if (length == 0)
            utf8::append(out, kReplacement);
        else
            out.append(bytes.substr(at, length));
        at += length == 0 ? 1 : length;
    }
    return out;
}

EncodedText TextEncoding::fromUtf8(std::string_view utf8) const {
    if (!isUtf8())
        return Cp932Codec::instance().fromUtf8(utf8);
    EncodedText encoded;
    encoded.bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = utf8::wellFormedLength(utf8, at);
        // Positions listed here are byte offsets, whereas encode lists UTF-16 indices. The bytes
        // 41 FF 42 give "AB" with 1 in unmappable.
        if (length == 0)
            encoded.unmappable.push_back(at);
        else
            encoded.bytes.append(utf8.substr(at, length));
        at += length == 0 ? 1 : length;
    }
    return encoded;
}

} // namespace tsk
