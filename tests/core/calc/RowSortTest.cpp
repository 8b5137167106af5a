/*
 * Checks sorting of table rows at two levels. SortRowRange is run on a grid with rows counted from
 * 0, over a table of cases for key order, ties and range limits. SortRows is run through the
 * dialog with rows counted from 1, to check the defaults it offers, the undo step, the caret and
 * the stored choice. A test that gives the dialog no answer sees the defaults and then a cancel.
 */
#include "calc/RowSort.h"

#include "CalcFixture.h"
#include "calc/CellGrid.h"

#include <ostream>

namespace tsk::test {
namespace {

struct SortCase {
    // Doubles as the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::string text;
    int column;
    // Both ends belong to the range, so 0 and 2 sort three rows.
    int first;
    int last;
    bool descending;
    bool asValues;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw contents.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class SortRowRangeTest : public testing::TestWithParam<SortCase> {};

// Descending order puts the first of the largest keys on top, so ties keep their order. Ascending
// order is that result reversed, ties included: keys 5, 5, 3 of rows a, b, c come out as c, b, a.
TEST_P(SortRowRangeTest, OrdersTheRowsLikePickingTheFirstLargest) {
    const SortCase& c = GetParam();
    CellGrid work(c.text);
    SortRowRange(work, c.column, c.first, c.last, c.descending, c.asValues);
    EXPECT_EQ(work.Text(), c.expected);
}

// Half-width katakana "ｱ" (0xB1) has a smaller code than "あ" (0x82A0), although
// its byte is larger than that character's lead byte.
const std::string kKana = "\xb1";
const std::string kHiragana = "\x82\xa0";

// Text that is not a number and empty cells both count as 0 when sorting by value, so 2, x, empty,
// -1 is the descending order. A last row of 40 in a two-row text means the second row. The empty
// line after the final line end must stay out: its key equals that of "d3", and ascending order
// would swap the two.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortRowRangeTest,
    testing::Values(SortCase{"ValuesDescending", "3\t\r\n1\t\r\n2\t\r\n", 0, 0, 2, true, true,
                             "3\t\r\n2\t\r\n1\t\r\n"},
                    SortCase{"ValuesAscending", "3\t\r\n1\t\r\n2\t\r\n", 0, 0, 2, false, true,
                             "1\t\r\n2\t\r\n3\t\r\n"},
                    // Without a tab a line has no cells: every key reads 0.
                    SortCase{"LinesWithoutCellsKeepTheirOrder", "3\r\n1\r\n2\r\n", 0, 0, 2, true,
                             true, "3\r\n1\r\n2\r\n"},
                    SortCase{"DescendingKeepsEqualKeys", "a\t5\r\nb\t5\r\nc\t3\r\n", 1, 0, 2, true,
                             true, "a\t5\r\nb\t5\r\nc\t3\r\n"},
                    SortCase{"AscendingReversesEqualKeys", "a\t5\r\nb\t5\r\nc\t3\r\n", 1, 0, 2,
                             false, true, "c\t3\r\nb\t5\r\na\t5\r\n"},
                    SortCase{"TextPutsTenBeforeNine", "9\t\r\n10\t\r\n", 0, 0, 1, false, false,
                             "10\t\r\n9\t\r\n"},
                    SortCase{"ValuesPutNineBeforeTen", "10\t\r\n9\t\r\n", 0, 0, 1, false, true,
                             "9\t\r\n10\t\r\n"},
                    SortCase{"ShiftJisCharacterCodes", kHiragana + "\t\r\n" + kKana + "\t\r\n", 0,
                             0, 1, false, false, kKana + "\t\r\n" + kHiragana + "\t\r\n"},
                    SortCase{"PrefixIsSmaller", "ab\t\r\na\t\r\nb\t\r\n", 0, 0, 2, false, false,
                             "a\t\r\nab\t\r\nb\t\r\n"},
                    SortCase{"RowsAroundStayInPlace", "h\r\n\t3\r\n\t1\r\n\t2\r\nt", 1, 1, 3, false,
                             true, "h\r\n\t1\r\n\t2\r\n\t3\r\nt"},
                    SortCase{"LastLineGetsItsLineEnd", "x\r\n\t2\r\n\t1", 1, 1, 2, false, true,
                             "x\r\n\t1\r\n\t2\r\n"},
                    SortCase{"LastLineEndAlsoWhenItStays", "x\r\n\t1\r\n\t2", 1, 1, 2, false, true,
                             "x\r\n\t1\r\n\t2\r\n"},
                    SortCase{"RangePastTheTextIsCut", "\t2\r\n\t1\r\n", 1, 0, 40, false, true,
                             "\t1\r\n\t2\r\n"},
                    SortCase{"EmptyLineAfterTheLastLineEndStaysOut", "b2\r\na3\r\nc1\r\nd3\r\n", 0,
                             3, 4, false, false, "b2\r\na3\r\nc1\r\nd3\r\n"},
                    SortCase{"EmptyAndTextCellsAreZero", "\t-1\r\n\tx\r\n\t\r\n\t2\r\n", 1, 0, 3,
                             true, true, "\t2\r\n\tx\r\n\t\r\n\t-1\r\n"}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

class SortRowsTest : public CalcFixture {};

TEST_F(SortRowsTest, DefaultsLeaveOutTrailingRowsWithoutTheColumn) {
    // Two-cell rows followed by a line without a tab; the caret in column 1.
    load("a\t3\r\nb\t1\r\nc\t2\r\ntotal");
    text.SetSel(after("a\t"), after("a\t"));
    // No answer has been set for the dialog, so this call only records the defaults and cancels.
    SortRows(view, dialogs, settings);
    ASSERT_TRUE(dialogs.shownSort);
    EXPECT_EQ(dialogs.shownSort->column, 1);
    EXPECT_EQ(dialogs.shownSort->firstRow, 1);
    // The line "total" has no cell in column 1, so the proposed range ends one row earlier.
    EXPECT_EQ(dialogs.shownSort->lastRow, 3);
    // With nothing stored, the dialog proposes descending order by value.
    EXPECT_TRUE(dialogs.shownSort->descending);
    EXPECT_TRUE(dialogs.shownSort->asValues);
    expectUnchanged("a\t3\r\nb\t1\r\nc\t2\r\ntotal");
}

TEST_F(SortRowsTest, DefaultsFollowTheSelectionAndSettings) {
    settings.WriteProfileInt("Settings", "Down", 0);
    settings.WriteProfileInt("Settings", "Value", 0);
    load("h\t\r\nx\t3\r\ny\t1\r\nz\t2\r\n");
    // From column 1 of row 1 to the start of row 3: rows 2 and 3 as shown.
    selectAndRecord(after("x\t"), at("z"));
    SortRows(view, dialogs, settings);
    ASSERT_TRUE(dialogs.shownSort);
    EXPECT_EQ(dialogs.shownSort->column, 1);
    EXPECT_EQ(dialogs.shownSort->firstRow, 2);
    // The selection stops right before z, so the row of z, the fourth, is not offered.
    EXPECT_EQ(dialogs.shownSort->lastRow, 3);
    EXPECT_FALSE(dialogs.shownSort->descending);
    EXPECT_FALSE(dialogs.shownSort->asValues);
}

TEST_F(SortRowsTest, SortsAsOneUndoStepAndStoresTheChoice) {
    load("n\tv\r\nx\t3\r\ny\t1\r\nz\t2\r\n");
    text.firstVisibleLine = 2;
    // Rows 2 to 4 leave the heading line out of the sort.
    dialogs.sort = SortChoice{1, 2, 4, false, true};
    SortRows(view, dialogs, settings);
    EXPECT_EQ(text.text(), "n\tv\r\ny\t1\r\nz\t2\r\nx\t3\r\n");
    expectOneUndoStep();
    // The caret at the sort column's cell of the first sorted row; the view
    // scrolled back to where it was.
    EXPECT_EQ(text.selStart(), after("y\t"));
    EXPECT_EQ(text.selEnd(), after("y\t"));
    EXPECT_EQ(text.firstVisibleLine, 2);
    EXPECT_EQ(settings.GetProfileInt("Settings", "Down", -1), 0);
    EXPECT_EQ(settings.GetProfileInt("Settings", "Value", -1), 1);
}

TEST_F(SortRowsTest, ReversedRowNumbersSortTheSameRows) {
    load("\t3\r\n\t1\r\n\t2\r\n");
    // First row 3 and last row 1 are taken as rows 1 to 3.
    dialogs.sort = SortChoice{1, 3, 1, true, true};
    SortRows(view, dialogs, settings);
    EXPECT_EQ(text.text(), "\t3\r\n\t2\r\n\t1\r\n");
}

TEST_F(SortRowsTest, CaretOnTheEmptyLastLineSortsNoEmptyRowIn) {
    const std::string table = "b\t2\r\na\t3\r\nc\t1\r\nd\t3\r\n";
    load(table);
    const int end = static_cast<int>(table.size());
    text.SetSel(end, end);
    // Confirms the proposed range as it stands. Only row 4 of it holds text, so there is nothing
    // to reorder.
    dialogs.sort = SortChoice{1, 5, 4, false, true};
    SortRows(view, dialogs, settings);
    ASSERT_TRUE(dialogs.shownSort);
    // The caret's line gives the first row, 5, while the last row already leaves the empty line
    // out. The proposal can therefore be reversed.
    EXPECT_EQ(dialogs.shownSort->firstRow, 5);
    EXPECT_EQ(dialogs.shownSort->lastRow, 4);
    EXPECT_EQ(text.text(), table);
    // Row 5 is dropped from the range and four rows are sorted. The tie at 3 comes out reversed,
    // with d before a.
    dialogs.sort = SortChoice{1, 1, 5, false, true};
    SortRows(view, dialogs, settings);
    EXPECT_EQ(text.text(), "c\t1\r\nb\t2\r\nd\t3\r\na\t3\r\n");
}

TEST_F(SortRowsTest, CancelChangesNothing) {
    load("\t3\r\n\t1\r\n");
    SortRows(view, dialogs, settings);
    expectUnchanged("\t3\r\n\t1\r\n");
    // The fallback of -1 comes back, so a cancelled sort has stored nothing.
    EXPECT_EQ(settings.GetProfileInt("Settings", "Down", -1), -1);
}

} // namespace
} // namespace tsk::test
