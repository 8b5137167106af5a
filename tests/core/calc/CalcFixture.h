/*
 * Sets up a calculation view over text held in memory, with scripted dialogs and messages and a
 * settings file in a temporary directory. A test loads a table, records a selection as the mouse
 * would, scripts an answer if the command asks for one, runs it and inspects text, state and
 * prompter. Helpers find byte offsets from pieces of text and check what the undo store received.
 */
#pragma once

#include "calc/CalcDialogs.h"
#include "calc/CalcView.h"
#include "calc/MemoryCalcText.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tsk::test {

// Dialogs that answer with what a test put in, or Cancel when nothing was.
class ScriptedCalcDialogs : public CalcDialogs {
public:
    // An answer is not used up: the same dialog gives it again until the test changes it.
    std::optional<ScaleParameters> scale;
    std::optional<MapParameters> map;
    std::optional<TwoColumnsChoice> twoColumns;
    std::optional<TwoRowsChoice> twoRows;
    std::optional<int> roundOff;
    std::optional<SortChoice> sort;
    std::optional<RankingChoice> ranking;
    std::optional<TableChoice> table;
    std::optional<int> tableWidth;

    // What each dialog opened with.
    std::optional<ScaleParameters> shownScale;
    std::optional<MapParameters> shownMap;
    std::optional<TwoColumnsChoice> shownTwoColumns;
    std::optional<TwoRowsChoice> shownTwoRows;
    std::optional<int> shownRoundOff;
    std::optional<SortChoice> shownSort;
    std::optional<RankingChoice> shownRanking;
    std::optional<TableChoice> shownTable;
    std::optional<int> shownTableWidth;

    // Keeps the values the command proposes before it answers, so a test can check the defaults of
    // a dialog even when it is cancelled. The other dialogs work the same way.
    std::optional<ScaleParameters> AskScale(const ScaleParameters& initial) override {
        shownScale = initial;
        return scale;
    }
    std::optional<MapParameters> AskMap(const MapParameters& initial) override {
        shownMap = initial;
        return map;
    }
    std::optional<TwoColumnsChoice> AskTwoColumns(const TwoColumnsChoice& initial) override {
        shownTwoColumns = initial;
        return twoColumns;
    }
    std::optional<TwoRowsChoice> AskTwoRows(const TwoRowsChoice& initial) override {
        shownTwoRows = initial;
        return twoRows;
    }
    std::optional<int> AskRoundOff(int initialIndex) override {
        shownRoundOff = initialIndex;
        return roundOff;
    }
    std::optional<SortChoice> AskSort(const SortChoice& initial) override {
        shownSort = initial;
        return sort;
    }
    std::optional<RankingChoice> AskRanking(const RankingChoice& initial) override {
        shownRanking = initial;
        return ranking;
    }
    std::optional<TableChoice> AskMakeTable(const TableChoice& initial) override {
        shownTable = initial;
        return table;
    }
    std::optional<int> AskTableWidth(int initialIndex) override {
        shownTableWidth = initialIndex;
        return tableWidth;
    }
};

// A view in calculation mode over an in-memory text, with settings in a
// temporary file.
class CalcFixture : public testing::Test {
protected:
    // Members are initialized in the order of their declaration, whatever the order here: dir must
    // stand before settings, which takes its path from it, and view after text, state and
    // prompter.
    CalcFixture() : settings(dir.file("settings.json")), view(text, state, prompter) {
        // Outside calculation mode the view ignores the mouse and shift handlers, and
        // selectAndRecord would record nothing.
        state.m_bCalcMode = true;
    }

    void load(const std::string& initial) { text.SetText(initial); }
    // Selects [start, end) in the control and records it as the mouse would.
    void selectAndRecord(int start, int end) {
        text.SetSel(start, end);
        view.OnShiftUp();
    }
    // Offset of the first occurrence of `needle` in the text.
    int at(const std::string& needle, std::size_t from = 0) const {
        // A missing needle fails the test but does not stop it, so the offset returned then is
        // meaningless.
        const std::size_t position = text.text().find(needle, from);
        EXPECT_NE(position, std::string::npos) << needle;
        return static_cast<int>(position);
    }
    int after(const std::string& needle) const {
        return at(needle) + static_cast<int>(needle.size());
    }
    // The undo store saw exactly one step for the whole operation.
    void expectOneUndoStep() const {
        EXPECT_TRUE(text.autoRecording);
        // Holds for tests that load once. A higher count would mean that the operation's own edits
        // were recorded one by one beside its snapshot.
        EXPECT_EQ(text.autoRecordedChanges, 1); // the load
        EXPECT_EQ(text.snapshots.size(), 1u);
        // EXPECT_EQ goes on after a failure, and back() on an empty container is undefined.
        if (!text.snapshots.empty()) {
            EXPECT_EQ(text.snapshots.back(), text.text());
        }
    }
    void expectUnchanged(const std::string& original) const {
        EXPECT_EQ(text.text(), original);
        EXPECT_TRUE(text.snapshots.empty());
    }

    TempDir dir;
    SettingsStore settings;
    MemoryCalcText text;
    CalcState state;
    ScriptedPrompter prompter;
    ScriptedCalcDialogs dialogs;
    CalcView view;
};

} // namespace tsk::test
