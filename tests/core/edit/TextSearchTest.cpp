#include "edit/TextSearch.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tsk {
namespace {

// "ア" is 83 41 and "ャ" is 83 6C: their trail bytes are ASCII letters.
const std::string kKatakanaA = "\x83\x41";
const std::string kKanji = "\x88\x9f";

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

TEST_P(FindTest, FindsTheExpectedMatch) {
    const FindCase& c = GetParam();
    EXPECT_EQ(textsearch::find(c.text, c.pattern, c.from, c.forward, c.matchCase), c.expected);
}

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

TEST(TextSearch, CaselessEqualityFoldsAsciiLettersOnly) {
    EXPECT_TRUE(textsearch::equalsIgnoringCase("abc", "ABC"));
    EXPECT_FALSE(textsearch::equalsIgnoringCase(kKatakanaA, "\x83\x61"));
    EXPECT_FALSE(textsearch::equalsIgnoringCase("abc", "abcd"));
}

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

} // namespace
} // namespace tsk
