/*
 * Checks how the view turns selections into a table area and how it finds, selects, reads and
 * inserts cells. A selection set in the control has no effect on the area until a shift or mouse
 * handler records it, which then fills the area fields of the shared state. Cell insertion is
 * tested on both of its paths: into a working copy that replaces the text later, and straight into
 * the control.
 */
#include "CalcFixture.h"
#include "prompt/Prompter.h"

namespace tsk::test {
namespace {

using CalcViewTest = CalcFixture;

struct AreaCase {
    const char* name;
    std::string text;
    std::string startAfter; // selection starts after the first occurrence of this
    std::string endAfter;   // and ends after the first occurrence of this
    // The expected area, counted from 0 with both ends included.
    int col1, row1, col2, row2;
};

class TableAreaTest : public CalcFixture, public testing::WithParamInterface<AreaCase> {};

TEST_P(TableAreaTest, AreaFollowsTheRecordedSelection) {
    const AreaCase& c = GetParam();
    load(c.text);
    // An empty startAfter stands for the start of the text.
    const int start = c.startAfter.empty() ? 0 : after(c.startAfter);
    selectAndRecord(start, after(c.endAfter));
    EXPECT_EQ(state.m_nAreaCol1, c.col1);
    EXPECT_EQ(state.m_nAreaRow1, c.row1);
    EXPECT_EQ(state.m_nAreaCol2, c.col2);
    EXPECT_EQ(state.m_nAreaRow2, c.row2);
}

// Row 0 is the header. Cells end in a tab, also at the end of a line, and the last row has no line
// break.
const std::string kTable = "x\ta\tb\tc\t\r\nr1\t1\t2\t3\t\r\nr2\t4\t5\t6\t\r\nr3\t7\t8\t9\t";

// The corners are stored as found and not put in order, so a selection that runs down and to the
// left gives col2 below col1. EndAtLineStart is such a case too: columns 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Selections, TableAreaTest,
    testing::Values(AreaCase{"WithinCells", kTable, "r1\t", "5", 1, 1, 2, 2},
                    // Ending right after a cell's closing tab stays in that cell.
                    AreaCase{"EndAfterClosingTab", kTable, "r1\t", "5\t", 1, 1, 2, 2},
                    // Ending at the very start of a line reaches into its column 0.
                    AreaCase{"EndAtLineStart", kTable, "r1\t", "6\t\r\n", 1, 1, 0, 3},
                    // Starting in column 3 of row 1 and ending in column 1 of row 3: inverted.
                    AreaCase{"Inverted", kTable, "2\t", "r3\t7", 3, 1, 1, 3},
                    AreaCase{"SingleCell", kTable, "r2\t", "4", 1, 2, 1, 2}),
    [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

// The first recording makes sure there is an area to lose; the second, of zero length, must clear
// it rather than keep it.
TEST_F(CalcViewTest, EmptySelectionEmptiesTheArea) {
    load(kTable);
    selectAndRecord(3, 20);
    selectAndRecord(7, 7);
    EXPECT_EQ(state.m_nAreaCol1, 0);
    EXPECT_EQ(state.m_nAreaRow1, 0);
    EXPECT_EQ(state.m_nAreaCol2, -1);
    EXPECT_EQ(state.m_nAreaRow2, -1);
    EXPECT_FALSE(state.HasRecordedSelection());
}

// The first click stores the start and sets the end to -1, which marks the pick as waiting. An end
// before the start brings a message but keeps the start and the mode, so the user can click again.
// A valid end selects the range, sets the area and leaves the mode.
TEST_F(CalcViewTest, RangePickTakesTwoClicksAndRejectsAnEndBeforeTheStart) {
    load(kTable);
    view.ToggleRangePick();
    text.SetSel(after("r1\t"), after("r1\t"));
    view.OnLeftButtonUp();
    EXPECT_EQ(state.m_nSelStart, after("r1\t"));
    EXPECT_EQ(state.m_nSelEnd, -1);
    EXPECT_EQ(state.AreaWidth(), 0); // empty while waiting

    // Offset 1, well before the recorded start at 13.
    text.SetSel(after("x"), after("x")); // above the start
    view.OnLeftButtonUp();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "終点（右下）を選び直して下さい。");
    EXPECT_EQ(prompter.messages[0].caption, kAppTitle);
    EXPECT_EQ(state.m_nSelEnd, -1);
    EXPECT_TRUE(state.m_bRangePick);

    text.SetSel(after("r2\t4\t5"), after("r2\t4\t5"));
    view.OnLeftButtonUp();
    EXPECT_FALSE(state.m_bRangePick);
    EXPECT_EQ(text.selStart(), after("r1\t"));
    EXPECT_EQ(text.selEnd(), after("r2\t4\t5"));
    EXPECT_EQ(state.m_nAreaCol1, 1);
    EXPECT_EQ(state.m_nAreaRow1, 1);
    EXPECT_EQ(state.m_nAreaCol2, 2);
    EXPECT_EQ(state.m_nAreaRow2, 2);
}

// Both handlers must do nothing here, though the control has a real selection.
TEST_F(CalcViewTest, OutsideCalculationModeNothingIsRecorded) {
    load(kTable);
    state.m_bCalcMode = false;
    text.SetSel(3, 20);
    view.OnShiftUp();
    view.OnLeftButtonUp();
    EXPECT_FALSE(state.HasRecordedSelection());
    EXPECT_EQ(state.m_nAreaCol2, -1);
}

TEST_F(CalcViewTest, SelectionErrorMessage) {
    view.ShowSelectionError();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text,
              "選択が無いか、選択に誤りがあります。\n計算したい行列の左上から右下までを、マウスで"
              "選択して下さい。");
    EXPECT_EQ(prompter.messages[0].caption, "注意！");
    EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::Ok);
}

struct SelectCase {
    std::string text;
    int column;
    int row;
    std::string selected;
    // When it is not -1, the expected end follows from the length of the selected text.
    int selStart; // -1: the selection is not changed
};

class SelectCellTest : public CalcFixture, public testing::WithParamInterface<SelectCase> {};

TEST_P(SelectCellTest, SelectsTheCellWithItsClosingTab) {
    const SelectCase& c = GetParam();
    load(c.text);
    // Offset 1 is the start of no expected cell, so an untouched selection can be told from a new
    // one.
    text.SetSel(1, 1);
    EXPECT_EQ(view.SelectCell(c.column, c.row), c.selected);
    if (c.selStart < 0) {
        EXPECT_EQ(text.selStart(), 1);
        EXPECT_EQ(text.selEnd(), 1);
    } else {
        EXPECT_EQ(text.selStart(), c.selStart);
        EXPECT_EQ(text.selEnd(), c.selStart + static_cast<int>(c.selected.size()));
    }
}

// The offsets come from "a\tbb\tc\r\nd\te": bb starts at 2, c at 5 and d at 8. The last cell of a
// line has no closing tab, and the line break is left out. A missing column or row, or a line
// without a tab, gives an empty string. Column -1 selects the whole line.
INSTANTIATE_TEST_SUITE_P(Cells, SelectCellTest,
                         testing::Values(SelectCase{"a\tbb\tc\r\nd\te", 1, 0, "bb\t", 2},
                                         SelectCase{"a\tbb\tc\r\nd\te", 2, 0, "c", 5},
                                         SelectCase{"a\tbb\tc\r\nd\te", 0, 1, "d\t", 8},
                                         SelectCase{"a\tbb\tc\r\nd\te", 2, 1, "", -1},
                                         SelectCase{"a\tbb\tc\r\nd\te", 0, 2, "", -1},
                                         SelectCase{"abc\r\nd", 0, 0, "", -1},
                                         SelectCase{"a\tbb\tc\r\nd\te", -1, 0, "a\tbb\tc", 0}));

// Targets that do not exist leave the caret where the last valid move put it, at 5.
TEST_F(CalcViewTest, MoveToCellPutsTheCaretAtTheCellStart) {
    load("a\tbb\tc\r\nnotab\r\nd\te");
    view.MoveToCell(2, 0);
    EXPECT_EQ(text.selStart(), 5);
    EXPECT_EQ(text.selEnd(), 5);
    view.MoveToCell(0, 1); // no tab: nothing
    EXPECT_EQ(text.selStart(), 5);
    view.MoveToCell(5, 2); // no such column
    EXPECT_EQ(text.selStart(), 5);
    view.MoveToCell(1, 2);
    EXPECT_EQ(text.selStart(), at("e"));
}

// Row -1 gives the line with the caret, without its line break, while a row number from 0 gives
// the row with its break. A row past the end is empty.
TEST_F(CalcViewTest, NegativeRowReadsTheSelectionRow) {
    load("a\tb\r\nc\td\r\n");
    view.CopyTextToWork();
    text.SetSel(after("c"), after("c"));
    EXPECT_EQ(view.GetRowText(-1), "c\td");
    EXPECT_EQ(view.GetRowText(0), "a\tb\r\n");
    EXPECT_EQ(view.GetRowText(3), "");
}

// The recorded start must stay on the same character. It begins at 7, on d; "new\t" adds 4 bytes
// before it and "x\t" adds 2, so it ends at 13. The control sees nothing of this until
// ReplaceTextWithWork.
TEST_F(CalcViewTest, WorkingCopyInsertMovesTheRecordedStart) {
    load("a\tb\r\nc\td");
    state.m_nSelStart = at("d");
    view.CopyTextToWork();
    view.InsertCell(0, 0, "new", CellTarget::WorkingCopy);
    view.InsertCell(1, 1, "x", CellTarget::WorkingCopy);
    view.ReplaceTextWithWork();
    EXPECT_EQ(text.text(), "new\ta\tb\r\nc\tx\td");
    EXPECT_EQ(state.m_nSelStart, at("d"));
    EXPECT_EQ(state.m_strWork, text.text());
}

// Column 2 is one past the last cell of the first two rows, so the new cell is appended as a tab
// and its text. The row with just e has no column 1 to append to and is skipped. The recorded
// start stays 7, although d itself has moved.
TEST_F(CalcViewTest, DirectInsertLeavesTheRecordedStartAndPutsTheCaretAfterTheLastText) {
    load("a\tb\r\nc\td\r\ne");
    const int recorded = at("d");
    state.m_nSelStart = recorded;
    view.BeginDirect();
    view.InsertCell(2, 0, "1", CellTarget::Control);
    view.InsertCell(2, 1, "2", CellTarget::Control);
    view.InsertCell(2, 2, "3", CellTarget::Control); // row too short: nothing
    view.EndDirect();
    EXPECT_EQ(text.text(), "a\tb\t1\r\nc\td\t2\r\ne");
    EXPECT_EQ(state.m_nSelStart, recorded);
    EXPECT_EQ(text.selStart(), after("\t2"));
    EXPECT_EQ(text.selEnd(), after("\t2"));
}

// The caret ends behind what was inserted. In column 1 that is "\tx", so it stands before the next
// tab; in column 0 it is "y\t", so it stands at offset 2, behind the tab. A column out of reach
// returns false.
TEST_F(CalcViewTest, SingleDirectInsertWritesIntoTheControlAtOnce) {
    load("a\tb\r\nc\td");
    state.m_nSelStart = 2;
    EXPECT_TRUE(view.InsertCell(1, 1, "x", CellTarget::Control));
    EXPECT_EQ(text.text(), "a\tb\r\nc\tx\td");
    EXPECT_EQ(text.selStart(), after("c\tx"));
    EXPECT_TRUE(view.InsertCell(0, 0, "y", CellTarget::Control));
    EXPECT_EQ(text.text(), "y\ta\tb\r\nc\tx\td");
    EXPECT_EQ(text.selStart(), 2);
    EXPECT_FALSE(view.InsertCell(5, 0, "z", CellTarget::Control));
    EXPECT_EQ(state.m_nSelStart, 2);
}

} // namespace
} // namespace tsk::test
