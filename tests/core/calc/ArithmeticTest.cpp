/*
 * Checks arithmetic between two columns or two rows of a table, and the rounding setting that
 * shapes the results. A scripted dialog supplies the choice of operands and operator and records
 * the defaults it was opened with; leaving the choice unset acts as Cancel. The operation then
 * writes a new column or row before or after the operands and stores the operator in the settings,
 * under one key for columns and another for rows. Columns are counted from 0 in the choices, rows
 * from 1.
 */
#include "calc/Arithmetic.h"

#include "CalcFixture.h"

#include <ostream>

namespace tsk::test {
namespace {

class ArithmeticTest : public CalcFixture {};

// One table with the dialog's answer. The choice holds a column, the operator and the other
// column, in the order picked in the dialog.
struct ColumnsCase {
    const char* name;
    std::string text;
    TwoColumnsChoice choice;
    Side side;
    std::string expected;
};

void PrintTo(const ColumnsCase& c, std::ostream* os) {
    *os << c.name;
}

class TwoColumnsTest : public CalcFixture, public testing::WithParamInterface<ColumnsCase> {};

// The column further left is the first operand whichever way round the dialog names the two. The
// result is a single undo step, and the operator is remembered for the next time.
TEST_P(TwoColumnsTest, LeftColumnIsTheFirstOperand) {
    const ColumnsCase& c = GetParam();
    load(c.text);
    // A bare caret with no area recorded, so all rows of the table are calculated.
    text.SetSel(0, 0);
    dialogs.twoColumns = c.choice;
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Columns, c.side);
    EXPECT_EQ(text.text(), c.expected);
    expectOneUndoStep();
    // The default of -1 would show that nothing had been stored.
    EXPECT_EQ(settings.GetProfileInt("Settings", "SisokuR", -1), static_cast<int>(c.choice.op));
}

// Before inserts 10 - 4 = 6.0 in front of the left operand, behind x. An error stays in its own
// row: 6 / 0 gives Error while the rows around it give 2.0 and 3.0. Empty cells count as 0, so
// adding two of them gives 0.0 and dividing them gives Error. The empty text after a final line
// break is not a row and gets no result.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoColumnsTest,
    testing::Values(
        ColumnsCase{"Divide", "10\t4", {0, Operator::Divide, 1}, Side::After, "10\t4\t2.5"},
        // B / A chosen in the dialog: still A / B.
        ColumnsCase{"DivideSwapped", "10\t4", {1, Operator::Divide, 0}, Side::After, "10\t4\t2.5"},
        ColumnsCase{
            "Before", "x\t10\t4", {1, Operator::Subtract, 2}, Side::Before, "x\t6.0\t10\t4"},
        ColumnsCase{"ErrorInOneRowOnly",
                    "6\t3\r\n6\t0\r\n6\t2",
                    {0, Operator::Divide, 1},
                    Side::After,
                    "6\t3\t2.0\r\n6\t0\tError\r\n6\t2\t3.0"},
        // Every row gets a result, also with empty cells.
        ColumnsCase{"EmptyRows",
                    "2\t3\r\n\t\r\n",
                    {0, Operator::Add, 1},
                    Side::After,
                    "2\t3\t5.0\r\n\t\t0.0\r\n"},
        ColumnsCase{"EmptyRowsDivide",
                    "2\t4\r\n\t",
                    {0, Operator::Divide, 1},
                    Side::After,
                    "2\t4\t0.5\r\n\t\tError"},
        ColumnsCase{"Multiply",
                    "1.5\t4\t\r\n",
                    {0, Operator::Multiply, 1},
                    Side::After,
                    "1.5\t4\t6.0\t\r\n"}),
    [](const testing::TestParamInfo<ColumnsCase>& info) { return std::string(info.param.name); });

TEST_F(ArithmeticTest, TwoColumnsWithSelectionTakesTheRowsOfTheArea) {
    load("h\t\t\r\n1\t2\r\n3\t4\r\n5\t6");
    // The area covers the rows 1 2 and 3 4, so the heading row and the row 5 6 get no result.
    selectAndRecord(after("h\t\t\r\n"), after("3\t4"));
    dialogs.twoColumns = TwoColumnsChoice{0, Operator::Add, 1};
    // With no decimals the sums appear as 3 and 7 instead of 3.0 and 7.0.
    state.m_nDecimals = 0;
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Columns, Side::After);
    EXPECT_EQ(text.text(), "h\t\t\r\n1\t2\t3\r\n3\t4\t7\r\n5\t6");

    // A caret without a selection: every row from the area's first row.
    text.SetSel(after("1\t"), after("1\t"));
    // The area recorded earlier still sets the first row, so the heading is left out again, but
    // now the last row is included with 5 + 6 = 11. The results go in front of column 0.
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Columns, Side::Before);
    EXPECT_EQ(text.text(), "h\t\t\r\n3\t1\t2\t3\r\n7\t3\t4\t7\r\n11\t5\t6");
}

// No choice is scripted, so the dialog is cancelled and just its defaults are examined. The area
// runs from b to g, which is columns 1 to 2, and the stored operator value 2 comes back as Add.
TEST_F(ArithmeticTest, TwoColumnsDefaults) {
    load("a\tb\tc\td\r\ne\tf\tg\th");
    selectAndRecord(after("a\t"), after("g"));
    settings.WriteProfileInt("Settings", "SisokuR", 2);
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Columns, Side::After);
    ASSERT_TRUE(dialogs.shownTwoColumns);
    EXPECT_EQ(dialogs.shownTwoColumns->firstColumn, 1);
    EXPECT_EQ(dialogs.shownTwoColumns->secondColumn, 2); // the area's last column
    EXPECT_EQ(dialogs.shownTwoColumns->op, Operator::Add);

    // A bare caret in column 2 suggests that column and its right neighbour instead of the area's
    // edges.
    text.SetSel(after("e\tf\t"), after("e\tf\t"));
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Columns, Side::After);
    EXPECT_EQ(dialogs.shownTwoColumns->firstColumn, 2);
    EXPECT_EQ(dialogs.shownTwoColumns->secondColumn, 3); // the next one
}

// The first two calls run with no choice set, which is Cancel; the next two name the same column
// or row twice. Neither kind may touch the text or store an operator, hence the -1 at the end.
TEST_F(ArithmeticTest, SameColumnOrRowTwiceOrCancelChangesNothing) {
    const std::string table = "1\t2\r\n3\t4";
    load(table);
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Columns, Side::After);
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Rows, Side::After);
    dialogs.twoColumns = TwoColumnsChoice{1, Operator::Add, 1};
    dialogs.twoRows = TwoRowsChoice{2, Operator::Add, 2};
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Columns, Side::After);
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Rows, Side::After);
    expectUnchanged(table);
    EXPECT_EQ(settings.GetProfileInt("Settings", "SisokuR", -1), -1);
    EXPECT_EQ(settings.GetProfileInt("Settings", "SisokuG", -1), -1);
}

struct RowsCase {
    const char* name;
    std::string text;
    // The caret goes behind the first occurrence of this text; empty means the start of the table.
    std::string caretAfter;
    TwoRowsChoice choice;
    Side side;
    std::string expected;
};

void PrintTo(const RowsCase& c, std::ostream* os) {
    *os << c.name;
}

class TwoRowsTest : public CalcFixture, public testing::WithParamInterface<RowsCase> {};

// The upper row is the first operand, in whichever order the dialog names the rows. The operator
// goes under a key of its own, apart from the one for columns.
TEST_P(TwoRowsTest, UpperRowIsTheFirstOperand) {
    const RowsCase& c = GetParam();
    load(c.text);
    const int caret = c.caretAfter.empty() ? 0 : after(c.caretAfter);
    text.SetSel(caret, caret);
    dialogs.twoRows = c.choice;
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Rows, c.side);
    EXPECT_EQ(text.text(), c.expected);
    expectOneUndoStep();
    EXPECT_EQ(settings.GetProfileInt("Settings", "SisokuG", -1), static_cast<int>(c.choice.op));
}

// Subtracting 4 1 from 9 5 gives 5.0 and 4.0 with the rows named in either order. The result goes
// above the upper or below the lower operand, so rows 1 and 3 put 4.0 and 6.0 under row 3 and the
// row x between them takes no part. Unlike the column case, a pair of empty cells leaves an empty
// cell, while 3 times one empty cell gives 0.0.
INSTANTIATE_TEST_SUITE_P(Cases, TwoRowsTest,
                         testing::Values(
                             // Rows 2 and 3 (counted from 1), in either order.
                             RowsCase{"SubtractBelow",
                                      "h\r\n9\t5\r\n4\t1\r\nz",
                                      "h\r\n",
                                      {2, Operator::Subtract, 3},
                                      Side::After,
                                      "h\r\n9\t5\r\n4\t1\r\n5.0\t4.0\r\nz"},
                             RowsCase{"SubtractSwapped",
                                      "h\r\n9\t5\r\n4\t1\r\nz",
                                      "h\r\n",
                                      {3, Operator::Subtract, 2},
                                      Side::After,
                                      "h\r\n9\t5\r\n4\t1\r\n5.0\t4.0\r\nz"},
                             RowsCase{"Above",
                                      "h\r\n9\t5\r\n4\t1",
                                      "h\r\n",
                                      {2, Operator::Add, 3},
                                      Side::Before,
                                      "h\r\n13.0\t6.0\r\n9\t5\r\n4\t1"},
                             // Both empty: an empty cell; one empty: it counts as 0.
                             RowsCase{"EmptyCells",
                                      "1\t\t3\t\r\n2\t\t\t",
                                      "",
                                      {1, Operator::Multiply, 2},
                                      Side::After,
                                      "1\t\t3\t\r\n2\t\t\t\r\n2.0\t\t0.0\t"},
                             RowsCase{"DivisionByZero",
                                      "1\t2\r\n0\t4",
                                      "",
                                      {1, Operator::Divide, 2},
                                      Side::After,
                                      "1\t2\r\n0\t4\r\nError\t0.5"},
                             RowsCase{"NotAdjacent",
                                      "1\t2\r\nx\r\n3\t4\r\nend",
                                      "",
                                      {1, Operator::Add, 3},
                                      Side::After,
                                      "1\t2\r\nx\r\n3\t4\r\n4.0\t6.0\r\nend"}),
                         [](const testing::TestParamInfo<RowsCase>& info) {
                             return std::string(info.param.name);
                         });

// The area starts in row 1 and ends in row 3, and these become the defaults. The stored operator
// value 3 comes back as Subtract.
TEST_F(ArithmeticTest, TwoRowsDefaults) {
    load("a\tb\r\nc\td\r\ne\tf\r\ng\th");
    selectAndRecord(after("a\t"), after("e"));
    settings.WriteProfileInt("Settings", "SisokuG", 3);
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Rows, Side::After);
    ASSERT_TRUE(dialogs.shownTwoRows);
    EXPECT_EQ(dialogs.shownTwoRows->firstRow, 1);
    EXPECT_EQ(dialogs.shownTwoRows->secondRow, 3); // the area's last row
    EXPECT_EQ(dialogs.shownTwoRows->op, Operator::Subtract);

    // The caret stands in the fourth and last row, so the suggested second row, 5, is one past the
    // table.
    text.SetSel(after("g"), after("g"));
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Rows, Side::After);
    EXPECT_EQ(dialogs.shownTwoRows->firstRow, 4);
    EXPECT_EQ(dialogs.shownTwoRows->secondRow, 5); // the next one
}

// The area spans columns 1 and 2, giving 1 + 1 = 2 and 2 + 1 = 3. The new row begins with an empty
// cell so that the results stand under their columns, and it ends after column 2.
TEST_F(ArithmeticTest, TwoRowsWithSelectionTakesTheColumnsOfTheArea) {
    load("0\t1\t2\t3\r\n1\t1\t1\t1");
    selectAndRecord(after("0\t"), after("1\t1\t1"));
    dialogs.twoRows = TwoRowsChoice{1, Operator::Add, 2};
    state.m_nDecimals = 0;
    ArithmeticOfTwo(view, dialogs, settings, Orientation::Rows, Side::After);
    EXPECT_EQ(text.text(), "0\t1\t2\t3\r\n1\t1\t1\t1\r\n\t2\t3");
}

TEST_F(ArithmeticTest, RoundOffSetsTheDecimalsOfLaterResults) {
    // No answer is scripted yet, so this call is a Cancel: it leaves one decimal and stores
    // nothing.
    SetRoundOff(state, dialogs, settings);
    EXPECT_EQ(dialogs.shownRoundOff, 0); // first entry when "Sho" is missing
    EXPECT_EQ(state.m_nDecimals, 1);     // Cancel
    EXPECT_EQ(settings.GetProfileInt("Settings", "Sho", -1), -1);

    dialogs.roundOff = 2; // entry "3"
    // The stored value is the position in the list, counted from 0, and position 2 gives two
    // decimals.
    SetRoundOff(state, dialogs, settings);
    EXPECT_EQ(state.m_nDecimals, 2);
    EXPECT_EQ(settings.GetProfileInt("Settings", "Sho", -1), 2);

    load("m\r\nr\t1\t1\t2");
    // The selection starts behind the label r, so the average is (1 + 1 + 2) / 3, shown as 1.33
    // with the two decimals just set.
    selectAndRecord(after("r\t"), static_cast<int>(text.text().size()));
    AverageRows(view, Side::After);
    EXPECT_EQ(text.text(), "m\r\nr\t1\t1\t2\t1.33");

    // The dialog now opens on the stored position.
    SetRoundOff(state, dialogs, settings);
    EXPECT_EQ(dialogs.shownRoundOff, 2);
}

TEST(ArithmeticResult, OperatorsAndDivisionByZero) {
    CalcState state;
    // The number of decimals is taken from the state, so it is set here to get texts such as 12.0.
    state.m_nDecimals = 1;
    EXPECT_EQ(ArithmeticResult(state, Operator::Multiply, 3, 4), "12.0");
    EXPECT_EQ(ArithmeticResult(state, Operator::Divide, 10, 4), "2.5");
    EXPECT_EQ(ArithmeticResult(state, Operator::Divide, 1, 0), "Error");
    // Negative zero compares equal to zero and is caught as a divisor too; the bare division 0 /
    // -0.0 would give NaN.
    EXPECT_EQ(ArithmeticResult(state, Operator::Divide, 0, -0.0), "Error");
    EXPECT_EQ(ArithmeticResult(state, Operator::Add, 1, 2), "3.0");
    EXPECT_EQ(ArithmeticResult(state, Operator::Subtract, 1, 2), "-1.0");
}

} // namespace
} // namespace tsk::test
