/*
 * Checks how an empty table is inserted below the caret's line and how the table width is chosen.
 * The parameterized cases set the dialog's answer, call MakeTable and compare the whole text. The
 * settings tests follow the values that pass between dialog, settings and state, including a
 * cancelled dialog and a table that is too large.
 */
#include "calc/TableCreation.h"

#include "CalcFixture.h"

#include <ostream>

namespace tsk::test {
namespace {

struct TableCase {
    const char* name;
    std::string text;
    std::string caretAfter; // "" = the start of the text
    // Given in the order rows, columns, header, first column.
    TableChoice choice;
    std::string expected;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

class MakeTableTest : public CalcFixture, public testing::WithParamInterface<TableCase> {};

TEST_P(MakeTableTest, InsertsBelowTheCaretsLine) {
    const TableCase& c = GetParam();
    load(c.text);
    const int caret = c.caretAfter.empty() ? 0 : after(c.caretAfter);
    // The position within the line does not matter: with the caret in front of "x" the table still
    // goes below it.
    text.SetSel(caret, caret);
    dialogs.table = c.choice;
    MakeTable(view, dialogs, settings);
    EXPECT_EQ(text.text(), c.expected);
    expectOneUndoStep();
}

// A row of three empty cells, each closed by its own tab.
const std::string kThreeTabs = "\t\t\t\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, MakeTableTest,
    testing::Values(
        TableCase{"Plain",
                  "x",
                  "",
                  {2, 3, false, FirstColumn::None},
                  "x\r\n\r\n" + kThreeTabs + kThreeTabs},
        TableCase{"HeaderAndNumbers",
                  "x",
                  "x",
                  {2, 3, true, FirstColumn::Numbers},
                  "x\r\n\r\nA\tB\tC\tD\t\r\n1\t\t\t\t\r\n2\t\t\t\t\r\n"},
        // The caret on line 4 (from 0): the first row is line 7 (from 1).
        TableCase{"LineNumbers",
                  "0\r\n1\r\n2\r\n3\r\n4\r\n5",
                  "4",
                  {2, 1, false, FirstColumn::LineNumbers},
                  "0\r\n1\r\n2\r\n3\r\n4\r\n\r\n7\t\t\r\n8\t\t\r\n\r\n5"},
        TableCase{"LineNumbersBelowAHeader",
                  "x",
                  "",
                  {1, 1, true, FirstColumn::LineNumbers},
                  "x\r\n\r\nA\tB\t\r\n4\t\t\r\n"},
        TableCase{"ThirtyColumnsAreTwentySix",
                  "",
                  "",
                  {1, 30, false, FirstColumn::None},
                  "\r\n\r\n" + std::string(26, '\t') + "\r\n"},
        // Past Z the header cell stays empty.
        TableCase{
            "HeaderEndsAtZ",
            "",
            "",
            {0, 26, true, FirstColumn::Numbers},
            "\r\n\r\nA\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\tL\tM\tN\tO\tP\tQ\tR\tS\tT\tU\tV\tW\tX\tY\t"
            "Z\t\t\r\n"}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

class TableSettingsTest : public CalcFixture {};

TEST_F(TableSettingsTest, DialogOpensWithTheStoredChoiceAndStoresTheNew) {
    load("x");
    // Without an answer the dialog is cancelled, and what it showed are the values used when
    // nothing is stored.
    MakeTable(view, dialogs, settings);
    ASSERT_TRUE(dialogs.shownTable);
    EXPECT_EQ(dialogs.shownTable->rows, 5);
    EXPECT_EQ(dialogs.shownTable->columns, 5);
    EXPECT_FALSE(dialogs.shownTable->header);
    EXPECT_EQ(dialogs.shownTable->firstColumn, FirstColumn::None);
    expectUnchanged("x");

    dialogs.table = TableChoice{3, 40, true, FirstColumn::LineNumbers};
    MakeTable(view, dialogs, settings);
    EXPECT_EQ(settings.GetProfileInt("Settings", "Gyo", 0), 3);
    // The limit of 26 columns is applied before the choice is stored.
    EXPECT_EQ(settings.GetProfileInt("Settings", "Retu", 0), 26);
    EXPECT_EQ(settings.GetProfileInt("Settings", "ABC", 0), 1);
    EXPECT_EQ(settings.GetProfileInt("Settings", "No", 0), 2);
}

TEST_F(TableSettingsTest, ATableTooLargeForTheTextIsRefused) {
    load("x");
    // The size of this table does not fit in 32 bits, so it has to be checked without overflow and
    // before any text is built.
    dialogs.table = TableChoice{2000000000, 26, false, FirstColumn::Numbers};
    MakeTable(view, dialogs, settings);
    expectUnchanged("x");
    EXPECT_EQ(prompter.beeps, 1);
    // This size fits easily in an int, at 40000 * 28 = 1120000 bytes, but is still more than the
    // text accepts. It is refused with a beep of its own.
    dialogs.table = TableChoice{40000, 26, false, FirstColumn::None};
    MakeTable(view, dialogs, settings);
    expectUnchanged("x");
    EXPECT_EQ(prompter.beeps, 2);
}

TEST_F(TableSettingsTest, WidthTwelve) {
    state.m_nTabWidth = 8;
    // The dialog works with positions in a list of widths, while the state and the settings hold
    // the width itself.
    dialogs.tableWidth = 2; // the entry "12"
    EXPECT_TRUE(ChangeTableWidth(state, dialogs, settings));
    EXPECT_EQ(dialogs.shownTableWidth, 1); // "8"
    EXPECT_EQ(state.m_nTabWidth, 12);
    EXPECT_EQ(settings.GetProfileInt("Settings", "RetuHaba", 0), 12);

    dialogs.tableWidth.reset();
    EXPECT_FALSE(ChangeTableWidth(state, dialogs, settings));
    // The dialog now opens on the entry for 12, and cancelling it returns false and keeps that
    // width.
    EXPECT_EQ(dialogs.shownTableWidth, 2);
    EXPECT_EQ(state.m_nTabWidth, 12);
}

} // namespace
} // namespace tsk::test
