#include "text/TextEncoding.h"

namespace tsk {

namespace {

constexpr char32_t kReplacement = Cp932Codec::kReplacement;

void appendUnits(std::u16string& out, char32_t ch) {
    if (ch < 0x10000) {
        out += static_cast<char16_t>(ch);
        return;
    }
    ch -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (ch >> 10));
    out += static_cast<char16_t>(0xDC00 + (ch & 0x3FF));
}

void appendUtf8(std::string& out, char32_t ch) {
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

bool isSurrogate(char32_t ch) {
    return ch >= 0xD800 && ch <= 0xDFFF;
}

// The code point beginning at unit `at`, and how many units it takes; a lone
// surrogate comes back as itself, one unit.
std::pair<char32_t, std::size_t> codePointAt(std::u16string_view text, std::size_t at) {
    const char16_t first = text[at];
    if (first >= 0xD800 && first <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
        text[at + 1] <= 0xDFFF)
        return {0x10000 + ((char32_t(first) - 0xD800) << 10) + (text[at + 1] - 0xDC00), 2};
    return {first, 1};
}

DecodedText decodeUtf8(std::string_view bytes) {
    DecodedText decoded;
    decoded.text.reserve(bytes.size());
    decoded.byteOffsets.reserve(bytes.size() + 1);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8::wellFormedLength(bytes, at);
        const char32_t ch = length == 0 ? kReplacement : utf8::decode(bytes, at, length);
        const std::size_t unitsBefore = decoded.text.size();
        appendUnits(decoded.text, ch);
        for (std::size_t unit = unitsBefore; unit < decoded.text.size(); ++unit)
            decoded.byteOffsets.push_back(at + unit - unitsBefore);
        at += length == 0 ? 1 : length;
    }
    decoded.byteOffsets.push_back(bytes.size());
    return decoded;
}

} // namespace

char32_t TextEncoding::charAt(std::string_view text, std::size_t offset, std::size_t next) const {
    const std::size_t length = next - offset;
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
    encoded.bytes.reserve(text.size() * 3);
    for (std::size_t at = 0; at < text.size();) {
        auto [ch, units] = codePointAt(text, at);
        if (isSurrogate(ch))
            encoded.unmappable.push_back(at);
        else
            appendUtf8(encoded.bytes, ch);
        at += units;
    }
    return encoded;
}

std::optional<std::string> TextEncoding::encodeChar(char32_t ch) const {
    if (isSurrogate(ch) || ch > 0x10FFFF)
        return std::nullopt;
    if (isUtf8()) {
        std::string bytes;
        appendUtf8(bytes, ch);
        return bytes;
    }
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
            appendUtf8(out, kReplacement);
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
        if (length == 0)
            encoded.unmappable.push_back(at);
        else
            encoded.bytes.append(utf8.substr(at, length));
        at += length == 0 ? 1 : length;
    }
    return encoded;
}

} // namespace tsk
