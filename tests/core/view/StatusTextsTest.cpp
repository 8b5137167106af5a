/*
 * Compares the status texts in Japanese and English, and the column count that goes with them. The
 * texts are compared whole, so spaces and punctuation matter too.
 */
#include "view/StatusTexts.h"

#include "text/TextEncoding.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

TEST(StatusTextsTest, CaretAtTheStart) {
    EXPECT_EQ(StatusTexts::Position(false, 0, 0, 0, 0), "1 行, 0 列 [ 0 文字]");
    EXPECT_EQ(StatusTexts::Position(true, 0, 0, 0, 0), " 1. 0. [ 0 char's]");
}

TEST(StatusTextsTest, JapaneseShowsSelectionStartEnglishTheCaretOffset) {
    // Row 4 counts from zero and shows as 5, while the column is shown as it is, 7.
    EXPECT_EQ(StatusTexts::Position(false, 4, 7, 120, 100), "5 行, 7 列 [ 100 文字]");
    EXPECT_EQ(StatusTexts::Position(true, 4, 7, 120, 100), " 5. 7. [ 120 char's]");
}

TEST(StatusTextsTest, ColumnCountsBytesInShiftJisAndWidthsInUtf8) {
    // "aあé𠮷" then the caret: a column each for a and é, two for あ and 𠮷.
    const std::u8string_view utf8 = u8"aあé𠮷x";
    const std::string utf8Text(utf8.begin(), utf8.end());
    // The ten bytes, 1 + 3 + 2 + 4, make 1 + 2 + 1 + 2 = 6 columns. In Shift_JIS the byte count 3
    // is already the column count.
    EXPECT_EQ(StatusTexts::Column(utf8Text, 0, 10, TextEncoding::Utf8()), 6);
    EXPECT_EQ(StatusTexts::Column(utf8Text, 1, 4, TextEncoding::Utf8()), 2);
    EXPECT_EQ(StatusTexts::Column("a\x82\xa0x", 0, 3, TextEncoding::ShiftJis()), 3);
}

TEST(StatusTextsTest, Sizes) {
    struct Case {
        int bytes;
        const char* english;
        const char* japanese;
    };
    // A KB is 1000 bytes and the decimal is cut off, not rounded: 1099 gives 1.0 and 1999 gives
    // 1.9.
    const Case cases[] = {
        {0, "0 byte", "0 バイト"},           {999, "999 byte", "999 バイト"},
        {1000, "1.0 KB", "1.0 KB"},          {1099, "1.0 KB", "1.0 KB"},
        {1100, "1.1 KB", "1.1 KB"},          {1999, "1.9 KB", "1.9 KB"},
        {1048575, "1048.5 KB", "1048.5 KB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusTexts::Size(true, c.bytes), c.english) << c.bytes;
        EXPECT_EQ(StatusTexts::Size(false, c.bytes), c.japanese) << c.bytes;
    }
}

TEST(StatusTextsTest, InsertMode) {
    EXPECT_EQ(StatusTexts::InsertMode(false, true), "挿入");
    EXPECT_EQ(StatusTexts::InsertMode(false, false), "上書");
    EXPECT_EQ(StatusTexts::InsertMode(true, true), " INS");
    EXPECT_EQ(StatusTexts::InsertMode(true, false), "OVR");
}

} // namespace
} // namespace tsk
