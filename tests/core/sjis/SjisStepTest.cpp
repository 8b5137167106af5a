#include "sjis/Sjis.h"

#include <gtest/gtest.h>

using namespace tsk::sjis;

TEST(SjisStep, StepsOverDoubleByteCharacters) {
    // "a" + "あ" (82 A0) + "\x5c-trail" 表 (95 5C) + "b"
    std::string_view text("a\x82\xa0\x95\x5c"
                          "b");
    EXPECT_EQ(nextCharOffset(text, 0), 1u);
    EXPECT_EQ(nextCharOffset(text, 1), 3u);
    EXPECT_EQ(nextCharOffset(text, 3), 5u);
    EXPECT_EQ(previousCharOffset(text, 6), 5u);
    EXPECT_EQ(previousCharOffset(text, 5), 3u);
    EXPECT_EQ(previousCharOffset(text, 3), 1u);
    EXPECT_EQ(previousCharOffset(text, 1), 0u);
}

TEST(SjisStep, LeadByteWithoutTrailStandsAlone) {
    // A stray lead byte before CR LF must not swallow the CR.
    std::string_view text("\x82\r\n\x82");
    EXPECT_EQ(nextCharOffset(text, 0), 1u);
    EXPECT_EQ(nextCharOffset(text, 3), 4u);
    EXPECT_EQ(previousCharOffset(text, 1), 0u);
    EXPECT_EQ(previousCharOffset(text, 2), 1u);
}

TEST(SjisStep, SnapsToTheStartOfTheCharacter) {
    // "表" 95 5C, then kanji whose trail bytes are lead-range bytes:
    // "漢" 8A BF, "字" 8E 9A, then "x".
    std::string_view text("\x95\x5c\x8a\xbf\x8e\x9a"
                          "x");
    const std::size_t expected[] = {0, 0, 2, 2, 4, 4, 6, 7};
    for (std::size_t offset = 0; offset <= text.size(); ++offset)
        EXPECT_EQ(charStart(text, offset), expected[offset]) << offset;
    EXPECT_EQ(previousCharOffset(text, 6), 4u);
    EXPECT_EQ(previousCharOffset(text, 4), 2u);
}
