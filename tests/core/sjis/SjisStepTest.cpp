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
