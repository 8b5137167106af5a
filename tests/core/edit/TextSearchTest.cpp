/*
 * Checks textsearch::find, equalsIgnoringCase and replaceAll on Shift_JIS and UTF-8 text, with the
 * stress on matches that would cut a multi-byte character in two. Most searches are table rows fed
 * to three parameterized suites: the first gives byte offsets, the second gives character offsets
 * that are turned into bytes for each encoding, and the third searches UTF-8 text for broken
 * pieces of characters. Plain tests cover equality and replacing, where the number of replacements
 * is checked along with the text.
 */
#include "edit/TextSearch.h"

#include "support/BothEncodings.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tsk {
namespace {

// "ア" is 83 41 and "ャ" is 83 6C: their trail bytes are ASCII letters.
const std::string kKatakanaA = "\x83\x41";
// A double-byte character whose trail byte 9F is no ASCII letter, for rows where case folding must
// play no part.
const std::string kKanji = "\x88\x9f";

// Both selections are byte ranges that leave out their end, so the first "abc" in "abc abc" is {0,
// 3}. Equal ends in `from` mean a caret, and an empty `expected` means that nothing may be found.
struct FindCase {
    const char* name;
    std::string text;
    std::string pattern;
    Selection from;
    bool forward;
    bool matchCase;
    std::optional<Selection> expected;
};

class FindTest : public ::testing::TestWithParam<FindCase> {};

// No encoding is passed, so these rows run on the default of find, which has to read 83 41 as one
// character for the katakana rows to hold.
TEST_P(FindTest, FindsTheExpectedMatch) {
    const FindCase& c = GetParam();
    EXPECT_EQ(textsearch::find(c.text, c.pattern, c.from, c.forward, c.matchCase), c.expected);
}

// A selected match is stepped over by one character, not by its whole length: from {0, 2} in "aaa"
// the next "aa" is {1, 3}. A selection that is not itself a match is searched from its start, so
// {0, 4} in "xabc" gives {1, 4}. Backward from {8, 11} the answer lies before byte 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindTest,
    ::testing::Values(
        FindCase{"ForwardFromCaret", "abc abc", "abc", {1, 1}, true, true, Selection{4, 7}},
        FindCase{"ForwardAtCaret", "abc abc", "abc", {0, 0}, true, true, Selection{0, 3}},
        FindCase{
            "ForwardStepsOverASelectedMatch", "aaa", "aa", {0, 2}, true, true, Selection{1, 3}},
        FindCase{"ForwardSearchesInsideOtherSelection",
                 "xabc",
                 "abc",
                 {0, 4},
                 true,
                 true,
                 Selection{1, 4}},
        FindCase{"ForwardDoesNotWrap", "abc abc", "abc", {5, 5}, true, true, std::nullopt},
        FindCase{
            "BackwardBeforeSelection", "abc abc abc", "abc", {8, 11}, false, true, Selection{4, 7}},
        FindCase{"BackwardDoesNotWrap", "abc abc", "abc", {0, 3}, false, true, std::nullopt},
        FindCase{"CaselessFindsOtherCase", "xx ABC", "abc", {0, 0}, true, false, Selection{3, 6}},
        FindCase{
            "CaseSensitiveSkipsOtherCase", "ABC abc", "abc", {0, 0}, true, true, Selection{4, 7}},
        FindCase{"PairAcrossCharacterBoundaryForward",
                 kKatakanaA + kKatakanaA,
                 "\x41\x83",
                 {0, 0},
                 true,
                 true,
                 std::nullopt},
        FindCase{"PairAcrossCharacterBoundaryBackward",
                 kKatakanaA + kKatakanaA,
                 "\x41\x83",
                 {4, 4},
                 false,
                 false,
                 std::nullopt},
        FindCase{
            "TrailByteIsNotALetter", kKatakanaA + "A", "A", {0, 0}, true, false, Selection{2, 3}},
        FindCase{
            "TrailBytesAreNotFolded", "\x83\x61", kKatakanaA, {0, 0}, true, false, std::nullopt},
        FindCase{
            "DoubleByteMatch", "a" + kKanji + kKanji, kKanji, {2, 2}, true, true, Selection{3, 5}},
        FindCase{
            "HalfMatchOfCharacterIsNoMatch", kKatakanaA, "\x83", {0, 0}, true, true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// 41 and 61 are "A" and "a" alone, but as trail bytes after 83 they belong to two different
// characters and must be compared exactly. A shorter text is not equal to a longer one that begins
// with it.
TEST(TextSearch, CaselessEqualityFoldsAsciiLettersOnly) {
    EXPECT_TRUE(textsearch::equalsIgnoringCase("abc", "ABC"));
    EXPECT_FALSE(textsearch::equalsIgnoringCase(kKatakanaA, "\x83\x61"));
    EXPECT_FALSE(textsearch::equalsIgnoringCase("abc", "abcd"));
}

// In "aaaaa" the matches begin at 0 and 2 and the last "a" is left over, hence "bba" and 2. The
// count is set anew by each call and not added up: the second call gives 2 again and the third 0.
TEST(TextSearch, ReplaceAllIsCaseSensitiveLeftToRightAndNonOverlapping) {
    std::size_t count = 0;
    EXPECT_EQ(textsearch::replaceAll("aaaaa", "aa", "b", &count), "bba");
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(textsearch::replaceAll("abc ABC abc", "abc", "x", &count), "x ABC x");
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(textsearch::replaceAll(kKatakanaA + kKatakanaA, "\x41\x83", "!", &count),
              kKatakanaA + kKatakanaA);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(textsearch::replaceAll("a" + kKanji + "a", kKanji, "\r\n"), "a\r\na");
}

// The same searches on Shift_JIS and UTF-8 bytes; offsets are in characters.
// Rows whose texts Shift_JIS cannot hold run on UTF-8 only.
struct CharFindCase {
    const char* name;
    const char* text;
    const char* pattern;
    std::size_t fromStart;
    std::size_t fromEnd;
    bool forward;
    bool matchCase;
    // Start and end in characters, the end left out, as in Selection.
    std::optional<std::pair<std::size_t, std::size_t>> expected;
};

using CharFind = test::InEncoding<CharFindCase>;

class FindInEncodingTest : public ::testing::TestWithParam<CharFind> {};

TEST_P(FindInEncodingTest, FindsTheExpectedCharacters) {
    const auto& [c, encoding] = GetParam();
    // One character index is a different byte offset in each encoding. In "漢字a漢字" the characters 3
    // to 5 are bytes 5 to 9 in Shift_JIS and 7 to 13 in UTF-8.
    auto offset = [&](std::size_t index) { return test::byteOffsetOf(encoding, c.text, index); };
    std::optional<Selection> expected;
    if (c.expected)
        expected = Selection{offset(c.expected->first), offset(c.expected->second)};
    EXPECT_EQ(textsearch::find(
                  test::inEncoding(encoding, c.text), test::inEncoding(encoding, c.pattern),
                  {offset(c.fromStart), offset(c.fromEnd)}, c.forward, c.matchCase, encoding),
              expected);
}

// A combining mark counts as a character of its own, so "e" alone matches {3, 4} in front of one
// and "e" with its mark matches {3, 5}. Only ASCII letters are folded; full-width and accented
// letters have to match exactly. "𠮷" is one character here although it takes four bytes.
const std::vector<CharFindCase> kCharFindCases = {
    {"KanjiForward", "漢字a漢字", "漢字", 1, 1, true, true, std::pair{3u, 5u}},
    {"KanjiBackward", "漢字a漢字", "漢字", 5, 5, false, true, std::pair{3u, 5u}},
    {"SelectedMatchSteppedOver", "ああああ", "ああ", 0, 2, true, true, std::pair{1u, 3u}},
    {"CaselessAsciiNextToKana", "xアbcアBC", "アBC", 1, 1, true, false, std::pair{1u, 4u}},
    {"CaseSensitiveSkipsOtherCase", "アbcアBC", "アBC", 0, 0, true, true, std::pair{3u, 6u}},
    {"FullWidthLettersAreNotFolded", "ＡＢ", "ａｂ", 0, 0, true, false, std::nullopt},
    {"CircledDigitAndVariantKanji", "①髙①髙", "①髙", 1, 1, true, true, std::pair{2u, 4u}},
    {"AccentedLetterIsNotFolded", "Éé", "é", 0, 0, true, false, std::pair{1u, 2u}},
    {"AccentedCapitalIsNotFoldedEither", "É", "é", 0, 0, true, false, std::nullopt},
    {"FourByteCharacterForward", "a𠮷野家の𠮷", "𠮷", 2, 2, true, true, std::pair{5u, 6u}},
    {"EmojiBackward", "😀a😀b", "😀", 4, 4, false, true, std::pair{2u, 3u}},
    {"CombiningMarkWithItsBase", "cafe\u0301 cafe", "e\u0301", 0, 0, true, true, std::pair{3u, 5u}},
    {"BaseLetterBeforeACombiningMark", "cafe\u0301", "e", 0, 0, true, true, std::pair{3u, 4u}},
    {"HalfWidthKatakana", "ｶﾀｶﾅ", "ｶﾅ", 0, 0, true, true, std::pair{2u, 4u}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FindInEncodingTest,
                         ::testing::ValuesIn(test::inEveryEncodingThatHolds(
                             kCharFindCases,
                             [](const CharFindCase& c) {
                                 // The pattern is listed beside the text because a row can run in
                                 // Shift_JIS only if both can be written in it.
                                 return std::vector<std::string_view>{c.text, c.pattern};
                             })),
                         test::caseName<CharFindCase>);

// Byte patterns that are no whole characters of UTF-8 text: a match may not
// begin or end inside a character.
struct Utf8BytesCase {
    const char* name;
    std::string text;
    std::string pattern;
    std::optional<Selection> expected;
};

class FindUtf8BytesTest : public ::testing::TestWithParam<Utf8BytesCase> {};

TEST_P(FindUtf8BytesTest, MatchesWholeCharactersOnly) {
    const Utf8BytesCase& c = GetParam();
    EXPECT_EQ(textsearch::find(c.text, c.pattern, {}, true, true, TextEncoding::Utf8()),
              c.expected);
    // "!" occurs in none of the texts, so the result differs from the text exactly when something
    // was replaced. This holds replaceAll to the same character boundaries as find.
    EXPECT_EQ(textsearch::replaceAll(c.text, c.pattern, "!", nullptr, TextEncoding::Utf8()) !=
                  c.text,
              c.expected.has_value());
}

// A byte that belongs to no character counts as one by itself and can be found. Its literal is
// split because "\x81b" would take the b as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindUtf8BytesTest,
    ::testing::Values(
        // "あ" is E3 81 82; "い" is E3 81 84.
        Utf8BytesCase{"TailOfACharacter", "あい", "\x81\x82", std::nullopt},
        Utf8BytesCase{"HeadOfACharacter", "あい", "\xE3\x81", std::nullopt},
        Utf8BytesCase{"AcrossTwoCharacters", "あい", "\x82\xE3\x81", std::nullopt},
        Utf8BytesCase{"MiddleOfAFourByteCharacter", "𠮷", "\xA0\xAE", std::nullopt},
        Utf8BytesCase{"StrayByteStandsAlone",
                      "a\x81"
                      "b",
                      "\x81", Selection{1, 2}},
        Utf8BytesCase{"WholeCharacter", "あい", "い", Selection{3, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextSearch, CaselessEqualityAndReplaceAllInUtf8) {
    const TextEncoding utf8 = TextEncoding::Utf8();
    EXPECT_TRUE(textsearch::equalsIgnoringCase("𠮷abc", "𠮷ABC", utf8));
    // The two letters differ in their second byte, A9 against 89, and folding must leave bytes
    // outside ASCII alone.
    EXPECT_FALSE(textsearch::equalsIgnoringCase("é", "É", utf8));
    std::size_t count = 0;
    EXPECT_EQ(textsearch::replaceAll("😀a😀", "😀", "①", &count, utf8), "①a①");
    EXPECT_EQ(count, 2u);
}

} // namespace
} // namespace tsk
