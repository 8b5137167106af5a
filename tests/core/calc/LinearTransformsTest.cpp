/*
 * Checks that scaling and mapping write a computed column or row beside the chosen one, as a
 * single text change. A test loads a table, places the caret or records a selection, and sets the
 * answer the dialog will give before it calls the transform. It then compares the whole text, and
 * in places the values the dialog opened with and those stored in the settings. A dialog left
 * without an answer counts as cancelled.
 */
#include "calc/LinearTransforms.h"

#include "CalcFixture.h"

namespace tsk::test {
namespace {

class LinearTransformsTest : public CalcFixture {
protected:
    // Sets the answer for the scale dialog, so it must run before the transform. With 1, 2, 1, 2 a
    // cell of 3 becomes 3 * 1/2 + 1/2 = 2.0.
    void scaleBy(int m, int n, int p, int q) { dialogs.scale = ScaleParameters{m, n, p, q}; }
};

TEST_F(LinearTransformsTest, ColumnWithoutSelectionTransformsEveryRowAndEmptyCells) {
    load("a\t3\r\nb\t\r\nc\t5");
    text.SetSel(after("a\t"), after("a\t"));
    scaleBy(1, 2, 1, 2);
    TransformByScale(view, dialogs, settings, Orientation::Columns, Side::After);
    // Row b has an empty cell, which counts as 0 in a column and so yields 0 * 1/2 + 1/2 = 0.5.
    EXPECT_EQ(text.text(), "a\t3\t2.0\r\nb\t\t0.5\r\nc\t5\t3.0");
    EXPECT_EQ(text.selStart(), static_cast<int>(text.text().size()));
    expectOneUndoStep();
    // The shown values are those from before the answer: the last one is 1 here, although the
    // answer holds 2. The settings below hold the answer.
    ASSERT_TRUE(dialogs.shownScale);
    EXPECT_EQ(dialogs.shownScale->m, 1);
    EXPECT_EQ(dialogs.shownScale->q, 1);
    EXPECT_EQ(settings.GetProfileInt("Settings", "Num1", 0), 1);
    EXPECT_EQ(settings.GetProfileInt("Settings", "Num", 0), 2);
    EXPECT_EQ(settings.GetProfileInt("Settings", "Num2", 0), 1);
    EXPECT_EQ(settings.GetProfileInt("Settings", "Num3", 0), 2);
}

TEST_F(LinearTransformsTest, ColumnLeftMovesTheDataRight) {
    load("a\t3\r\nb\t4");
    text.SetSel(after("a\t"), after("a\t"));
    scaleBy(1, 2, 1, 2);
    TransformByScale(view, dialogs, settings, Orientation::Columns, Side::Before);
    EXPECT_EQ(text.text(), "a\t2.0\t3\r\nb\t2.5\t4");
}

TEST_F(LinearTransformsTest, ColumnWithSelectionTakesTheRowsOfTheArea) {
    load("a\t1\r\nb\t2\r\nc\t3\r\nd\t4");
    // The recorded area covers rows b and c only, so rows a and d must not even gain a tab.
    selectAndRecord(after("b\t"), after("c\t3"));
    scaleBy(10, 1, 0, 1);
    state.m_nDecimals = 0;
    TransformByScale(view, dialogs, settings, Orientation::Columns, Side::After);
    EXPECT_EQ(text.text(), "a\t1\r\nb\t2\t20\r\nc\t3\t30\r\nd\t4");
    EXPECT_EQ(state.m_nSelStart, after("b\t"));
}

TEST_F(LinearTransformsTest, MapDefaultsTakeSixtyToSixtyFiveAndOneTwentyToOneHundred) {
    load("60\t\r\n120\t\r\n90\t");
    text.SetSel(0, 0);
    dialogs.map = MapParameters{};
    TransformByMap(view, dialogs, settings, Orientation::Columns, Side::After);
    // The mapping is linear between the two pairs: 90 lies halfway from 60 to 120 and so gives 65
    // + 35/2 = 82.5.
    EXPECT_EQ(text.text(), "60\t65.0\t\r\n120\t100.0\t\r\n90\t82.5\t");
    ASSERT_TRUE(dialogs.shownMap);
    EXPECT_EQ(dialogs.shownMap->a, 60);
    EXPECT_EQ(dialogs.shownMap->b, 120);
    EXPECT_EQ(dialogs.shownMap->c, 65);
    EXPECT_EQ(dialogs.shownMap->d, 100);
    EXPECT_EQ(settings.GetProfileInt("Settings", "B", 0), 120);
}

TEST_F(LinearTransformsTest, RowBelowSkipsEmptyCellsAndEndsWithoutTab) {
    load("h\r\n1\t\t3\r\nz");
    text.SetSel(after("1\t"), after("1\t"));
    scaleBy(2, 1, 0, 1);
    TransformByScale(view, dialogs, settings, Orientation::Rows, Side::After);
    // A row transform leaves an empty cell empty, where a column transform would compute a value
    // for it. The new row has no closing tab because its source row has none.
    EXPECT_EQ(text.text(), "h\r\n1\t\t3\r\n2.0\t\t6.0\r\nz");
    expectOneUndoStep();
}

TEST_F(LinearTransformsTest, RowAboveOnTheLastRow) {
    load("h\r\n1\t2");
    text.SetSel(after("1"), after("1"));
    dialogs.map = MapParameters{0, 10, 0, 100};
    state.m_nDecimals = 0;
    TransformByMap(view, dialogs, settings, Orientation::Rows, Side::Before);
    // Mapping 0..10 onto 0..100 turns 1 and 2 into 10 and 20. The new row brings its own line end,
    // and the last row stays without one.
    EXPECT_EQ(text.text(), "h\r\n10\t20\r\n1\t2");
}

TEST_F(LinearTransformsTest, RowBelowOnTheLastRowAppends) {
    load("1\t2");
    text.SetSel(0, 0);
    scaleBy(1, 1, 1, 1);
    TransformByScale(view, dialogs, settings, Orientation::Rows, Side::After);
    // The source row has no line end, so one has to be written before the new row.
    EXPECT_EQ(text.text(), "1\t2\r\n2.0\t3.0");
}

TEST_F(LinearTransformsTest, RowWithSelectionTakesTheColumnsOfTheArea) {
    load("1\t2\t3\t4");
    selectAndRecord(after("1\t"), after("3"));
    scaleBy(1, 1, 1, 1);
    TransformByScale(view, dialogs, settings, Orientation::Rows, Side::After);
    // The area spans columns 1 and 2. A leading tab keeps the results under their sources, and
    // nothing is written for column 3.
    EXPECT_EQ(text.text(), "1\t2\t3\t4\r\n\t3.0\t4.0");
}

TEST_F(LinearTransformsTest, ZeroDivisorWritesError) {
    load("1\t5\r\n2\t0");
    text.SetSel(after("1\t"), after("1\t"));
    scaleBy(1, 0, 0, 1);
    TransformByScale(view, dialogs, settings, Orientation::Columns, Side::After);
    EXPECT_EQ(text.text(), "1\t5\tError\r\n2\t0\tError");
    // The second transform works on the text left by the first. Both source points are 5, which
    // makes the divisor zero, and the first row now has three cells, so three errors appear below
    // it.
    dialogs.map = MapParameters{5, 5, 0, 1};
    text.SetSel(0, 0);
    TransformByMap(view, dialogs, settings, Orientation::Rows, Side::After);
    EXPECT_EQ(text.text(), "1\t5\tError\r\nError\tError\tError\r\n2\t0\tError");
}

TEST_F(LinearTransformsTest, RowsWithoutTabsHaveNoCellsToRead) {
    load("60\r\n90\r\n");
    text.SetSel(0, 0);
    dialogs.map = MapParameters{};
    TransformByMap(view, dialogs, settings, Orientation::Columns, Side::After);
    // A line without a tab yields 0 instead of its number, and 0 maps to 65 - 60 * 35/60 = 30.0.
    // The empty line after the final line end is given a result as well.
    EXPECT_EQ(text.text(), "60\t30.0\r\n90\t30.0\r\n\t30.0");
}

TEST_F(LinearTransformsTest, CancelChangesNothing) {
    const std::string table = "1\t2\r\n3\t4";
    load(table);
    settings.WriteProfileInt("Settings", "Num1", 7);
    TransformByScale(view, dialogs, settings, Orientation::Columns, Side::After);
    TransformByMap(view, dialogs, settings, Orientation::Rows, Side::After);
    expectUnchanged(table);
    // The stored 7 shows that the dialog did open with the settings before it was cancelled.
    EXPECT_EQ(dialogs.shownScale->m, 7);
    EXPECT_EQ(settings.GetProfileInt("Settings", "A", -1), -1);
}

} // namespace
} // namespace tsk::test
