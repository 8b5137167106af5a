/*
 * Pins down what TextControl answers to selection, line, position, scroll and limit calls, using a
 * small fixed text and metrics with round pixel sizes so that expected values can be worked out by
 * hand. The fixture loads the text first and then starts recording notifications, so each test
 * sees just the changes it makes itself. Offsets are bytes, not characters, and many tests aim at
 * places where the two differ: two-byte kanji, line ends and bytes that form no character. The
 * tests after the fixture's own build their controls themselves, since they need another text or
 * other listeners.
 */
#include "text/TextControl.h"

#include "support/FixedTextMetrics.h"

#include <algorithm>
#include <gtest/gtest.h>

using tsk::TextChange;
using tsk::TextControl;
using tsk::TextPoint;
using tsk::TextSelection;

namespace {

// 8 pixels per half-width character, 16 per full-width one, rows 16 high.
class PixelMetrics : public tsk::TextMetrics {
public:
    int charWidth(char16_t ch) const override {
        // U+FF61 to U+FF9F are the half-width katakana forms, so they take 8 pixels like ASCII.
        // The condition as a whole decides between 8 and 16.
        return ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F) ? 8 : 16;
    }
    int lineHeight() const override { return 16; }
    int averageCharWidth() const override { return 8; }
};

// "ab\r\n" + "あ表c\r\n" + "\r\n" + "xyz": logical lines at 0, 4, 11, 13.
const std::string kText = "ab\r\n\x82\xa0\x95\x5c"
                          "c\r\n\r\nxyz";

// Byte offsets the tests rely on: あ at 4, 表 at 6, c at 8, its line end at 9, the empty line at 11
// and xyz at 13, with the text ending at 16.
class TextControlTest : public testing::Test {
protected:
    TextControlTest() : control(metrics) {
        // Room for 50 half-width characters and ten rows, so the text fits unless a test shrinks
        // the window.
        control.SetClientSize(400, 160);
        control.SetWindowText(kText);
        // Registered after the text is set, so the list is empty when a test begins.
        control.AddChangeListener([this](const TextChange& change) { changes.push_back(change); });
    }
    PixelMetrics metrics;
    TextControl control;
    std::vector<TextChange> changes;
};

} // namespace

TEST_F(TextControlTest, SelectionKeepsAnchorAndActiveEnd) {
    // The first argument is the anchor and the second the active end. GetSel returns them in
    // ascending order, so the direction shows only through AnchorOffset and ActiveOffset.
    control.SetSel(9, 2);
    EXPECT_EQ(control.GetSel(), (TextSelection{2, 9}));
    EXPECT_EQ(control.AnchorOffset(), 9);
    EXPECT_EQ(control.ActiveOffset(), 2);
    // The anchor stays at 9 while the active end jumps across it from 2 to 13.
    control.ExtendSel(13);
    EXPECT_EQ(control.GetSel(), (TextSelection{9, 13}));
    control.SetSel(-1, 0); // deselect at the active end
    EXPECT_EQ(control.GetSel(), (TextSelection{13, 13}));
    control.SetSel(0, -1); // select all
    EXPECT_EQ(control.GetSel(), (TextSelection{0, 16}));
    // Offsets past the end are pulled back to the text length, 16.
    control.SetSel(100, 200);
    EXPECT_EQ(control.GetSel(), (TextSelection{16, 16}));
}

TEST_F(TextControlTest, CaretStepsOverCharactersAndLineEnds) {
    std::vector<int> forward = {0};
    // Ends only if each step moves forward. The step from 2 to 4 takes CR and LF together, and 4
    // to 6 takes a whole kanji.
    while (forward.back() < control.GetWindowTextLength())
        forward.push_back(control.NextCharOffset(forward.back()));
    EXPECT_EQ(forward, (std::vector<int>{0, 1, 2, 4, 6, 8, 9, 11, 13, 14, 15, 16}));
    std::vector<int> backward = {16};
    while (backward.back() > 0)
        backward.push_back(control.PreviousCharOffset(backward.back()));
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward);
    // At either end of the text the offset comes back unchanged, so a caller must test for the end
    // itself.
    EXPECT_EQ(control.NextCharOffset(16), 16);
    EXPECT_EQ(control.PreviousCharOffset(0), 0);
}

TEST_F(TextControlTest, SelectedTextAndLineWidth) {
    control.SetSel(9, 4);
    EXPECT_EQ(control.GetSelText(), "\x82\xa0\x95\x5c"
                                    "c");
    // The width covers the characters without the line end. A line number past the last one gives
    // 0, just as an empty line does.
    EXPECT_EQ(control.GetLineWidth(1), 16 + 16 + 8);
    EXPECT_EQ(control.GetLineWidth(2), 0);
    EXPECT_EQ(control.GetLineWidth(9), 0);
}

TEST_F(TextControlTest, SelectionSnapsOutOfCharactersAndLineEnds) {
    control.SetSel(5, 7); // inside "あ" and inside "表" (trail byte 0x5C)
    // Both ends move back, 5 to 4 and 7 to 6, never forward.
    EXPECT_EQ(control.GetSel(), (TextSelection{4, 6}));
    control.SetSel(3, 3); // between CR and LF
    EXPECT_EQ(control.GetSel(), (TextSelection{2, 2}));
}

TEST_F(TextControlTest, ReplaceSelPutsCaretAfterTextAndNotifies) {
    control.SetSel(4, 6);
    // The second argument arrives in the notification as canUndo.
    ASSERT_TRUE(control.ReplaceSel("XYZ", false));
    EXPECT_EQ(control.Text(), "ab\r\nXYZ\x95\x5c"
                              "c\r\n\r\nxyz");
    // The caret lands at 4 + 3 = 7, behind the inserted text, with nothing selected.
    EXPECT_EQ(control.GetSel(), (TextSelection{7, 7}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].offset, 4);
    EXPECT_EQ(changes[0].removedLength, 2);
    EXPECT_EQ(changes[0].insertedLength, 3);
    EXPECT_FALSE(changes[0].wholeText);
    EXPECT_FALSE(changes[0].canUndo);
    // The selection is empty and so is the new text. The call still reports success, so its result
    // does not tell whether anything changed.
    EXPECT_TRUE(control.ReplaceSel("")); // nothing to change: no notification
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(TextControlTest, SetWindowTextNotifiesAsWholeText) {
    control.SetSel(5, 5);
    ASSERT_TRUE(control.SetWindowText(""));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].wholeText);
    EXPECT_EQ(changes[0].removedLength, 16);
    // An empty text still has one line.
    EXPECT_EQ(control.GetLineCount(), 1);
    EXPECT_EQ(control.GetSel(), (TextSelection{0, 0}));
}

TEST_F(TextControlTest, LineQueriesAndTheirMinusOneForms) {
    EXPECT_EQ(control.GetLineCount(), 4);
    EXPECT_EQ(control.LineIndex(1), 4);
    EXPECT_EQ(control.LineIndex(3), 13);
    // A line number that does not exist gives -1, while LineFromChar below answers with the last
    // line for an offset past the end.
    EXPECT_EQ(control.LineIndex(4), -1);
    EXPECT_EQ(control.LineFromChar(0), 0);
    EXPECT_EQ(control.LineFromChar(3), 0); // the LF belongs to its line
    EXPECT_EQ(control.LineFromChar(11), 2);
    EXPECT_EQ(control.LineFromChar(16), 3);
    EXPECT_EQ(control.LineFromChar(99), 3);
    EXPECT_EQ(control.LineLength(5), 5);
    EXPECT_EQ(control.LineLength(11), 0);
    EXPECT_EQ(control.LineLength(14), 3);

    control.SetSel(14, 6); // selection start 6 on line 1, active end on line 3
    EXPECT_EQ(control.LineIndex(-1), 4);
    EXPECT_EQ(control.LineFromChar(-1), 1);
    // Unselected bytes of the selection's lines: "あ" before and "z" after.
    EXPECT_EQ(control.LineLength(-1), 2 + 2);
    control.SetSel(13, 13);
    // With an empty selection nothing is taken off, so this is the full length of the line.
    EXPECT_EQ(control.LineLength(-1), 3);
}

TEST_F(TextControlTest, LogicalLinesCountLineFeeds) {
    control.SetClientSize(24, 160); // three half-width characters per row
    control.SetWordWrap(true);
    // あ and 表 together need 32 pixels, more than the 24 available, whereas 表 and c fill 24 exactly
    // and share a row.
    EXPECT_EQ(control.GetLineCount(), 5); // "あ表c" wraps after "あ"
    EXPECT_EQ(control.GetLogicalLineCount(), 4);
    EXPECT_EQ(control.LogicalLineIndex(2), 11);
    EXPECT_EQ(control.LogicalLineIndex(4), -1);
    EXPECT_EQ(control.LogicalLineFromChar(8), 1);
    EXPECT_EQ(control.LineFromChar(8), 2);
}

TEST_F(TextControlTest, PositionsCountMarginsRectangleAndScroll) {
    control.SetMargins(30, 0);
    EXPECT_EQ(control.GetRect(), (tsk::TextRect{30, 0, 400, 160}));
    EXPECT_EQ(control.PosFromChar(0), (TextPoint{30, 0}));
    // Two full-width characters come before offset 8, so x is the margin plus 32, and y is one row
    // down.
    EXPECT_EQ(control.PosFromChar(8), (TextPoint{30 + 32, 16}));
    EXPECT_EQ(control.PosFromChar(2), (TextPoint{30 + 16, 0})); // a line end
    EXPECT_EQ(control.PosFromChar(16), (TextPoint{30 + 24, 48}));
    // Offset 16, the end of the text, still has a position; 17 is the first that has none.
    EXPECT_FALSE(control.PosFromChar(17));
    EXPECT_FALSE(control.PosFromChar(-1));

    tsk::TextRect rect = control.GetRect();
    rect.top = 16; // room for a ruler row
    control.SetRect(rect);
    control.LineScroll(0, 1);
    EXPECT_EQ(control.GetFirstVisibleLine(), 1);
    EXPECT_EQ(control.PosFromChar(0), (TextPoint{30, 0}));
    EXPECT_EQ(control.PosFromChar(4), (TextPoint{30, 16}));
    // 表 covers 16 to 32 within the row, so its middle is at 24: 17 hits the character itself and
    // 25 the place after it.
    EXPECT_EQ(control.CharFromPos(30 + 17, 16 + 5).offset, 6);    // left half of 表
    EXPECT_EQ(control.CharFromPos(30 + 25, 16 + 5).offset, 8);    // past the middle of 表
    EXPECT_EQ(control.CharFromPos(30 + 300, 16 + 20).offset, 11); // right of an empty line
    EXPECT_EQ(control.CharFromPos(30 + 300, 16 + 20).line, 2);
    EXPECT_EQ(control.CharFromPos(0, 999).offset, 13); // below the text
    EXPECT_EQ(control.CharFromPos(0, -999).line, 0);   // above it

    control.LineScroll(2, -1); // two average characters to the right
    EXPECT_EQ(control.GetHorizontalScroll(), 16);
    EXPECT_EQ(control.PosFromChar(1), (TextPoint{30 + 8 - 16, 16}));
    // x 30 is the left edge, and 16 pixels are scrolled away, so the hit falls right behind "ab".
    EXPECT_EQ(control.CharFromPos(30, 16 + 1).offset, 2);
}

TEST_F(TextControlTest, LineScrollStaysInsideTheText) {
    control.LineScroll(0, 10);
    // The last line, 3, may become the top row, although the window has room for ten.
    EXPECT_EQ(control.GetFirstVisibleLine(), 3);
    control.LineScroll(0, -10);
    EXPECT_EQ(control.GetFirstVisibleLine(), 0);
    control.LineScroll(-5, 0);
    EXPECT_EQ(control.GetHorizontalScroll(), 0);
}

TEST_F(TextControlTest, ScrollCaretBringsActiveEndIntoView) {
    control.SetClientSize(40, 32); // two rows, five characters
    control.SetSel(0, 16);
    control.ScrollCaret();
    EXPECT_EQ(control.GetFirstVisibleLine(), 2);
    control.SetSel(0, 0);
    control.ScrollCaret();
    EXPECT_EQ(control.GetFirstVisibleLine(), 0);

    // Thirty characters need 240 pixels, six times the width of the window. The test demands a
    // visible caret and leaves the exact scroll open.
    control.SetWindowText(std::string(30, 'a'));
    control.SetSel(30, 30);
    control.ScrollCaret();
    int caretX = control.PosFromChar(30)->x;
    EXPECT_GE(caretX, 0);
    EXPECT_LT(caretX, 40);
}

TEST_F(TextControlTest, TabStopsCountFourDialogUnitsPerCharacter) {
    control.SetWindowText("a\tb\tc");
    EXPECT_EQ(control.PosFromChar(2)->x, 64); // default: every 8 characters
    // 16 units at four per character make a stop every 4 characters, or 32 pixels. b sits at 32
    // and ends at 40, so c moves on to 64.
    control.SetTabStops(16);                  // every 4 characters
    EXPECT_EQ(control.PosFromChar(2)->x, 32);
    EXPECT_EQ(control.PosFromChar(4)->x, 64);
}

TEST_F(TextControlTest, DisplayRowShowsCharactersAtTheirPixels) {
    control.SetWindowText("a\t\x82\xa0\x80\x85\x40z\r\nnext");
    control.SetTabStops(16);
    control.SetSel(2, 7);
    tsk::DisplayRow row = control.GetDisplayRow(0);
    // 0x80 gives one replacement character and the pair 0x85 0x40 gives two, one for each byte,
    // each drawn 16 pixels wide.
    EXPECT_EQ(row.text, u"a\tあ\uFFFD\uFFFD\uFFFDz");
    // Offsets and x hold one entry more than the text: the end of the row at byte 8 and x 104.
    EXPECT_EQ(row.byteOffsets, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(row.x, (std::vector<int>{0, 8, 32, 48, 64, 80, 96, 104}));
    EXPECT_EQ(row.end, 8);
    EXPECT_EQ(row.next, 10);
    EXPECT_EQ(row.selectionLeft, 32);
    EXPECT_EQ(row.selectionRight, 96);
    EXPECT_FALSE(row.lineEndSelected);
    EXPECT_EQ(control.GetVisibleRows().size(), 2u);
    // The caret stands at the active end, offset 7, and is one pixel wide and a row high.
    EXPECT_EQ(control.GetCaretRect(), (tsk::TextRect{96, 0, 97, 16}));
}

TEST_F(TextControlTest, BytesThatAreNotCp932StayUnchanged) {
    // 0x82 would begin a two-byte character, but a CR follows, so the line end must survive as
    // such.
    std::string odd = "\x80\xa0\xfd\xfe\xff\x82\r\n\x85\x40";
    ASSERT_TRUE(control.SetWindowText(odd));
    control.SetSel(2, 2);
    control.ReplaceSel("x");
    EXPECT_EQ(control.GetWindowText(), "\x80\xa0x\xfd\xfe\xff\x82\r\n\x85\x40");
}

TEST_F(TextControlTest, ReadOnlyIsABitForTheWindow) {
    control.SetReadOnly(true);
    EXPECT_TRUE(control.IsReadOnly());
    control.SetSel(0, 0);
    // The flag does not stop changes made through calls: four bytes are added to the 16.
    EXPECT_TRUE(control.ReplaceSel("log "));
    EXPECT_EQ(control.GetWindowTextLength(), 20);
}

TEST(TextControlLimit, HoldsExactlyTheLimitAndRefusesMore) {
    tsk::test::FixedTextMetrics metrics;
    TextControl control(metrics);
    EXPECT_EQ(control.GetLimitText(), 1048575);
    int notified = 0;
    control.AddChangeListener([&](const TextChange&) { ++notified; });

    std::string full(1048575, 'a');
    // Four bytes replace four, so the length stays at the limit although the text now holds fewer
    // characters. The limit counts bytes.
    full.replace(100, 4, "\r\n\x82\xa0");
    ASSERT_TRUE(control.SetWindowText(full));
    EXPECT_EQ(control.GetWindowTextLength(), 1048575);
    EXPECT_FALSE(control.SetWindowText(full + "b"));
    EXPECT_EQ(control.GetWindowText(), full);

    control.SetSel(50, 50);
    EXPECT_FALSE(control.ReplaceSel("b"));
    EXPECT_EQ(control.GetWindowText(), full);
    // A refused replacement leaves text and selection alone and, as the count below shows,
    // notifies nobody.
    EXPECT_EQ(control.GetSel(), (TextSelection{50, 50}));
    EXPECT_EQ(notified, 1);

    // What counts is the size after the change: one byte out and one in still fits a full text.
    control.SetSel(50, 51); // same size after the change
    EXPECT_TRUE(control.ReplaceSel("b"));
    EXPECT_EQ(control.GetWindowTextLength(), 1048575);
    EXPECT_EQ(notified, 2);

    // A limit lower than the present length is accepted and leaves the text whole.
    control.LimitText(10);
    EXPECT_EQ(control.GetWindowTextLength(), 1048575); // never cut
}

TEST(TextControlListeners, RemovedListenerHearsNothing) {
    tsk::test::FixedTextMetrics metrics;
    TextControl control(metrics);
    int first = 0;
    int second = 0;
    int id = control.AddChangeListener([&](const TextChange&) { ++first; });
    control.AddChangeListener([&](const TextChange&) { ++second; });
    control.ReplaceSel("a");
    // The id returned on adding picks the listener to remove, and the other one goes on hearing
    // changes.
    control.RemoveChangeListener(id);
    control.ReplaceSel("b");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}
