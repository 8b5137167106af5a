/*
 * Checks the four operations that add sums or means of a selected area as a new row or column.
 * They read the area and the format from the recorded state, not from a dialog, so each test loads
 * the text first and then records a selection. The case table compares text, caret and undo steps
 * for both sides, both languages and areas at the edge of the text. The last tests cover areas
 * that are inverted, not selected or larger than the text.
 */
#include "calc/SumsAndMeans.h"

#include "CalcFixture.h"

#include <functional>

namespace tsk::test {
namespace {

// The four-row table: each cell closed by a tab, no final line end.
const std::string kTable = "x\ta\tb\t\r\nr1\t1\t2\t\r\nr2\t3\t4\t\r\nr3\t5\t\t";
// Each label is two Shift-JIS characters of two bytes, so it moves later offsets by four.
const std::string kSum = "\x8d\x87\x8c\x76";  // 合計
const std::string kMean = "\x95\xbd\x8b\xcf"; // 平均

using Operation = std::function<void(CalcView&)>;

// One operation on one selection. The english flag selects "Sum" and "Mean" in place of the
// Shift-JIS labels.
struct OpCase {
    const char* name;
    std::string text;
    std::string startAfter; // selection from after this ("" = text start)
    std::string endAfter;   // to after this ("" = text end)
    Operation operation;
    bool english;
    int decimals;
    std::string expected;
    std::string caretAfter; // caret after this in the result ("" = text start)
};

void PrintTo(const OpCase& c, std::ostream* os) {
    *os << c.name;
}

class TableOperationTest : public CalcFixture, public testing::WithParamInterface<OpCase> {};

TEST_P(TableOperationTest, WritesTheResultsAsOneUndoStep) {
    const OpCase& c = GetParam();
    load(c.text);
    state.m_bEnglish = c.english;
    state.m_nDecimals = c.decimals;
    // Both ends are looked up in the original text, so this has to happen before the operation
    // changes it.
    const int start = c.startAfter.empty() ? 0 : after(c.startAfter);
    const int end = c.endAfter.empty() ? static_cast<int>(c.text.size()) : after(c.endAfter);
    selectAndRecord(start, end);
    c.operation(view);
    EXPECT_EQ(text.text(), c.expected);
    // Looked up in the expected text. The place depends on the operation: column results above the
    // area keep the recorded start, row means leave the caret behind the label, and column means
    // below leave it at the end of the new row.
    const int caret = c.caretAfter.empty() ? 0 : after(c.caretAfter);
    EXPECT_EQ(text.selStart(), caret);
    EXPECT_EQ(text.selEnd(), caret);
    expectOneUndoStep();
    EXPECT_TRUE(prompter.messages.empty());
}

// Binds the side, so that the table can hold all four operations as calls that take just the view.
Operation op(void (*function)(CalcView&, Side), Side side) {
    return [=](CalcView& view) { function(view, side); };
}

// Starting after "r1\t" gives rows r1 to r3 and the columns a and b, so the column sums are 1+3+5
// = 9.0 and 2+4+0 = 6.0. Column means divide by all three rows, giving 3.0 and 2.0. The label goes
// into the row above or the column left of the area. An area that starts in column 0 has no room
// for it, and the names there add up to 0.0.
INSTANTIATE_TEST_SUITE_P(
    Table, TableOperationTest,
    testing::Values(
        OpCase{"RowSumsRight", kTable, "r1\t", "", op(SumRows, Side::After), false, 1,
               "x\ta\tb\t" + kSum + "\t\r\nr1\t1\t2\t3.0\t\r\nr2\t3\t4\t7.0\t\r\nr3\t5\t\t5.0\t",
               ""},
        OpCase{"RowSumsLeft", kTable, "r1\t", "", op(SumRows, Side::Before), false, 1,
               "x\t" + kSum + "\ta\tb\t\r\nr1\t3.0\t1\t2\t\r\nr2\t7.0\t3\t4\t\r\nr3\t5.0\t5\t\t",
               "r1\t3.0\t"},
        OpCase{"RowSumsEnglish", kTable, "r1\t", "", op(SumRows, Side::After), true, 0,
               "x\ta\tb\tSum\t\r\nr1\t1\t2\t3\t\r\nr2\t3\t4\t7\t\r\nr3\t5\t\t5\t", ""},
        // No row above the area: the label is left out.
        OpCase{"RowSumsFromRowZero", "1\t2\t\r\n3\t4\t", "", "", op(SumRows, Side::After), false, 1,
               "1\t2\t3.0\t\r\n3\t4\t7.0\t", ""},
        OpCase{"ColumnSumsBelow", kTable, "r1\t", "", op(SumColumns, Side::After), false, 1,
               kTable + "\r\n" + kSum + "\t9.0\t6.0\t", ""},
        OpCase{"ColumnSumsBelowFromColumnZero", kTable, "b\t\r\n", "", op(SumColumns, Side::After),
               false, 1, kTable + "\r\n0.0\t9.0\t6.0\t", ""},
        OpCase{"ColumnSumsBelowMidText", kTable, "r1\t", "r2\t3\t4", op(SumColumns, Side::After),
               true, 1, "x\ta\tb\t\r\nr1\t1\t2\t\r\nr2\t3\t4\t\r\nSum\t4.0\t6.0\t\r\nr3\t5\t\t",
               ""},
        // The caret returns to the recorded start, now inside the new row, on
        // a character boundary.
        OpCase{"ColumnSumsAbove", kTable, "r1\t", "", op(SumColumns, Side::Before), false, 1,
               "x\ta\tb\t\r\n" + kSum + "\t9.0\t6.0\t\r\nr1\t1\t2\t\r\nr2\t3\t4\t\r\nr3\t5\t\t",
               "\r\n\x8d\x87"},
        OpCase{"ColumnSumsAboveEnglish", kTable, "r1\t", "", op(SumColumns, Side::Before), true, 1,
               "x\ta\tb\t\r\nSum\t9.0\t6.0\t\r\nr1\t1\t2\t\r\nr2\t3\t4\t\r\nr3\t5\t\t", "\r\nSum"},
        // Means count empty cells: (5 + 0) / 2.
        OpCase{"RowMeansRight", kTable, "r1\t", "", op(AverageRows, Side::After), false, 1,
               "x\ta\tb\t" + kMean + "\t\r\nr1\t1\t2\t1.5\t\r\nr2\t3\t4\t3.5\t\r\nr3\t5\t\t2.5\t",
               "\tb\t" + kMean},
        OpCase{"RowMeansLeft", kTable, "r1\t", "", op(AverageRows, Side::Before), true, 1,
               "x\tMean\ta\tb\t\r\nr1\t1.5\t1\t2\t\r\nr2\t3.5\t3\t4\t\r\nr3\t2.5\t5\t\t",
               "x\tMean"},
        OpCase{"RowMeanWithEmptyMiddleCell", "h\t\t\t\t\r\nr\t1\t\t3\t", "r\t", "",
               op(AverageRows, Side::After), true, 2, "h\t\t\t\tMean\t\r\nr\t1\t\t3\t1.33\t",
               "\tMean"},
        OpCase{"ColumnMeansAbove", kTable, "r1\t", "", op(AverageColumns, Side::Before), false, 1,
               "x\ta\tb\t\r\n\t3.0\t2.0\t\r\nr1\t1\t2\t\r\nr2\t3\t4\t\r\nr3\t5\t\t", "\r\n\t3."},
        OpCase{"ColumnMeansBelow", kTable, "r1\t", "", op(AverageColumns, Side::After), false, 1,
               kTable + "\r\n\t3.0\t2.0\t", kTable + "\r\n\t3.0\t2.0\t"}),
    [](const testing::TestParamInfo<OpCase>& info) { return std::string(info.param.name); });

using SumsAndMeansTest = CalcFixture;

TEST_F(SumsAndMeansTest, InvertedAreaShowsTheSelectionErrorAndChangesNothing) {
    const std::string table = "a\tb\tc\td\t\r\ne\tf\tg\th\t\r\ni\tj\tk\tl\t";
    load(table);
    selectAndRecord(after("e\tf\tg\t"), after("i\t"));
    // Makes sure that the selection really is inverted: it runs from column 3 of one row to a
    // column further left in the next.
    ASSERT_GT(state.m_nAreaCol1, state.m_nAreaCol2);
    for (auto function : {SumRows, SumColumns, AverageRows, AverageColumns}) {
        function(view, Side::After);
    }
    // One message for each of the four operations.
    EXPECT_EQ(prompter.messages.size(), 4u);
    EXPECT_EQ(prompter.messages[0].caption, "注意！");
    expectUnchanged(table);
}

TEST_F(SumsAndMeansTest, WithoutRecordedSelectionNothingHappens) {
    load(kTable);
    selectAndRecord(after("r1\t"), static_cast<int>(kTable.size()));
    state.m_nSelEnd = state.m_nSelStart; // a later caret move recorded by a transform
    // The area is still recorded, but an empty selection stops the operation before it is used,
    // and no message appears.
    SumRows(view, Side::After);
    AverageColumns(view, Side::Before);
    EXPECT_TRUE(prompter.messages.empty());
    expectUnchanged(kTable);
}

TEST_F(SumsAndMeansTest, RowsMissingFromTheTextGetNothing) {
    load("h\t\r\n1\t2\t\r\n3\t\r\nno tab");
    state.m_nDecimals = 0;
    // Any selection that is not empty will do here, since an empty one would end the operation
    // early. The area it records is replaced below.
    selectAndRecord(0, 1);
    state.m_nAreaCol1 = 0;
    state.m_nAreaRow1 = 1;
    state.m_nAreaCol2 = 1;
    state.m_nAreaRow2 = 5;
    SumRows(view, Side::After);
    // Rows 1 and 2 get their sums, and the short row is padded with a tab so that its 3 lands in
    // the new column. The line without a tab stays as it is, although the area reaches to row 5.
    EXPECT_EQ(text.text(), "h\t\t" + kSum + "\r\n1\t2\t3\t\r\n3\t\t3\r\nno tab");
}

} // namespace
} // namespace tsk::test
