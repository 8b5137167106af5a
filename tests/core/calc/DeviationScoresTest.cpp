/*
 * Checks deviation scores, which are 50 plus ten times a value's distance from the mean divided by
 * the population standard deviation. The first suite compares the score texts alone; the fixture
 * tests then insert them as a new column beside the selected data. There the text must be loaded
 * and the selection recorded before InsertDeviationScores runs, and the decimals come from the
 * shared state.
 */
#include "calc/DeviationScores.h"

#include "CalcFixture.h"

#include <ostream>

namespace tsk::test {
namespace {

struct ScoreCase {
    const char* name;
    std::vector<double> values;
    int decimals;
    std::vector<std::string> expected;
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class DeviationScoreTextsTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(DeviationScoreTextsTest, UsesThePopulationDeviation) {
    const ScoreCase& c = GetParam();
    CalcState state;
    state.m_nDecimals = c.decimals;
    EXPECT_EQ(DeviationScoreTexts(state, c.values), c.expected);
}

// A sample deviation of 40, 50, 60 would be 10 and give 40 and 60 at the ends, so these cases tell
// the two apart. Without spread there is nothing to divide by, and each value gets its own
// "Error". Three times 0.1 is a hard case because their mean in doubles need not be exactly 0.1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviationScoreTextsTest,
    testing::Values(
        // sd = 8.1649...: 50 -+ 12.247...
        ScoreCase{"FortyFiftySixty", {40, 50, 60}, 3, {"37.753", "50.000", "62.247"}},
        ScoreCase{"OneDecimal", {40, 50, 60}, 1, {"37.8", "50.0", "62.2"}},
        ScoreCase{"EqualValuesHaveNoSpread", {0.1, 0.1, 0.1}, 1, {"Error", "Error", "Error"}},
        ScoreCase{"SingleValue", {7}, 1, {"Error"}}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

class DeviationScoresTest : public CalcFixture {};

TEST_F(DeviationScoresTest, ScoresGoRightOfTheData) {
    load("n\t40\r\nm\t50\r\nk\t60\r\n");
    selectAndRecord(at("40"), after("60"));
    state.m_nDecimals = 1;
    InsertDeviationScores(view);
    EXPECT_EQ(text.text(), "n\t40\t37.8\r\nm\t50\t50.0\r\nk\t60\t62.2\r\n");
    // Scores go into three rows, but one undo must take them all back.
    expectOneUndoStep();
}

TEST_F(DeviationScoresTest, ASelectionEndingAfterATabPutsThemInFront) {
    load("40\t\r\n50\t\r\n60\t\r\n");
    selectAndRecord(0, after("60\t"));
    state.m_nDecimals = 0;
    InsertDeviationScores(view);
    EXPECT_EQ(text.text(), "38\t40\t\r\n50\t50\t\r\n62\t60\t\r\n");

    // The decimals are still 0 from above; loading a new text does not reset them.
    load("40\t\r\n50\t\r\n60\t\r\n");
    // Ending at the start of a line reaches into that line's column 0.
    selectAndRecord(0, at("60"));
    InsertDeviationScores(view);
    EXPECT_EQ(text.text(), "38\t40\t\r\n50\t50\t\r\n62\t60\t\r\n");
}

TEST_F(DeviationScoresTest, NothingWithoutASelection) {
    load("40\t\r\n50\t\r\n");
    selectAndRecord(0, 6);
    // Empties the selection after a range was recorded: the numbers in the recorded range must not
    // be used.
    text.SetSel(3, 3);
    InsertDeviationScores(view);
    expectUnchanged("40\t\r\n50\t\r\n");
    EXPECT_TRUE(text.autoRecording);
}

} // namespace
} // namespace tsk::test
