/*
 * Checks ranking, which sorts rows by a value column and writes each rank in front of it, and
 * plain numbering, which leaves the order alone. The first tests call the grid functions directly
 * with rows counted from 0. The fixture tests go through RankOrNumber and its dialog, where rows
 * count from 1.
 */
#include "calc/Ranking.h"

#include "CalcFixture.h"
#include "calc/CellGrid.h"

namespace tsk::test {
namespace {

TEST(Ranking, TiesShareTheRankOfTheFirst) {
    CellGrid table("n\t80\r\nm\t95\r\nk\t80\r\nj\t70");
    // A rank is one more than the number of larger values, so 95, 80, 80, 70 get 1, 2, 2, 4. Equal
    // values keep their order, n before k.
    InsertRanks(table, 1, 0, 3);
    EXPECT_EQ(table.Text(), "m\t1\t95\r\nn\t2\t80\r\nk\t2\t80\r\nj\t4\t70\r\n");
}

TEST(Ranking, RanksAValueColumnInFront) {
    CellGrid work("80\t\r\n95\t\r\n80\t\r\n70\t\r\n");
    InsertRanks(work, 0, 0, 3);
    EXPECT_EQ(work.Text(), "1\t95\t\r\n2\t80\t\r\n2\t80\t\r\n4\t70\t\r\n");
}

TEST(Ranking, NumberingKeepsTheOrder) {
    CellGrid work("h\t\r\na\t9\r\nb\t7\r\nc\t8\r\nd\t6\r\ne\t5\r\n");
    // Rows 3 to 5 as the user counts them.
    InsertNumbering(work, 1, 2, 4);
    EXPECT_EQ(work.Text(), "h\t\r\na\t9\r\nb\t1\t7\r\nc\t2\t8\r\nd\t3\t6\r\ne\t5\r\n");
    // Rows outside the text are left out; the count starts at the first row
    // that exists.
    CellGrid oneRow("a\tb");
    InsertNumbering(oneRow, 0, -1, 5);
    EXPECT_EQ(oneRow.Text(), "1\ta\tb");
}

class RankOrNumberTest : public CalcFixture {};

TEST_F(RankOrNumberTest, DefaultsAndOneUndoStep) {
    load("x\t80\r\ny\t95\r\nz\t80\r\n");
    const int caret = after("x\t");
    text.SetSel(caret, caret);
    dialogs.ranking = RankingChoice{1, 1, 3, true};
    RankOrNumber(view, dialogs, settings);
    ASSERT_TRUE(dialogs.shownRanking);
    EXPECT_EQ(dialogs.shownRanking->column, 1);
    EXPECT_EQ(dialogs.shownRanking->firstRow, 1);
    // The empty line after the final line end is not a row of the table.
    EXPECT_EQ(dialogs.shownRanking->lastRow, 3);
    EXPECT_TRUE(dialogs.shownRanking->rank); // "Order" defaults to 1
    EXPECT_EQ(text.text(), "y\t1\t95\r\nx\t2\t80\r\nz\t2\t80\r\n");
    expectOneUndoStep();
    // The caret returns to its old offset, not to its old row: offset 2 now lies in row y, which
    // moved to the top.
    EXPECT_EQ(text.selStart(), caret);
    EXPECT_EQ(text.selEnd(), caret);
}

TEST_F(RankOrNumberTest, CancelStillCollapsesTheSelection) {
    settings.WriteProfileInt("Settings", "Order", 0);
    load("1\t\r\n2\t\r\n3");
    text.SetSel(2, 9);
    RankOrNumber(view, dialogs, settings);
    ASSERT_TRUE(dialogs.shownRanking);
    EXPECT_FALSE(dialogs.shownRanking->rank);
    // The last line has no tab but does have text, so it counts as a row.
    EXPECT_EQ(dialogs.shownRanking->lastRow, 3);
    expectUnchanged("1\t\r\n2\t\r\n3");
    // The selection from 2 to 9 shrinks to its start even though the text does not change.
    EXPECT_EQ(text.selStart(), 2);
    EXPECT_EQ(text.selEnd(), 2);
}

TEST_F(RankOrNumberTest, NumbersWithoutSorting) {
    load("b\t\r\na\t\r\n");
    dialogs.ranking = RankingChoice{0, 1, 2, false};
    RankOrNumber(view, dialogs, settings);
    EXPECT_EQ(text.text(), "1\tb\t\r\n2\ta\t\r\n");
    expectOneUndoStep();
}

} // namespace
} // namespace tsk::test
