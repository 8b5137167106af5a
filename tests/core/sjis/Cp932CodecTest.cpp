/*
 * Pins down the conversion between CP932 bytes and UTF-16 or UTF-8 text, both for single codes and
 * for whole strings. Known samples fix individual mappings, a sweep over the code space checks
 * that decoding and encoding agree, and iconv serves as an independent reference for the two-byte
 * table. Other tests cover bad input and the offsets that tie bytes to characters. The tests share
 * the one codec instance and only read from it.
 */
#include "sjis/Cp932Codec.h"

#include "sjis/Sjis.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <map>

using tsk::Cp932Codec;

namespace {

const Cp932Codec& codec() {
    return Cp932Codec::instance();
}

// Builds the bytes of a code, high byte first: 0x82A0 gives 82 A0, while 0x41 gives the single
// byte 41.
std::string code(int value) {
    std::string bytes;
    if (value >= 0x100)
        bytes += static_cast<char>(value >> 8);
    bytes += static_cast<char>(value & 0xFF);
    return bytes;
}

// Every CP932 code with the character it decodes to.
std::map<int, char16_t> allCharacters() {
    std::map<int, char16_t> characters;
    for (int byte = 0; byte < 0x100; ++byte)
        if (codec().decodeSingle(static_cast<unsigned char>(byte)) != Cp932Codec::kReplacement)
            characters[byte] = codec().decodeSingle(static_cast<unsigned char>(byte));
    // The loops also run over pairs that are not valid codes; these decode to kReplacement and
    // stay out of the map. Keys are the two bytes joined, so 82 and A0 become 0x82A0.
    for (int lead = 0x81; lead <= 0xFC; ++lead)
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            char16_t ch = codec().decodePair(static_cast<unsigned char>(lead),
                                             static_cast<unsigned char>(trail));
            if (ch != Cp932Codec::kReplacement)
                characters[lead << 8 | trail] = ch;
        }
    return characters;
}

} // namespace

TEST(Cp932Codec, DecodesKnownCharacters) {
    struct Case {
        // A std::string and not a char pointer, so that the NUL case can hold one zero byte.
        std::string bytes;
        char16_t expected;
    };
    const Case cases[] = {
        {"\x5c", u'\\'},
        {"~", u'~'},
        {"\x82\xa0", u'あ'},
        {"\x95\x5c", u'表'},
        {"\x81\x5f", u'＼'},
        {"\x81\x60", u'～'},
        {"\xa1", u'｡'},
        {"\xdf", u'ﾟ'},
        {"\x87\x40", u'①'},
        {"\xfa\x5c", u'纊'},
        {"\xed\x40", u'纊'},
        {"\xf0\x40", u'\uE000'},
        {std::string(1, '\0'), 0},
        {"\x81\x40", u'　'},
    };
    for (const Case& c : cases) {
        tsk::DecodedText decoded = codec().decode(c.bytes);
        // Stops the test before text[0] is read from an empty result.
        ASSERT_EQ(decoded.text.size(), 1u) << c.bytes;
        EXPECT_EQ(decoded.text[0], c.expected) << c.bytes;
    }
}

TEST(Cp932Codec, EveryCodeRoundTripsOrBecomesItsPreferredTwin) {
    std::map<char16_t, std::vector<int>> codesOf;
    auto characters = allCharacters();
    for (const auto& [value, ch] : characters)
        codesOf[ch].push_back(value);
    // The 191 single bytes are 128 ASCII codes and 63 half-width katakana codes, A1 to DF.
    EXPECT_EQ(characters.size(), 191u + 9604u);

    for (const auto& [value, ch] : characters) {
        auto encoded = codec().encodeChar(ch);
        ASSERT_TRUE(encoded) << std::hex << value;
        // Only a character with a single code must return to the same bytes. ED 40 and FA 5C both
        // decode to 纊, which encodes to FA 5C, so for ED 40 only the character can be compared.
        if (codesOf[ch].size() == 1) {
            EXPECT_EQ(*encoded, code(value)) << std::hex << value;
        } else {
            // A duplicate comes back as one fixed code of the same character.
            EXPECT_EQ(codec().decodeText(*encoded), std::u16string(1, ch)) << std::hex << value;
        }
    }
    // The twins Windows writes.
    EXPECT_EQ(*codec().encodeChar(u'∵'), "\x81\xe6");
    EXPECT_EQ(*codec().encodeChar(u'￢'), "\x81\xca");
    EXPECT_EQ(*codec().encodeChar(u'纊'), "\xfa\x5c");
}

TEST(Cp932Codec, WholeTextRoundTrips) {
    // Holds a trail byte 5C that must not be taken for a backslash. Codes with a preferred twin,
    // such as ED 40, would not survive this byte comparison.
    std::string text = "\\section{\x95\x5c\x8e\xa6}\r\n\x82\xa0\x82\xa2 \xb1\xb2 ~\t\x87\x40";
    tsk::EncodedText encoded = codec().encode(codec().decodeText(text));
    EXPECT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.bytes, text);
}

TEST(Cp932Codec, InvalidBytesDecodeToOneReplacementPerByte) {
    // 0x80, a lead byte before LF, an unassigned pair, a lead byte at the end.
    std::string bytes = "a\x80\x82\n\x85\x40z\x82";
    tsk::DecodedText decoded = codec().decode(bytes);
    // The unassigned pair 85 40 yields two replacements, so its 40 does not turn into '@', whereas
    // the LF after the stray 82 is kept.
    EXPECT_EQ(decoded.text, u"a\uFFFD\uFFFD\n\uFFFD\uFFFDz\uFFFD");
    // Eight characters have nine offsets; the last is the end of the input.
    std::vector<std::size_t> offsets = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(decoded.byteOffsets, offsets);
}

TEST(Cp932Codec, MapsBytesToCharacterIndices) {
    // The literal is split because the b would otherwise be read as part of the hex escape.
    std::string bytes = "a\x82\xa0\x95\x5c"
                        "b";
    tsk::DecodedText decoded = codec().decode(bytes);
    EXPECT_EQ(decoded.text, u"aあ表b");
    EXPECT_EQ(decoded.charIndexOfByte(0), 0u);
    EXPECT_EQ(decoded.charIndexOfByte(1), 1u);
    // Byte 2 is the trail byte of あ and maps to the same index as its lead byte. Byte 6, the end,
    // maps to 4, one past the last character.
    EXPECT_EQ(decoded.charIndexOfByte(2), 1u);
    EXPECT_EQ(decoded.charIndexOfByte(4), 2u);
    EXPECT_EQ(decoded.charIndexOfByte(5), 3u);
    EXPECT_EQ(decoded.charIndexOfByte(6), 4u);
    EXPECT_EQ(decoded.byteOffsets[3], 5u);
}

TEST(Cp932Codec, ReportsCharactersCp932CannotHold) {
    std::u16string text = u"a\u00a5b\u00e9\U0001F600\uFFFDあ";
    tsk::EncodedText encoded = codec().encode(text);
    // Indices count UTF-16 units. The emoji fills units 4 and 5 but is reported once, at 4, which
    // puts U+FFFD at 6. Reported characters leave no bytes behind.
    std::vector<std::size_t> expected = {1, 3, 4, 6};
    EXPECT_EQ(encoded.unmappable, expected);
    EXPECT_EQ(encoded.bytes, "ab\x82\xa0");
    EXPECT_FALSE(codec().encodeChar(u'\u00a5'));
    EXPECT_FALSE(codec().encodeChar(u'\u203e'));
    EXPECT_FALSE(codec().encodeChar(u'\xDC00'));
}

TEST(Cp932Codec, AcceptsTwoByteVariantsOfTheSameJisCharacter) {
    // This works one way only: 81 60 decodes to ～, so a WAVE DASH does not come back as itself.
    EXPECT_EQ(*codec().encodeChar(u'\u301c'), "\x81\x60"); // WAVE DASH
    EXPECT_EQ(*codec().encodeChar(u'\u2212'), "\x81\x7c"); // MINUS SIGN
}

TEST(Cp932Codec, ConvertsUtf8) {
    EXPECT_EQ(codec().toUtf8("\x95\x5c\x8e\xa6\x80"), "表示\xEF\xBF\xBD");
    tsk::EncodedText encoded = codec().fromUtf8("表示 é\xff!");
    EXPECT_EQ(encoded.bytes, "\x95\x5c\x8e\xa6 !");
    // Here the positions are byte offsets in the UTF-8 input: two kanji of three bytes and a blank
    // put é at 7, and its two bytes put the invalid FF at 9.
    std::vector<std::size_t> expected = {7, 9};
    EXPECT_EQ(encoded.unmappable, expected);
}

TEST(Cp932Codec, TablesAgreeWithIconvPairByPair) {
    iconv_t decoder = iconv_open("UTF-16LE", "CP932");
    ASSERT_NE(decoder, reinterpret_cast<iconv_t>(-1));
    int checked = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!tsk::sjis::isLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            char16_t out[4] = {};
            char* inPtr = in;
            char* outPtr = reinterpret_cast<char*>(out);
            std::size_t inLeft = 2;
            std::size_t outLeft = sizeof out;
            // Returns the converter to its initial state, so that a pair that failed before cannot
            // affect this one.
            iconv(decoder, nullptr, nullptr, nullptr, nullptr);
            // A pair counts as decoded only if both bytes were consumed and exactly one UTF-16
            // unit was written. Two units would mean iconv read the bytes as separate characters.
            bool ok = iconv(decoder, &inPtr, &inLeft, &outPtr, &outLeft) !=
                          static_cast<std::size_t>(-1) &&
                      inLeft == 0 && outLeft == sizeof out - 2;
            char16_t expected = ok ? out[0] : Cp932Codec::kReplacement;
            if (!tsk::sjis::isTrailByte(static_cast<unsigned char>(trail)))
                expected = Cp932Codec::kReplacement;
            ASSERT_EQ(codec().decodePair(static_cast<unsigned char>(lead),
                                         static_cast<unsigned char>(trail)),
                      expected)
                << std::hex << lead << trail;
            ++checked;
        }
    }
    iconv_close(decoder);
    // Guards against a pass with hardly any comparisons, as would happen if isLeadByte rejected
    // too much.
    EXPECT_GT(checked, 10000);
}
