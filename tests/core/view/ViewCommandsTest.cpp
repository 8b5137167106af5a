/*
 * Runs the view commands against a settings file in a temporary folder and a prompter with
 * scripted answers, so that a choice can be followed from the question to the stored value. Tab
 * width and window placement ask and then write; ViewSetup turns stored settings, file extension
 * and header into the mode of a document; CaretMemory saves an offset with the first visible row
 * and puts both back into a TextControl. Later calls in a test build on what earlier ones stored.
 */
#include "settings/SettingsStore.h"
#include "support/FixedTextMetrics.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "text/TextControl.h"
#include "view/CaretMemory.h"
#include "view/TabWidthCommand.h"
#include "view/ViewSetup.h"
#include "view/WindowPlacementRules.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

class ViewCommandsTest : public ::testing::Test {
protected:
    // Declared before store, whose file lies in this folder, so the folder is there first and goes
    // last.
    test::TempDir dir;
    SettingsStore store{dir.file("settings.json")};
    test::ScriptedPrompter prompter;
};

TEST_F(ViewCommandsTest, TabWidthSwitchesBetweenEightAndFour) {
    prompter.answers = {Answer::Ok, Answer::Ok, Answer::Cancel};
    EXPECT_EQ(TabWidthCommand::Run(prompter, store, false, 8), 4);
    EXPECT_EQ(store.GetProfileInt("Settings", "TabStops", 0), 4);
    EXPECT_EQ(TabWidthCommand::Run(prompter, store, true, 4), 8);
    EXPECT_EQ(store.GetProfileInt("Settings", "TabStops", 0), 8);
    EXPECT_EQ(TabWidthCommand::Run(prompter, store, true, 8), std::nullopt);
    EXPECT_EQ(store.GetProfileInt("Settings", "TabStops", 0), 8);
    EXPECT_EQ(prompter.messageTexts(),
              (std::vector<std::string>{
                  "タブ幅を現在の 8 文字（既定）から\n 4 文字（半角）に設定します。",
                  "Restore Tab Stops from 4 to 8 (default).",
                  "Change Tab Stops from 8 (default) to 4."}));
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::OkCancel);
    // One character is four dialog units wide, so 4 characters give 16.
    EXPECT_EQ(TabWidthCommand::DialogUnits(4), 16);
}

TEST_F(ViewCommandsTest, PlacementStoredAtCloseAndTheTooSmallRule) {
    const ScreenSize screen{1200, 900};
    WindowPlacementRules::StoreAtClose(store, {50, 60, 700, 500}, 100, 30, screen);
    EXPECT_EQ(WindowPlacementRules::StoredPlacement(store, screen), (Placement{50, 60, 700, 500}));
    // A height of 140 is not above 5 x 30 = 150, so the default takes the window's place: five
    // sixths of 1200 is 1000 wide, and 900 - 27 = 873 high.
    WindowPlacementRules::StoreAtClose(store, {50, 60, 700, 140}, 100, 30, screen);
    EXPECT_EQ(WindowPlacementRules::StoredPlacement(store, screen), (Placement{0, 0, 1000, 873}));
}

TEST_F(ViewCommandsTest, SetWindow) {
    const ScreenSize screen{1200, 900};
    const Placement fallback{0, 0, 1000, 873};
    EXPECT_EQ(WindowPlacementRules::RestorePlacement(store, screen), fallback);

    prompter.answers = {Answer::Ok};
    WindowPlacementRules::SetRestorePlacement(prompter, store, true, {5, 6, 700, 500}, 100, 30,
                                              screen);
    EXPECT_EQ(WindowPlacementRules::RestorePlacement(store, screen), (Placement{5, 6, 700, 500}));

    prompter.answers = {Answer::Ok};
    // A width of 300 is not above 3 x 100, so even an Ok brings back the default.
    WindowPlacementRules::SetRestorePlacement(prompter, store, false, {5, 6, 300, 500}, 100, 30,
                                              screen);
    EXPECT_EQ(WindowPlacementRules::RestorePlacement(store, screen), fallback);
    EXPECT_EQ(
        prompter.messageTexts().back(),
        "ウィンドウが小さ過ぎます。もう少し、大きくして、試して下さい。デフォルトに戻します。");

    // The Ok stores 700 x 500 first; without it the default would still be in force and the Cancel
    // would prove nothing.
    prompter.answers = {Answer::Ok, Answer::Cancel};
    WindowPlacementRules::SetRestorePlacement(prompter, store, true, {5, 6, 700, 500}, 100, 30,
                                              screen);
    WindowPlacementRules::SetRestorePlacement(prompter, store, true, {5, 6, 700, 500}, 100, 30,
                                              screen);
    EXPECT_EQ(WindowPlacementRules::RestorePlacement(store, screen), fallback);
    EXPECT_EQ(prompter.messageTexts()[0],
              "Set the position and the size of restored window to the present window. \n If you "
              "push Cancel, then the default settings are restored.");
}

TEST_F(ViewCommandsTest, DocumentKinds) {
    store.WriteProfileInt("Settings", "RetuHaba", 12);
    store.WriteProfileInt("Settings", "TabStops", 4);

    // Without a header the width comes from RetuHaba. Setting up a vud document also writes Line
    // as 1 to the store.
    ViewSetup::Mode vud = ViewSetup::ForDocument(store, "/d/table.vud", "a\tb\r\n");
    EXPECT_FALSE(vud.wordWrap);
    EXPECT_TRUE(vud.calcMode);
    EXPECT_EQ(vud.tabWidth, 12);
    EXPECT_EQ(store.GetProfileInt("Settings", "Line", 0), 1);

    vud = ViewSetup::ForDocument(store, "/d/table.VUD", "%TAB=16\tCOL=2\t\r\nTAB=20\t");
    EXPECT_EQ(vud.tabWidth, 16);
    EXPECT_EQ(vud.header.columns, 2);
    // No tab follows 16 and the second line lacks the percent sign, so neither value counts and
    // RetuHaba's 12 stands.
    EXPECT_EQ(ViewSetup::ForDocument(store, "/d/t.vud", "%TAB=16\r\nTAB=20\t").tabWidth, 12);

    ViewSetup::Mode tex = ViewSetup::ForDocument(store, "/d/a.tex", "%TAB=16\t");
    EXPECT_TRUE(tex.wordWrap);
    EXPECT_FALSE(tex.calcMode);
    EXPECT_EQ(tex.tabWidth, 4);
    EXPECT_EQ(tex.access, (ViewSetup::Access{false, true, true}));

    EXPECT_EQ(ViewSetup::ForDocument(store, "/d/a.log", "").access,
              (ViewSetup::Access{true, false, false}));
    EXPECT_TRUE(ViewSetup::ForDocument(store, "/d/a.LOG", "").access.readOnly);
    // Enter at 0 turns off the second access field, which was on for a.tex while the setting was
    // absent.
    store.WriteProfileInt("Settings", "Enter", 0);
    EXPECT_EQ(ViewSetup::ForAccess(store, false), (ViewSetup::Access{false, false, true}));
}

TEST_F(ViewCommandsTest, LineNumberMode) {
    EXPECT_EQ(ViewSetup::LineNumberMode(2, false, false), 2);
    EXPECT_EQ(ViewSetup::LineNumberMode(2, true, false), 0);
    EXPECT_EQ(ViewSetup::LineNumberMode(1, false, true), 0);
}

TEST_F(ViewCommandsTest, CaretMemoryRestoresAReopenedFile) {
    test::FixedTextMetrics metrics;
    TextControl control(metrics);
    control.SetClientSize(20, 3);
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "line\r\n";
    control.SetWindowText(text);
    // At six bytes a row, offset 62 is column 2 of row 10, the last of the three rows shown from
    // row 8.
    CaretMemory::Save(store, "/d/a.tex", 62, 8);
    EXPECT_TRUE(CaretMemory::Restore(control, store, "/d/a.tex"));
    EXPECT_EQ(control.GetSel(), (TextSelection{62, 62}));
    EXPECT_EQ(control.GetFirstVisibleLine(), 8);

    control.SetWindowText("x");
    // Offset 62 lies beyond the one-byte text, so nothing is restored and the caret stays at 0.
    EXPECT_FALSE(CaretMemory::Restore(control, store, "/d/a.tex"));
    EXPECT_EQ(control.GetSel(), (TextSelection{0, 0}));
}

TEST_F(ViewCommandsTest, CaretMemoryFromAPaneBesideALogPane) {
    test::FixedTextMetrics metrics;
    TextControl pane(metrics);
    pane.SetClientSize(20, 3);
    pane.SetWindowText("ab\r\ncd\r\nef\r\ngh\r\n");
    pane.LineScroll(0, 2);
    pane.SetSel(1, 1);
    CaretMemory::SaveFromPane(store, "/d/a.tex", pane, true);
    // With the flag set, the start of the first visible row is saved, 2 x 4 = 8, instead of the
    // caret at 1.
    EXPECT_EQ(CaretMemory::Load(store, "/d/a.tex")->offset, 8);
    CaretMemory::SaveFromPane(store, "/d/a.tex", pane, false);
    EXPECT_EQ(CaretMemory::Load(store, "/d/a.tex")->offset, 1);
    EXPECT_EQ(CaretMemory::Load(store, "/d/a.tex")->firstVisibleLine, 2);
}

} // namespace
} // namespace tsk
