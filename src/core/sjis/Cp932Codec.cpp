/*
 * Converts between CP932 bytes and UTF-16 or UTF-8 by table lookup, with iconv used just to fill
 * the tables. The constructor builds the decode tables; the encode table is built at the first
 * call of codes(), by inverting the decode tables and then applying iconv's preferences. The
 * decoding methods share decodeInto, which passes each unit and its byte offset to a sink. The
 * encoders look up each character and leave out what has no code. In the encode table 0 means "no
 * code", so each encoder treats NUL as a case of its own.
 */
#include "sjis/Cp932Codec.h"

#include "sjis/Sjis.h"
#include "sjis/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace tsk {

namespace {

// 31 lead bytes in the first range and 29 in the second.
constexpr int kLeadCount = 60; // 0x81-0x9F and 0xE0-0xFC

// One iconv conversion descriptor, reset before each use.
class Iconv {
public:
    // When this throws, the destructor does not run, so iconv_close is not called on the invalid
    // descriptor.
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert CP932");
    }
    ~Iconv() { iconv_close(cd_); }
    // A copy would close the same descriptor a second time.
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts all of `in`; returns the output length, or -1 on failure.
    int convert(const void* in, std::size_t inLength, void* out, std::size_t outCapacity) {
        // A call with null buffers resets the descriptor, so state left by a failed conversion
        // cannot reach this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(static_cast<const char*>(in));
        char* outPtr = static_cast<char*>(out);
        std::size_t inLeft = inLength;
        std::size_t outLeft = outCapacity;
        // Output that does not fit is a failure as well, because iconv then reports E2BIG.
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0)
            return -1;
        return static_cast<int>(outCapacity - outLeft);
    }

    // Converts all of `in`, skipping what cannot be converted (for a
    // descriptor opened with //IGNORE, which reports EILSEQ as it goes on).
    std::string convertAll(const void* in, std::size_t inLength) {
        // Twice the input is enough for both uses: one CP932 byte gives at most one 2-byte unit,
        // and one UTF-16 unit gives at most two CP932 bytes.
        std::string out(inLength * 2 + 16, '\0');
        char* inPtr = const_cast<char*>(static_cast<const char*>(in));
        char* outPtr = out.data();
        std::size_t inLeft = inLength;
        std::size_t outLeft = out.size();
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            std::size_t before = inLeft;
            if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1))
                break;
            // After EILSEQ the loop goes on only if some input was consumed; otherwise the same
            // call would repeat forever. Other errors end it with the output made so far.
            if (errno != EILSEQ || inLeft == before)
                break;
        }
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t cd_;
};

// The single unit iconv decodes `bytes` to, or the replacement.
char16_t decodeWithIconv(Iconv& decoder, const unsigned char* bytes, std::size_t length) {
    char16_t out[4];
    // The length is in bytes, so 2 means exactly one UTF-16 unit. The unit is read straight from
    // UTF-16LE bytes, which assumes a little-endian host.
    if (decoder.convert(bytes, length, out, sizeof out) != 2)
        return Cp932Codec::kReplacement;
    return out[0];
}

// Reads one UTF-8 sequence at `at`: its code point and length, or -1 as the
// code point when the sequence is invalid (then the length is 1).
std::pair<long, std::size_t> readUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(at);
    if (first < 0x80)
        return {first, 1};
    // A continuation byte (0x80-0xBF) gets length 0, as it cannot begin a sequence.
    std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
    if (length == 0 || first > 0xF4 || at + length > text.size())
        return {-1, 1};
    // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. For E3 81 82 the code grows from 3 to 0xC1 to 0x3042.
    long code = first & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {-1, 1};
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    // The smallest code each length may carry, indexed by length. It rejects overlong forms: C0 80
    // gives 0, which is below 0x80.
    static constexpr long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {-1, 1};
    return {code, length};
}

void appendCode(std::string& out, std::uint16_t code) {
    if (code >= 0x100)
        out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
}

// Slot of a pair in the table, 256 slots to a lead byte. 0x82 0xA0 gives 1 * 256 + 160 = 416, and
// 0xE0 takes index 31, right after 0x9F with 30. The lead must be a real lead byte: 0xA0 would
// give a negative index.
int pairSlot(unsigned char lead, unsigned char trail) {
    int leadIndex = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 31;
    return leadIndex * 256 + trail;
}

// Returns false before writing to `pairs`, so the fallback starts from an unchanged table.
bool decodeLeadInOneGo(Iconv& decoder, unsigned char lead, std::vector<char16_t>& pairs) {
    // Every pair of this lead byte followed by LF, in one conversion. An
    // unassigned pair leaves an empty line, or its second byte decoded alone
    // (ASCII or half-width katakana, which no pair decodes to). When the lines
    // do not come out one per pair, the caller decodes pair by pair.
    std::string in;
    // Kept in input order, so that line i of the output belongs to trails[i].
    std::vector<unsigned char> trails;
    for (int trail = 0x40; trail <= 0xFC; ++trail)
        if (sjis::isTrailByte(static_cast<unsigned char>(trail))) {
            trails.push_back(static_cast<unsigned char>(trail));
            in += static_cast<char>(lead);
            in += static_cast<char>(trail);
            in += '\n';
        }
    std::string out = decoder.convertAll(in.data(), in.size());
    std::u16string units(out.size() / 2, u'\0');
    std::memcpy(units.data(), out.data(), units.size() * 2);
    // The views point into `units`, which must stay alive and unchanged while they are used.
    std::vector<std::u16string_view> lines;
    for (std::size_t start = 0, end; (end = units.find(u'\n', start)) != std::u16string::npos;
         start = end + 1)
        lines.push_back(std::u16string_view(units).substr(start, end - start));
    if (lines.size() != trails.size())
        return false;
    for (std::size_t i = 0; i < trails.size(); ++i) {
        bool single = lines[i].size() == 1 && lines[i][0] >= 0x80 &&
                      !(lines[i][0] >= 0xFF61 && lines[i][0] <= 0xFF9F);
        pairs[static_cast<std::size_t>(pairSlot(lead, trails[i]))] =
            single ? lines[i][0] : Cp932Codec::kReplacement;
    }
    return true;
}

// The slower way, with one conversion per pair: a pair that fails becomes the replacement and
// cannot shift the results of the others.
void decodeLeadPairByPair(Iconv& decoder, unsigned char lead, std::vector<char16_t>& pairs) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
        unsigned char in[2] = {lead, static_cast<unsigned char>(trail)};
        if (sjis::isTrailByte(in[1]))
            pairs[static_cast<std::size_t>(pairSlot(lead, in[1]))] =
                decodeWithIconv(decoder, in, 2);
    }
}

} // namespace

// Maps a byte offset to the character that contains it. With offsets {0, 2, 3} for the bytes 82 A0
// 41, offset 1 finds the 2 at index 1 and gives character 0. The last element is the total length,
// so offset 3 or more gives the text's size.
std::size_t DecodedText::charIndexOfByte(std::size_t byteOffset) const {
    if (byteOffsets.empty() || byteOffset >= byteOffsets.back())
        return text.size();
    auto after = std::upper_bound(byteOffsets.begin(), byteOffsets.end(), byteOffset);
    return static_cast<std::size_t>(after - byteOffsets.begin()) - 1;
}

// The static is constructed at the first call, once even with several threads. If the constructor
// throws, the next call tries again.
const Cp932Codec& Cp932Codec::instance() {
    static const Cp932Codec codec;
    return codec;
}

// Slots start as the replacement, so pairs with an invalid trail byte, which the builders skip,
// decode to it.
Cp932Codec::Cp932Codec() : pairs_(kLeadCount * 256, kReplacement) {
    buildDecodeTables();
}

const std::vector<std::uint16_t>& Cp932Codec::codes() const {
    // The codec is one for the program, so one table serves it.
    static const std::vector<std::uint16_t> table = buildEncodeTable();
    return table;
}

int Cp932Codec::pairIndex(unsigned char lead, unsigned char trail) {
    return pairSlot(lead, trail);
}

char16_t Cp932Codec::decodePair(unsigned char lead, unsigned char trail) const {
    // Keeps the index in range for any byte: buildEncodeTable also passes 0xA0-0xDF as leads and
    // relies on this check.
    if (!sjis::isLeadByte(lead))
        return kReplacement;
    return pairs_[static_cast<std::size_t>(pairIndex(lead, trail))];
}

void Cp932Codec::buildDecodeTables() {
    Iconv decoder("UTF-16LE", "CP932");
    for (int byte = 0; byte < 256; ++byte) {
        unsigned char in[1] = {static_cast<unsigned char>(byte)};
        // A lead byte alone is no character, so its single entry is the replacement. decodeInto
        // uses that entry for a lead byte without a partner.
        singles_[byte] = sjis::isLeadByte(in[0]) ? kReplacement : decodeWithIconv(decoder, in, 1);
    }
    Iconv batchDecoder("UTF-16LE//IGNORE", "CP932");
    // The strict decoder is used for a lead byte only when its batch conversion returned false.
    for (int lead = 0x81; lead <= 0xFC; ++lead)
        if (sjis::isLeadByte(static_cast<unsigned char>(lead)) &&
            !decodeLeadInOneGo(batchDecoder, static_cast<unsigned char>(lead), pairs_))
            decodeLeadPairByPair(decoder, static_cast<unsigned char>(lead), pairs_);
}

std::vector<std::uint16_t> Cp932Codec::buildEncodeTable() const {
    std::vector<std::uint16_t> codes(0x10000, 0);
    // First the exact inverse of decoding, lowest code first, so that every
    // decoded character has a code even if iconv disagrees below.
    for (int byte = 0xFF; byte > 0; --byte)
        if (singles_[byte] != kReplacement)
            codes[singles_[byte]] = static_cast<std::uint16_t>(byte);
    // Running downwards lets the lowest code be written last and stay: if 0xED40 and 0xFA5C decode
    // alike, 0xED40 remains at this stage. A character that already has a single-byte code keeps
    // it.
    for (int lead = 0xFC; lead >= 0x81; --lead)
        for (int trail = 0xFC; trail >= 0x40; --trail) {
            char16_t ch =
                decodePair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
            bool singleByteCharacter = codes[ch] != 0 && codes[ch] < 0x100;
            if (ch != kReplacement && !singleByteCharacter)
                codes[ch] = static_cast<std::uint16_t>(lead << 8 | trail);
        }
    // Then iconv's own choice where it names a code of the same character
    // (duplicates), or a two-byte code for a character decoding never yields.
    std::vector<std::uint16_t> preferred = encodeAllWithIconv();
    for (int unit = 0x80; unit < 0x10000; ++unit) {
        char16_t ch = static_cast<char16_t>(unit);
        std::uint16_t code = preferred[ch];
        // Passes over units iconv cannot encode (0) and its single-byte choices, so the
        // single-byte codes come from the decode table alone.
        if (code < 0x100)
            continue;
        char16_t back = decodePair(static_cast<unsigned char>(code >> 8),
                                   static_cast<unsigned char>(code & 0xFF));
        bool sameCharacter = back == ch;
        // Fills a gap with a one-way code: the character can be encoded, but decoding gives back a
        // different one.
        bool twoByteVariant = codes[ch] == 0 && back != kReplacement;
        if (sameCharacter || twoByteVariant)
            codes[ch] = code;
    }
    return codes;
}

std::vector<std::uint16_t> Cp932Codec::encodeAllWithIconv() {
    // One conversion of every non-ASCII unit, each followed by LF; with
    // //IGNORE a unit iconv cannot encode leaves an empty line. No CP932 code
    // contains the byte 0x0A, so the lines stay aligned.
    std::u16string units;
    units.reserve(2 * 0x10000);
    for (int unit = 0x80; unit < 0x10000; ++unit) {
        // A surrogate alone is not valid UTF-16, so it cannot be converted as a line of its own.
        if (unit >= 0xD800 && unit <= 0xDFFF)
            continue;
        units += static_cast<char16_t>(unit);
        units += u'\n';
    }
    std::string out = Iconv("CP932//IGNORE", "UTF-16LE").convertAll(units.data(), units.size() * 2);
    std::vector<std::uint16_t> codes(0x10000, 0);
    std::size_t lineStart = 0;
    // Units come in pairs of character and LF, so units[i] is the character that belongs to the
    // current output line.
    for (std::size_t i = 0; i < units.size(); i += 2) {
        std::size_t lineEnd = out.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            break;
        std::size_t length = lineEnd - lineStart;
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(out[lineStart + k]); };
        // An empty line, or one longer than two bytes, leaves the code at 0.
        if (length == 1)
            codes[units[i]] = byte(0);
        else if (length == 2)
            codes[units[i]] = static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
        lineStart = lineEnd + 1;
    }
    return codes;
}

// Walks the bytes one character at a time and calls sink(unit, byte offset) in ascending order of
// offset. It emits at most one unit per byte, which is why the callers can reserve bytes.size()
// units.
template <typename Sink>
void Cp932Codec::decodeInto(std::string_view bytes, Sink&& sink) const {
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t next = sjis::nextCharOffset(bytes, at);
        auto first = static_cast<unsigned char>(bytes[at]);
        if (next - at == 1) {
            sink(singles_[first], at);
        } else {
            char16_t ch = decodePair(first, static_cast<unsigned char>(bytes[at + 1]));
            sink(ch, at);
            // An unassigned pair gives two replacements, one for each byte, so both bytes keep an
            // offset of their own.
            if (ch == kReplacement)
                sink(kReplacement, at + 1);
        }
        at = next;
    }
}

DecodedText Cp932Codec::decode(std::string_view bytes) const {
    DecodedText decoded;
    decoded.text.reserve(bytes.size());
    decoded.byteOffsets.reserve(bytes.size() + 1);
    decodeInto(bytes, [&](char16_t ch, std::size_t offset) {
        decoded.text += ch;
        decoded.byteOffsets.push_back(offset);
    });
    // The closing offset gives byteOffsets one element more than the text; charIndexOfByte depends
    // on it as the upper limit.
    decoded.byteOffsets.push_back(bytes.size());
    return decoded;
}

std::u16string Cp932Codec::decodeText(std::string_view bytes) const {
    std::u16string text;
    text.reserve(bytes.size());
    decodeInto(bytes, [&](char16_t ch, std::size_t) { text += ch; });
    return text;
}

// NUL is answered before the lookup, as its table value 0 would read as "no code".
std::optional<std::string> Cp932Codec::encodeChar(char16_t ch) const {
    if (ch == 0)
        return std::string(1, '\0');
    std::uint16_t code = codes()[ch];
    if (code == 0)
        return std::nullopt;
    std::string bytes;
    appendCode(bytes, code);
    return bytes;
}

EncodedText Cp932Codec::encode(std::u16string_view text) const {
    const std::vector<std::uint16_t>& table = codes();
    EncodedText encoded;
    encoded.bytes.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t ch = text[i];
        bool highSurrogate = ch >= 0xD800 && ch <= 0xDBFF;
        if (ch != 0 && table[ch] == 0) {
            // Records the index of the UTF-16 unit and writes nothing in its place, so the output
            // can be shorter than the text suggests.
            encoded.unmappable.push_back(i);
            // A character beyond the BMP is one character, reported once.
            if (highSurrogate && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF)
                ++i;
            continue;
        }
        appendCode(encoded.bytes, table[ch]);
    }
    return encoded;
}

std::string Cp932Codec::toUtf8(std::string_view cp932) const {
    std::string out;
    // Fits two-byte characters that become three UTF-8 bytes. Half-width katakana grow from one
    // byte to three, so the string may still have to grow.
    out.reserve(cp932.size() * 3 / 2);
    decodeInto(cp932, [&](char16_t ch, std::size_t) { utf8::append(out, ch); });
    return out;
}

// Here `unmappable` holds byte offsets into the UTF-8 input, whereas encode records unit indexes.
EncodedText Cp932Codec::fromUtf8(std::string_view utf8) const {
    const std::vector<std::uint16_t>& table = codes();
    EncodedText encoded;
    encoded.bytes.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        auto [code, length] = readUtf8(utf8, at);
        // The range tests must come before the lookup, because -1 or a code above 0xFFFF would
        // index outside the table. For code 0 the entry is 0 and a NUL byte is written.
        if (code < 0 || code > 0xFFFF || (code != 0 && table[code] == 0))
            encoded.unmappable.push_back(at);
        else
            appendCode(encoded.bytes, table[code]);
        // An invalid sequence has length 1, so reading resumes at the next byte and several bad
        // bytes in a row are each reported.
        at += length;
    }
    return encoded;
}

} // namespace tsk
