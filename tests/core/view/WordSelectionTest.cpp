/*
 * Checks how a double click picks a word and how a line number in a log leads to that line in
 * another pane. DoubleClickRange widens the caret to a range, by rules that depend on the file
 * kind and the encoding. For the jump, LogJumpApplies decides whether it takes place,
 * ReadLineNumber gets the number from text, LogJumpRange turns a number into a range, and
 * JumpToLogLine selects the line and scrolls to it. Offsets count bytes, not characters.
 */
#include "view/WordSelection.h"

#include "support/FixedTextMetrics.h"
#include "text/TextControl.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

struct Case {
    const char* text;
    int caret;
    bool programOrTeX;
    const char* selected;
};

// The start is included and the end is not, so equal offsets give an empty string.
std::string selectedText(std::string_view text, WordSelection::Range range) {
    return std::string(text.substr(static_cast<std::size_t>(range.start),
                                   static_cast<std::size_t>(range.end - range.start)));
}

TEST(WordSelectionTest, DoubleClick) {
    // The flag changes the delimiters: with it a=b+c; gives b+c, since = and ; split but + does
    // not, and without it the whole text is one word. A caret right behind a word still selects
    // it.
    const Case cases[] = {
        // A TeX command keeps its backslash; a plain file stops at it.
        {"\\section{Intro}", 3, true, "\\section"},
        {"\\section{Intro}", 3, false, "section{Intro}"},
        {"see \\section", 8, true, "\\section"},
        {"x\\foo\\section", 9, true, "\\section"},
        {"text \\section{Intro}", 3, false, "text"},
        {"a=b+c;", 2, true, "b+c"},
        {"a=b+c;", 2, false, "a=b+c;"},
        // Lines end at line feeds; the line end itself is not selected.
        {"one two\r\nthree four\r\n", 11, false, "three"},
        {"one two\r\nthree four\r\n", 17, false, "four"},
        {"one two\r\nthree four\r\n", 5, true, "two"},
        {"word", 0, false, "word"},
        {"word", 4, false, "word"},
        {"", 0, false, ""},
        // Full-width punctuation and space delimit: 「あい」、う and あ　い.
        {"\x81\x75\x82\xa0\x82\xa2\x81\x76\x81\x41\x82\xa4", 4, false, "\x82\xa0\x82\xa2"},
        {"\x82\xa0\x81\x40\x82\xa2", 4, false, "\x82\xa2"},
        // 表 (0x95 0x5C) carries a backslash byte that is no backslash.
        {"a\x95\x5c"
         "b c",
         1, false,
         "a\x95\x5c"
         "b"},
        {"a\x95\x5c"
         "b c",
         3, true,
         "a\x95\x5c"
         "b"},
        // The caret between CR and LF counts as the line end.
        {"ab\r\ncd", 3, false, "ab"},
    };
    for (const Case& c : cases) {
        const auto range = WordSelection::DoubleClickRange(c.text, c.caret, c.programOrTeX);
        EXPECT_EQ(selectedText(c.text, range), c.selected) << c.text << " @" << c.caret;
    }
}

TEST(WordSelectionTest, FileKinds) {
    // Extensions match in all lower or all upper case, and .c and .hpp are not in the set.
    for (const char* ext : {".cpp", ".h", ".CPP", ".H", ".tex", ".TEX"})
        EXPECT_TRUE(WordSelection::IsProgramOrTeX(ext)) << ext;
    for (const char* ext : {".txt", ".Tex", ".hpp", ".c", "", ".log"})
        EXPECT_FALSE(WordSelection::IsProgramOrTeX(ext)) << ext;
}

TEST(WordSelectionTest, ReadLineNumber) {
    struct NumberCase {
        const char* text;
        int number;
    };
    // Leading blanks and a sign directly before the digits are accepted, and reading stops at the
    // first other character. Text that does not begin with a number gives 0, and a number too
    // large becomes the largest int.
    const NumberCase cases[] = {
        {"12", 12},    {"  12", 12},
        {"\t+7x", 7},  {"-3", -3},
        {"12abc", 12}, {"l.12", 0},
        {"", 0},       {"  ", 0},
        {"abc", 0},    {"0", 0},
        {"007", 7},    {"- 5", 0},
        {"3 4", 3},    {"99999999999", 2147483647},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(WordSelection::ReadLineNumber(c.text), c.number) << c.text;
}

TEST(WordSelectionTest, LogJumpSelectsTheLineCountedFromOne) {
    const std::string text = "one\r\ntwo\r\nthree";
    struct JumpCase {
        int line;
        WordSelection::Range range;
    };
    // A negative number is treated like one beyond the text.
    const JumpCase cases[] = {
        {1, {0, 5}},   // "one\r\n"
        {2, {5, 10}},  // "two\r\n"
        {3, {10, 10}}, // the last line has no next line start
        {4, {15, 15}}, // beyond the text: its end
        {-2, {15, 15}},
    };
    for (const JumpCase& c : cases)
        EXPECT_EQ(WordSelection::LogJumpRange(text, c.line), c.range) << c.line;
}

TEST(WordSelectionTest, LogJumpToLineTwelve) {
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    const auto range = WordSelection::LogJumpRange(text, 12);
    EXPECT_EQ(selectedText(text, range), "line 12\r\n");
}

TEST(WordSelectionTest, LogJumpOnlyFromAReadOnlyPaneOfANonTeXDocument) {
    // A TeX extension in either place refuses the jump. The last four checks each flip one of the
    // four flags, and each flip alone is enough to refuse it.
    EXPECT_TRUE(WordSelection::LogJumpApplies(".log", ".log", true, false, true, false));
    EXPECT_TRUE(WordSelection::LogJumpApplies(".txt", "", true, false, true, false));
    EXPECT_FALSE(WordSelection::LogJumpApplies(".tex", ".log", true, false, true, false));
    EXPECT_FALSE(WordSelection::LogJumpApplies(".log", ".TEX", true, false, true, false));
    EXPECT_FALSE(WordSelection::LogJumpApplies(".log", ".log", false, false, true, false));
    EXPECT_FALSE(WordSelection::LogJumpApplies(".log", ".log", true, true, true, false));
    EXPECT_FALSE(WordSelection::LogJumpApplies(".log", ".log", true, false, false, false));
    EXPECT_FALSE(WordSelection::LogJumpApplies(".log", ".log", true, false, true, true));
}

TEST(WordSelectionTest, JumpToLogLineSelectsAndShowsContext) {
    test::FixedTextMetrics metrics;
    TextControl other(metrics);
    other.SetClientSize(20, 5);
    std::string text;
    for (int i = 1; i <= 30; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    other.SetWindowText(text);

    WordSelection::JumpToLogLine(other, 12);
    EXPECT_EQ(other.GetSelText(), "line 12\r\n");
    // Scrolled into view the selection's end (row 12) is the last row; two
    // more rows show below it.
    EXPECT_EQ(other.GetFirstVisibleLine(), 10);

    // The view still starts at row 10 after the first jump, so this one has to scroll up.
    WordSelection::JumpToLogLine(other, 3);
    EXPECT_EQ(other.GetSelText(), "line 3\r\n");
    // Scrolled up to row 3, the selection's end, then two rows more.
    EXPECT_EQ(other.GetFirstVisibleLine(), 1);

    const TextSelection before = other.GetSel();
    WordSelection::JumpToLogLine(other, 0);
    EXPECT_EQ(other.GetSel(), before);
}

TEST(WordSelectionTest, JapanesePunctuationEndsAWordInBothEncodings) {
    // "漢字、かな" with the caret in "かな": the word is "かな".
    const std::u8string_view utf8Text = u8"漢字、かな";
    struct EncodedCase {
        TextEncoding encoding;
        std::string text;
        int kanaStart;
    };
    const std::vector<EncodedCase> cases{
        {TextEncoding::ShiftJis(), "\x8a\xbf\x8e\x9a\x81\x41\x82\xa9\x82\xc8", 6},
        {TextEncoding::Utf8(), std::string(utf8Text.begin(), utf8Text.end()), 9}};
    for (const EncodedCase& c : cases) {
        // Two bytes past the start is between か and な in Shift_JIS, but inside the three bytes of
        // か in UTF-8. Both must give the whole word.
        WordSelection::Range range =
            WordSelection::DoubleClickRange(c.text, c.kanaStart + 2, false, c.encoding);
        EXPECT_EQ(range.start, c.kanaStart) << c.encoding.name();
        EXPECT_EQ(range.end, int(c.text.size())) << c.encoding.name();
    }
}

} // namespace
} // namespace tsk
