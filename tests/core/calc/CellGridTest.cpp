/*
 * Checks reading and editing of tab-separated cells in a text whose rows end in CR LF, with
 * columns and rows counted from 0. The table-driven suites build a new grid for each case and
 * compare either the cells read or the whole text after an edit. The later tests chain edits on
 * one grid, so each expectation rests on the edits before it. Offsets count bytes in the grid's
 * current text, not in the text it was built from.
 */
#include "calc/CellGrid.h"

#include <gtest/gtest.h>
#include <string>

namespace tsk {
namespace {

struct ReadCase {
    std::string text;
    int column;
    int row;
    // How many further columns to read after the first. With "a\tb\tc\td", column 1 and extra 1
    // give "b\tc"; an extra that runs past the row, such as 5, stops at its last cell.
    int extra;
    std::string cells;
};

class GetCellsTextTest : public testing::TestWithParam<ReadCase> {};

TEST_P(GetCellsTextTest, ReadsCellsByTheTabRules) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(CellGrid(c.text).GetCellsText(c.column, c.row, c.extra), c.cells)
        << testing::PrintToString(c.text) << " col " << c.column << " row " << c.row;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GetCellsTextTest,
    testing::Values(ReadCase{"12\t34", 0, 0, 0, "12"}, ReadCase{"12\t34", 1, 0, 0, "34"},
                    // A row without a tab has no cells.
                    ReadCase{"12", 0, 0, 0, ""}, ReadCase{"12", 1, 0, 0, ""},
                    // A closing tab makes the next column read empty.
                    ReadCase{"1\t2\t", 1, 0, 0, "2"}, ReadCase{"1\t2\t", 2, 0, 0, ""},
                    ReadCase{"1\t2\t", 3, 0, 0, ""}, ReadCase{"a\tb\tc\td", 1, 0, 1, "b\tc"},
                    ReadCase{"a\tb\tc", 1, 0, 5, "b\tc"}, ReadCase{"a\tb\tc", 0, 0, 1, "a\tb"},
                    ReadCase{"a\tb", 0, 0, 3, "a\tb"}, ReadCase{"a\r\nb\tc\r\n", 1, 1, 0, "c"},
                    ReadCase{"a\r\nb\tc\r\n", 0, 1, 0, "b"}, ReadCase{"a\r\nb\tc\r\n", 0, 2, 0, ""},
                    ReadCase{"a\r\nb\tc", 0, 5, 0, ""}, ReadCase{"a\tb", 0, -1, 0, ""},
                    // Shift-JIS text: only TAB, CR and LF separate.
                    ReadCase{"\x8d\x87\x8c\x76\t\x95\xbd", 1, 0, 0, "\x95\xbd"}));

TEST(CellGrid, ValuesReadTheLeadingNumberOfTheCell) {
    // A comma ends the number, so "1,000" reads as 1. The bytes 0x82 0x50 are a full-width digit,
    // which is text here and reads as 0. An exponent is understood: -2.5e1 is -25.
    const CellGrid grid("12abc\t1,000\t\x82\x50\t-2.5e1\r\n12");
    EXPECT_EQ(grid.GetCellValue(0, 0), 12);
    EXPECT_EQ(grid.GetCellValue(1, 0), 1);
    EXPECT_EQ(grid.GetCellValue(2, 0), 0);
    EXPECT_EQ(grid.GetCellValue(3, 0), -25);
    EXPECT_EQ(grid.GetCellValue(0, 1), 0); // no tab, no cell
    EXPECT_EQ(grid.GetCellValue(0, 9), 0);
}

TEST(CellGrid, RowTextKeepsTheLineEnd) {
    const CellGrid grid("a\tb\r\nc\r\nd");
    // The last row counts although no line end closes it.
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.GetRowText(0), "a\tb\r\n");
    EXPECT_EQ(grid.GetRowText(2), "d");
    EXPECT_EQ(grid.GetRowText(3), "");
    // RowContent leaves the line end off, whereas GetRowText keeps it.
    EXPECT_EQ(grid.RowContent(1), "c");
    EXPECT_EQ(grid.Text(), "a\tb\r\nc\r\nd");
}

// Shared by the insert and delete suites; `expected` is the whole text, so damage to other rows
// shows up too.
struct EditCase {
    std::string text;
    int column;
    int row;
    std::string expected;
};

class InsertCellTest : public testing::TestWithParam<EditCase> {};

TEST_P(InsertCellTest, NewCellBecomesTheColumn) {
    const EditCase& c = GetParam();
    CellGrid grid(c.text);
    grid.InsertCell(c.column, c.row, "X");
    EXPECT_EQ(grid.Text(), c.expected) << testing::PrintToString(c.text) << " col " << c.column;
}

// The text "a\r\n" has an empty row 1 after its line end. A cell put there gets a closing tab,
// "X\t", because a row without a tab would have no cells. Row 2 does not exist, so the text stays
// as it is.
INSTANTIATE_TEST_SUITE_P(
    Rows, InsertCellTest,
    testing::Values(EditCase{"a\tb", 0, 0, "X\ta\tb"}, EditCase{"a\tb", 1, 0, "a\tX\tb"},
                    // A row with exactly c cells gets the new cell appended.
                    EditCase{"a\tb", 2, 0, "a\tb\tX"},
                    // Column 3 of a row with one tab does nothing.
                    EditCase{"a\tb", 3, 0, "a\tb"}, EditCase{"a\tb\t", 2, 0, "a\tb\tX\t"},
                    EditCase{"a", 1, 0, "a\tX"}, EditCase{"a", 0, 0, "X\ta"},
                    EditCase{"a\tb\r\nc\td\r\n", 1, 1, "a\tb\r\nc\tX\td\r\n"},
                    EditCase{"a\tb\r\nc\td\r\n", 2, 0, "a\tb\tX\r\nc\td\r\n"},
                    EditCase{"a\r\n", 0, 1, "a\r\nX\t"}, EditCase{"a\r\n", 0, 2, "a\r\n"}));

class DeleteCellTest : public testing::TestWithParam<EditCase> {};

// Taking the closing tab along is what moves the next cell into the freed column: "a\tb\tc"
// without column 1 is "a\tc". The line end is never part of the removed range, so rows do not
// merge.
TEST_P(DeleteCellTest, RemovesTheCellWithItsClosingTab) {
    const EditCase& c = GetParam();
    CellGrid grid(c.text);
    grid.DeleteCell(c.column, c.row);
    EXPECT_EQ(grid.Text(), c.expected) << testing::PrintToString(c.text) << " col " << c.column;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DeleteCellTest,
    testing::Values(EditCase{"a\tb\tc", 0, 0, "b\tc"}, EditCase{"a\tb\tc", 1, 0, "a\tc"},
                    // The last cell without a closing tab leaves the tab before it.
                    EditCase{"a\tb\tc", 2, 0, "a\tb\t"}, EditCase{"a\tb\tc", 3, 0, "a\tb\tc"},
                    EditCase{"abc", 0, 0, "abc"}, EditCase{"a\tb\r\nc\td", 1, 1, "a\tb\r\nc\t"},
                    EditCase{"a\tb\r\n", 0, 1, "a\tb\r\n"}));

TEST(CellGrid, DeleteAreaMovesTheCellsOnTheRightLeft) {
    CellGrid grid("a\tb\tc\td\r\ne\tf\tg\th\r\ni\tj\tk\tl");
    // First column and row, then last column and row, both inclusive: columns 1 to 2 go in rows 0
    // to 1, and row 2 stays whole.
    grid.DeleteArea(1, 0, 2, 1);
    EXPECT_EQ(grid.Text(), "a\td\r\ne\th\r\ni\tj\tk\tl");
}

TEST(CellGrid, TrackedOffsetMovesWithWorkingCopyEdits) {
    const std::string text = "a\tb\r\nc\td\r\ne\tf";
    // The tracked offset starts on "d", byte 7 of the text.
    CellGrid grid(text, static_cast<int>(text.find('d')));
    // Reads the byte now at the tracked offset; at() throws if the offset has left the text.
    auto tracked = [&grid] {
        return grid.Text().at(static_cast<std::size_t>(grid.TrackedOffset()));
    };
    grid.InsertCell(0, 0, "xx"); // an earlier row
    // The new cell is "xx" plus its tab, three bytes, so 7 becomes 10.
    EXPECT_EQ(grid.TrackedOffset(), static_cast<int>(text.find('d')) + 3);
    grid.InsertCell(1, 1, "y"); // before it in its row
    grid.InsertCell(3, 1, "z"); // after it
    grid.InsertCell(0, 2, "w"); // a later row
    EXPECT_EQ(grid.GetRowText(1), "c\ty\td\tz\r\n");
    EXPECT_EQ(tracked(), 'd');
    grid.DeleteCell(0, 1); // a cell before it
    EXPECT_EQ(tracked(), 'd');
    // Row 1 is "y\td\tz" at this point. Removing "d" and its tab leaves the offset two bytes into
    // the row, where "z" now begins.
    grid.DeleteCell(1, 1); // the cell holding it: to the start of the removed range
    EXPECT_EQ(grid.GetRowText(1), "y\tz\r\n");
    EXPECT_EQ(grid.TrackedOffset(), grid.RowStart(1) + 2);
}

TEST(CellGrid, InsertTextSplitsRowsAndKeepsTheTrackedPosition) {
    CellGrid grid("a\tb\r\nc\td", 5);
    grid.InsertText(3, "\r\nS\tT");
    EXPECT_EQ(grid.Text(), "a\tb\r\nS\tT\r\nc\td");
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.GetCellText(1, 1), "T");
    // Five bytes went in at offset 3, before the tracked 5, and yet it stays 5 and now points at
    // "S". Unlike InsertCell, InsertText does not shift it.
    EXPECT_EQ(grid.TrackedOffset(), 5);
    // A line end added at the very end opens an empty fourth row.
    grid.InsertText(static_cast<int>(grid.Size()), "\r\n");
    EXPECT_EQ(grid.RowCount(), 4);
}

TEST(CellGrid, LastDirectInsertEnd) {
    CellGrid grid("a\tb\r\nc\td");
    EXPECT_EQ(grid.LastDirectInsertEnd(), -1);
    grid.InsertCellDirect(2, 0, "1");
    grid.InsertCellDirect(2, 1, "22");
    EXPECT_EQ(grid.Text(), "a\tb\t1\r\nc\td\t22");
    // The end is that of the latest direct insert, here "22" at the end of the text; -1 stands for
    // none so far.
    EXPECT_EQ(grid.LastDirectInsertEnd(), static_cast<int>(grid.Size()));
}

} // namespace
} // namespace tsk
