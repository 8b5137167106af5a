#include "view/Overwrite.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

TEST(OverwriteTest, BytesUnderTheCaret) {
    // "aあ\r\nb" with あ = 0x82 0xA0; 表 = 0x95 0x5C has a backslash trail byte.
    const std::string text = "a\x82\xa0\r\nb\x95\x5c\x82";
    struct Case {
        int caret;
        int bytes;
    };
    const Case cases[] = {
        {0, 1}, // a
        {1, 2}, // a double-byte character goes whole
        {3, 0}, // the line end stays
        {4, 0}, // even between CR and LF
        {5, 1}, // b
        {6, 2}, // 表
        {8, 1}, // a stray lead byte at the end stands alone
        {9, 0}, // the end of the text
        {-1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Overwrite::BytesToOverwrite(text, c.caret), c.bytes) << c.caret;
}

TEST(OverwriteTest, StrayLeadByteBeforeALineEndKeepsTheLineEnd) {
    EXPECT_EQ(Overwrite::BytesToOverwrite("x\x82\r\ny", 1), 1);
}

TEST(OverwriteTest, CommitRemovesAsManyBytesAsWereInserted) {
    // "あい" (4 bytes) committed at offset 2 over "abcdefg".
    const std::string text = "xy\x82\xa0\x82\xa2"
                             "abcdefg\r\nnext";
    auto range = Overwrite::CommitOverwriteRange(text, 6, 2);
    ASSERT_TRUE(range);
    EXPECT_EQ(*range, (Overwrite::Range{6, 10}));
}

TEST(OverwriteTest, CommitStopsAtTheLineEnd) {
    const std::string text = "\x82\xa0\x82\xa2\x82\xa4"
                             "ab\r\nnext";
    auto range = Overwrite::CommitOverwriteRange(text, 6, 0);
    ASSERT_TRUE(range);
    EXPECT_EQ(*range, (Overwrite::Range{6, 8}));
}

TEST(OverwriteTest, CommitOnTheLastLineStopsAtTheTextEnd) {
    const std::string text = "\x82\xa0\x82\xa2"
                             "a";
    auto range = Overwrite::CommitOverwriteRange(text, 4, 0);
    ASSERT_TRUE(range);
    EXPECT_EQ(*range, (Overwrite::Range{4, 5}));
}

TEST(OverwriteTest, CommitKeepsADoubleByteCharacterWhole) {
    // Two bytes inserted, followed by "a" and "う": the second byte to remove
    // is the lead byte of う, so う goes whole.
    const std::string text = "\x82\xa0"
                             "a\x82\xa4"
                             "b\r\n";
    auto range = Overwrite::CommitOverwriteRange(text, 2, 0);
    ASSERT_TRUE(range);
    EXPECT_EQ(*range, (Overwrite::Range{2, 5}));
}

TEST(OverwriteTest, NoCommitRemoval) {
    const std::string text = "ab\r\ncd";
    EXPECT_FALSE(Overwrite::CommitOverwriteRange(text, 2, 0)); // at the CR
    EXPECT_FALSE(Overwrite::CommitOverwriteRange(text, 4, 2)); // after the LF
    EXPECT_FALSE(Overwrite::CommitOverwriteRange(text, 6, 4)); // end of the text
    EXPECT_FALSE(Overwrite::CommitOverwriteRange(text, 1, 1)); // nothing inserted
    EXPECT_FALSE(Overwrite::CommitOverwriteRange(text, 1, 3)); // base after the caret
}

TEST(OverwriteTest, CommitTakesAsManyColumnsAsItInsertedInBothEncodings) {
    // "あ" committed before "abう\r\n": its two columns take "ab"; one more
    // column would split う, which then goes whole.
    auto utf8 = [](std::u8string_view text) { return std::string(text.begin(), text.end()); };
    struct EncodedCase {
        TextEncoding encoding;
        std::string text;
        int caret;
        Overwrite::Range twoColumns;
    };
    const std::vector<EncodedCase> cases{{TextEncoding::ShiftJis(),
                                          "\x82\xa0"
                                          "ab\x82\xa4\r\n",
                                          2,
                                          {2, 4}},
                                         {TextEncoding::Utf8(), utf8(u8"あabう\r\n"), 3, {3, 5}}};
    for (const EncodedCase& c : cases) {
        EXPECT_EQ(Overwrite::CommitOverwriteRange(c.text, c.caret, 0, c.encoding), c.twoColumns)
            << c.encoding.name();
        const std::string wider =
            c.text.substr(0, std::size_t(c.caret)) + "a" + c.text.substr(std::size_t(c.caret) + 2);
        // "あ" before "aう": a column of a, then all of う.
        EXPECT_EQ(Overwrite::CommitOverwriteRange(wider, c.caret, 0, c.encoding),
                  (Overwrite::Range{c.caret, int(wider.size()) - 2}))
            << c.encoding.name();
    }
}

} // namespace
} // namespace tsk
