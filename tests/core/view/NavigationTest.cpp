/*
 * Drives the caret movements of Navigation on a real TextControl, with metrics in which a column
 * is one pixel wide and a row ten high, so that expected positions can be counted by hand. A test
 * fills the control through show, sets the caret through caretAt, runs a movement and reads back
 * the caret offset and, for paging, the first visible row. The column tests call pressDown first,
 * since KeepCaretColumn corrects a caret that has already moved.
 */
#include "view/Navigation.h"

#include "support/FixedTextMetrics.h"
#include "text/TextControl.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

// Columns of one pixel per byte as in FixedTextMetrics, but rows tall enough
// that "caret y + 2" stays on the caret's row.
class TallRowMetrics : public test::FixedTextMetrics {
public:
    static constexpr int kRowHeight = 10;
    int lineHeight() const override { return kRowHeight; }
};

class NavigationTest : public ::testing::Test {
protected:
    void show(const std::string& text, int columns, int rows, bool wrap) {
        control.SetClientSize(columns, rows * TallRowMetrics::kRowHeight);
        control.SetWordWrap(wrap);
        control.SetWindowText(text);
    }
    void caretAt(int offset) { control.SetSel(offset, offset); }
    int caret() const { return control.GetSel().start; }
    // What the control itself does with Down: the row below at the caret's x.
    void pressDown() {
        TextRect rect = control.GetCaretRect();
        caretAt(control.CharFromPos(rect.left, rect.top + TallRowMetrics::kRowHeight).offset);
    }

    // Must stay above control, which is constructed from it: members are initialized in the order
    // of their declaration.
    TallRowMetrics metrics;
    TextControl control{metrics};
};

std::string numberedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "L" + std::to_string(i) + "\r\n";
    return text + "end";
}

TEST_F(NavigationTest, PageDownMovesByAPage) {
    show(numberedLines(10), 20, 3, false); // 11 rows, 3 visible
    // From row 1 a page of three rows leads to row 4, and the view moves by the same three rows.
    caretAt(control.LineIndex(1));
    Navigation::PageDown(control);
    EXPECT_EQ(caret(), control.LineIndex(4));
    EXPECT_EQ(control.GetFirstVisibleLine(), 3);
}

TEST_F(NavigationTest, PageDownWithLessThanAPageLeftGoesToTheEnd) {
    show(numberedLines(10), 20, 3, false);
    caretAt(control.LineIndex(7)); // rows 8, 9 and 10 below: n - w = 4 = r + 1
    Navigation::PageDown(control);
    EXPECT_EQ(caret(), control.LineIndex(10));
    // Offset 33 has two rows below it, less than a page: the caret goes to the end of the text at
    // 43, not to the start of row 10, and rows 8 to 10 show.
    caretAt(control.LineIndex(8) + 1);
    Navigation::PageDown(control);
    EXPECT_EQ(caret(), control.GetWindowTextLength());
    EXPECT_EQ(control.GetFirstVisibleLine() + 2, control.GetLineCount() - 1);
}

TEST_F(NavigationTest, PageUp) {
    show(numberedLines(10), 20, 3, false);
    control.LineScroll(0, 5);
    caretAt(control.LineIndex(6) + 1);
    Navigation::PageUp(control);
    EXPECT_EQ(caret(), control.LineIndex(3));
    EXPECT_EQ(control.GetFirstVisibleLine(), 2);
    caretAt(control.LineIndex(2) + 1);
    Navigation::PageUp(control);
    EXPECT_EQ(caret(), 0);
    EXPECT_EQ(control.GetFirstVisibleLine(), 0);
}

TEST_F(NavigationTest, LineEndOfAWrappedRowStaysOnIt) {
    show("abcdefghij\r\nxy", 5, 5, true); // rows "abcde" "fghij" "xy"
    ASSERT_EQ(control.LineIndex(1), 5);
    // Offset 5 already belongs to the second row, so the first row's end is 4, before its last
    // character. The second row ends at a real line break, which lets the caret go to 10.
    caretAt(1);
    Navigation::ToLineEnd(control);
    EXPECT_EQ(caret(), 4);
    caretAt(6);
    Navigation::ToLineEnd(control);
    EXPECT_EQ(caret(), 10);
    caretAt(12);
    Navigation::ToLineEnd(control);
    EXPECT_EQ(caret(), 14);
}

TEST_F(NavigationTest, LineEndOfAWrappedRowKeepsADoubleByteCharacterWhole) {
    show("\x82\xa0\x82\xa2\x82\xa4", 5, 5, true); // rows "あい" "う"
    ASSERT_EQ(control.LineIndex(1), 4);
    caretAt(0);
    // Offset 4 starts the next row and 3 would split い, so the caret stops before it at 2.
    Navigation::ToLineEnd(control);
    EXPECT_EQ(caret(), 2);
}

TEST_F(NavigationTest, LineHeadHeadAndEnd) {
    show("abcdefghij\r\nxy", 5, 5, true);
    caretAt(8);
    Navigation::ToLineHead(control);
    EXPECT_EQ(caret(), 5);
    Navigation::ToEnd(control);
    EXPECT_EQ(caret(), 14);
    Navigation::ToHead(control);
    EXPECT_EQ(caret(), 0);
}

TEST_F(NavigationTest, CaretKeepsItsColumnAcrossAShortLine) {
    const std::string longLine(40, 'x');
    show(longLine + "\r\n0123456789\r\n" + longLine, 80, 10, false);
    const int shortStart = control.LineIndex(1);
    const int lastStart = control.LineIndex(2);
    caretAt(30);
    const int rememberedX = control.GetCaretRect().left;

    pressDown();
    Navigation::KeepCaretColumn(control, rememberedX);
    EXPECT_EQ(caret(), shortStart + 9); // before the short line's last character

    // Down now starts from column 9. The x remembered before the first move is what brings column
    // 30 back.
    pressDown();
    Navigation::KeepCaretColumn(control, rememberedX);
    EXPECT_EQ(caret(), lastStart + 30);
}

TEST_F(NavigationTest, CaretColumnOnAnEmptyLineStaysAtItsStart) {
    show("abcdef\r\n\r\nabcdef", 80, 10, false);
    caretAt(4);
    const int rememberedX = control.GetCaretRect().left;
    pressDown();
    Navigation::KeepCaretColumn(control, rememberedX);
    EXPECT_EQ(caret(), 8);
    pressDown();
    Navigation::KeepCaretColumn(control, rememberedX);
    EXPECT_EQ(caret(), 14);
}

} // namespace
} // namespace tsk
