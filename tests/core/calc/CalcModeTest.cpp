/*
 * Checks switching between text and calculation mode, the reset for a new document, and the rules
 * that enable commands by the size of the area. Toggling changes the state and returns a setup
 * with the values the window should take over, so the tests compare both, along with what was
 * written to the settings.
 */
#include "calc/CalcMode.h"

#include "calc/CalcState.h"
#include "settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tsk::test {
namespace {

class CalcModeTest : public testing::Test {
protected:
    CalcModeTest() : settings(dir.file("settings.json")) {}

    // Declared before settings, whose file lies in this directory.
    TempDir dir;
    SettingsStore settings;
    CalcState state;
};

// The tab width comes from "RetuHaba" here and not from "TabStops". Dialog units are four per
// character: 12 * 4 = 48. The line number mode is also stored under "Line".
TEST_F(CalcModeTest, EnteringTurnsWrapOffAndShowsDisplayLineNumbers) {
    settings.WriteProfileInt("Settings", "RetuHaba", 12);
    settings.WriteProfileInt("Settings", "TabStops", 4);
    const CalcModeSetup setup = ToggleCalcMode(state, settings);
    EXPECT_TRUE(state.m_bCalcMode);
    EXPECT_TRUE(setup.calcMode);
    EXPECT_FALSE(setup.wordWrap);
    EXPECT_EQ(setup.lineNumberMode, 1);
    EXPECT_EQ(settings.GetProfileInt("Settings", "Line", 0), 1);
    EXPECT_EQ(state.m_nTabWidth, 12);
    EXPECT_EQ(setup.tabWidth, 12);
    EXPECT_EQ(setup.tabStopDialogUnits, 48);
    EXPECT_FALSE(setup.focusToFrame);
}

// Leaving goes back to "TabStops": 4 characters, 16 units. The setup asks for line number mode 0,
// but the stored "Line" value keeps the 2 set in between.
TEST_F(CalcModeTest, LeavingRestoresWrapAndTheTextTabWidth) {
    settings.WriteProfileInt("Settings", "TabStops", 4);
    ToggleCalcMode(state, settings);
    settings.WriteProfileInt("Settings", "Line", 2);
    const CalcModeSetup setup = ToggleCalcMode(state, settings);
    EXPECT_FALSE(state.m_bCalcMode);
    EXPECT_TRUE(setup.wordWrap);
    EXPECT_EQ(setup.lineNumberMode, 0);
    EXPECT_EQ(settings.GetProfileInt("Settings", "Line", 0), 2); // not written
    EXPECT_EQ(setup.tabWidth, 4);
    EXPECT_EQ(setup.tabStopDialogUnits, 16);
    EXPECT_TRUE(setup.focusToFrame);
    EXPECT_TRUE(setup.clearPendingSplitMode);
}

// Neither width is in the settings, so both modes fall back to 8 characters, or 8 * 4 = 32 units.
TEST_F(CalcModeTest, DefaultWidthsAreEight) {
    EXPECT_EQ(EnterCalcMode(state, settings).tabWidth, 8);
    EXPECT_EQ(LeaveCalcMode(state, settings).tabStopDialogUnits, 32);
}

// Two toggles return to the starting mode; area and selection must come through both.
TEST_F(CalcModeTest, ModeKeepsTheAreaAndSelection) {
    state.m_nAreaCol1 = 1;
    state.m_nAreaCol2 = 2;
    state.m_nSelEnd = 9;
    ToggleCalcMode(state, settings);
    ToggleCalcMode(state, settings);
    EXPECT_EQ(state.m_nAreaCol2, 2);
    EXPECT_EQ(state.m_nSelEnd, 9);
}

// The extension counts in all lower or all upper case, not mixed, and just at the end of the file
// name: neither an inner ".vud" nor one in a directory name is enough.
TEST_F(CalcModeTest, OnlyVudExtensionsOpenInCalculationMode) {
    EXPECT_TRUE(IsCalcDocumentPath("/home/u/table.vud"));
    EXPECT_TRUE(IsCalcDocumentPath("/home/u/TABLE.VUD"));
    EXPECT_FALSE(IsCalcDocumentPath("/home/u/table.Vud"));
    EXPECT_FALSE(IsCalcDocumentPath("/home/u/table.vud.tex"));
    EXPECT_FALSE(IsCalcDocumentPath("/home/u.vud/table"));
    EXPECT_FALSE(IsCalcDocumentPath(""));
}

// The path alone decides the mode, whatever it was before. An empty area is stored as 0 to -1, so
// that last - first + 1 gives a width and height of 0.
TEST_F(CalcModeTest, ResetForANewDocument) {
    state.m_nAreaCol1 = 2;
    state.m_nAreaRow2 = 5;
    state.m_nSelStart = 3;
    state.m_nSelEnd = 7;
    state.m_bRangePick = true;
    state.m_nDecimals = 3;
    ResetCalcState(state, settings, "/tmp/a.vud");
    EXPECT_TRUE(state.m_bCalcMode);
    EXPECT_EQ(state.m_nAreaCol1, 0);
    EXPECT_EQ(state.m_nAreaRow1, 0);
    EXPECT_EQ(state.m_nAreaCol2, -1);
    EXPECT_EQ(state.m_nAreaRow2, -1);
    EXPECT_EQ(state.m_nSelStart, 0);
    EXPECT_EQ(state.m_nSelEnd, 0);
    EXPECT_FALSE(state.m_bRangePick);
    EXPECT_EQ(state.m_nDecimals, 1); // "Sho" missing

    settings.WriteProfileInt("Settings", "Sho", 3);
    ResetCalcState(state, settings, "/tmp/a.tex");
    EXPECT_FALSE(state.m_bCalcMode);
    EXPECT_EQ(state.m_nDecimals, 3);
}

// "  A" takes 3 characters, each further letter 3 more as tab, space and letter, and a last tab
// closes the ruler: 3 + 75 + 1 = 79. There is no column name past Z.
TEST(ColumnRuler, LettersAToZEachOneCharacterIntoItsColumn) {
    const std::string ruler = ColumnRulerText();
    EXPECT_EQ(ruler.substr(0, 8), "  A\t B\t ");
    EXPECT_EQ(ruler.substr(ruler.size() - 4), "\t Z\t");
    EXPECT_EQ(ruler.size(), 3u + 25u * 3u + 1u);
    EXPECT_EQ(ruler.find("AA"), std::string::npos);
}

// With columns 1 to 2 and row 3 alone, the area is 2 wide and 1 high: row results and a row
// transform are allowed, their column counterparts are not. A second row swaps this for column
// results and the row transform. An empty area allows both transforms but no results.
TEST(EnableRules, FollowTheAreaSize) {
    CalcState state; // empty area
    EXPECT_FALSE(state.AllowsRowResults());
    EXPECT_FALSE(state.AllowsColumnResults());
    EXPECT_TRUE(state.AllowsColumnTransform());
    EXPECT_TRUE(state.AllowsRowTransform());
    state.m_nAreaCol1 = 1;
    state.m_nAreaCol2 = 2;
    state.m_nAreaRow1 = 3;
    state.m_nAreaRow2 = 3;
    EXPECT_TRUE(state.AllowsRowResults());
    EXPECT_FALSE(state.AllowsColumnResults());
    EXPECT_FALSE(state.AllowsColumnTransform());
    EXPECT_TRUE(state.AllowsRowTransform());
    state.m_nAreaRow2 = 4;
    EXPECT_TRUE(state.AllowsColumnResults());
    EXPECT_FALSE(state.AllowsRowTransform());
}

} // namespace
} // namespace tsk::test
