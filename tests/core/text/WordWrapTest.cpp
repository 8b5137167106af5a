/*
 * Checks where a text control breaks its text into display rows while word wrap is on, and which
 * text stays on top when the layout changes. Each table case sets a width and a text, then
 * compares the rows, cut out of the control's text by their start offsets, with the expected
 * bytes. The toggle tests switch wrapping or resize a control that already holds text, and expect
 * row count, row starts and first visible row to follow.
 */
#include "support/FixedTextMetrics.h"
#include "text/TextControl.h"

#include <gtest/gtest.h>

namespace {

// The bytes of every display line, line ends included, so that a break shows.
std::vector<std::string> rowsOf(const tsk::TextControl& control) {
    std::vector<std::string> rows;
    for (int line = 0; line < control.GetLineCount(); ++line) {
        // Offsets count bytes, so a double-byte character adds two. Each row reaches to the start
        // of the next one and the last to the text length, so a byte lost at a break would show up
        // in the comparison.
        int start = control.LineIndex(line);
        int next = line + 1 < control.GetLineCount() ? control.LineIndex(line + 1)
                                                     : control.GetWindowTextLength();
        rows.push_back(control.Text().substr(static_cast<std::size_t>(start),
                                             static_cast<std::size_t>(next - start)));
    }
    return rows;
}

} // namespace

struct WrapCase {
    // Becomes part of the generated test name, so it must be unique and made of letters and digits
    // without blanks.
    const char* name;
    int width;
    // Double-byte characters are written as their Shift_JIS bytes. In \x95\x5c the second byte
    // equals a backslash, so a break must be decided on whole characters, not on single bytes.
    std::string text;
    // Line ends and hanging blanks belong to the row they finish: at width 10, ten letters and a
    // blank give one row of 11 bytes.
    std::vector<std::string> rows;
};

class WordWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(WordWrap, BreaksRows) {
    const WrapCase& c = GetParam();
    tsk::test::FixedTextMetrics metrics;
    tsk::TextControl control(metrics);
    control.SetClientSize(c.width, 20);
    control.SetWordWrap(true);
    ASSERT_TRUE(control.SetWindowText(c.text));
    EXPECT_EQ(rowsOf(control), c.rows);
}

// Widths are in columns: one per half-width character, two per full-width.
const WrapCase kWrapCases[] = {
    {"AfterLastBlankThatFits", 10, "aaaa bbbb cccc", {"aaaa bbbb ", "cccc"}},
    {"AfterEarlierBlank", 10, "ab cdefghijkl", {"ab ", "cdefghijkl"}},
    {"ForcedWithoutBlank", 10, "aaaaaaaaaaaa", {"aaaaaaaaaa", "aa"}},
    {"OverflowingBlankHangs", 10, "aaaaaaaaaa bb", {"aaaaaaaaaa ", "bb"}},
    {"DoubleByteNeverSplit", 10, "aaaaaaaaa\x82\xa0", {"aaaaaaaaa", "\x82\xa0"}},
    {"TrailBackslashStaysWithLead",
     10,
     "aaaaaaaa\x95\x5c\x95\x5c",
     {"aaaaaaaa\x95\x5c", "\x95\x5c"}},
    {"CrLfStaysWithFullLine", 10, "aaaaaaaaaa\r\nbb", {"aaaaaaaaaa\r\n", "bb"}},
    {"AtLeastOneCharacterPerRow", 1, "\x82\xa0\x82\xa2", {"\x82\xa0", "\x82\xa2"}},
    {"TabReachesNextStop", 10, "a\tb", {"a\tb"}},
    {"TabPastEdgeHangs", 10, "abcdefgh\tx", {"abcdefgh\t", "x"}},
    {"HalfWidthKanaIsNarrow",
     10,
     "\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba\xbb",
     {"\xb1\xb2\xb3\xb4\xb5\xb6\xb7\xb8\xb9\xba", "\xbb"}},
    {"EachLineWrapsAlone", 4, "abcdef\r\nxy\r\n", {"abcd", "ef\r\n", "xy\r\n", ""}},
    {"LoneLineFeedEndsLine", 10, "ab\ncd", {"ab\n", "cd"}},
    {"LoneCarriageReturnIsACharacter", 3, "ab\rcd", {"ab\r", "cd"}},
    {"StrayLeadByteBeforeLineEnd", 10, "a\x82\r\nb", {"a\x82\r\n", "b"}},
    {"EmptyText", 10, "", {""}},
};

INSTANTIATE_TEST_SUITE_P(Rules, WordWrap, testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WordWrapToggle, OffGivesLogicalLinesAndKeepsTopText) {
    tsk::test::FixedTextMetrics metrics;
    tsk::TextControl control(metrics);
    control.SetClientSize(4, 2);
    control.SetWindowText("abcdefgh\r\nij\r\nkl");
    control.SetWordWrap(true);
    // At width 4 the rows are "abcd", "efgh", "ij" and "kl".
    EXPECT_EQ(control.GetLineCount(), 4);
    control.LineScroll(0, 2); // top row "ij"
    control.SetWordWrap(false);
    EXPECT_EQ(control.GetLineCount(), 3);
    EXPECT_EQ(control.GetFirstVisibleLine(), 1);
    control.SetWordWrap(true);
    EXPECT_EQ(control.GetFirstVisibleLine(), 2);
}

TEST(WordWrapToggle, ResizeRewrapsAndKeepsTopText) {
    tsk::test::FixedTextMetrics metrics;
    tsk::TextControl control(metrics);
    control.SetClientSize(4, 2);
    control.SetWordWrap(true);
    control.SetWindowText("abcdefgh\r\nij");
    control.LineScroll(0, 2);
    control.SetClientSize(20, 2);
    EXPECT_EQ(control.GetLineCount(), 2);
    EXPECT_EQ(control.GetFirstVisibleLine(), 1);
    // Eight letters plus CR and LF put the start of "ij" at byte 10.
    EXPECT_EQ(control.LineIndex(1), 10);
}

// A control not yet given a width (a window still being built) keeps each
// line whole, edits included, and wraps once it is given one.
TEST(WordWrapToggle, NoWidthYetKeepsLinesWholeUntilSized) {
    tsk::test::FixedTextMetrics metrics;
    tsk::TextControl control(metrics);
    control.SetWordWrap(true);
    control.SetWindowText("abcdefgh\r\nij");
    EXPECT_EQ(rowsOf(control), (std::vector<std::string>{"abcdefgh\r\n", "ij"}));
    // Offset 12 is the end of the text, 10 bytes for the first line and 2 for "ij", so the
    // replacement is appended.
    control.SetSel(12, 12);
    control.ReplaceSel("klmnop");
    EXPECT_EQ(rowsOf(control), (std::vector<std::string>{"abcdefgh\r\n", "ijklmnop"}));
    control.SetClientSize(4, 2);
    EXPECT_EQ(rowsOf(control), (std::vector<std::string>{"abcd", "efgh\r\n", "ijkl", "mnop"}));
    // Taking the width away again undoes the wrapping, so the four rows fall back to the two
    // logical lines.
    control.SetClientSize(0, 0);
    EXPECT_EQ(control.GetLineCount(), 2);
}
