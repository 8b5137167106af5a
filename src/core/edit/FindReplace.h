#pragma once

#include "edit/EditPane.h"
#include "edit/SearchHistory.h"

#include <functional>
#include <optional>
#include <string>

namespace tsk {

class Prompter;
class SettingsStore;

// What the find and replace bars do, without the bars: the frame's search
// state, the three histories and every bar command. Each command works on the
// active pane passed in and tells the bar where the keyboard focus goes.
// Field texts and histories are kept in their stored form
// (StoredSearchText.h) and converted into the pane's encoding for each step,
// so they serve documents of either encoding.
class FindReplace {
public:
    enum class Bar { None = 0, Find = 1, Replace = 2 };
    enum class LastKind { Nothing = 0, Search = 1, Replacement = 2 };
    enum class Focus { Unchanged, Pane, SearchField, ReplacementField, NextButton };
    enum class Field { Search, Replacement };

    struct Position {
        Selection selection;
        int firstLine = 0;
    };

    // `updateAllViews` delivers an update hint to every view of the document
    // (Replace and Replace All record their undo step through it). Both
    // refuse a read-only text with a beep.
    FindReplace(Prompter& prompter, std::function<void(int hint)> updateAllViews);

    // Histories: "Find" fills the search fields of both bars, "Replace" the
    // replacement field; saving writes the find bar's and the replacement list.
    void LoadHistories(const SettingsStore& settings);
    void SaveHistories(SettingsStore& settings) const;

    Focus FindCommand(EditPane& pane);
    Focus ReplaceCommand(EditPane& pane);
    Focus RepeatCommand(EditPane& pane);
    bool CanFindOrReplace(const EditPane& pane) const { return !pane.text().empty(); }
    bool CanRepeat() const { return bar_ == Bar::None && lastKind_ != LastKind::Nothing; }

    Focus Next(EditPane& pane) { return Search(pane, true); }
    Focus Prev(EditPane& pane) { return Search(pane, false); }
    void Replace(EditPane& pane);
    void ReplaceAll(EditPane& pane);
    void RecordPosition(const EditPane& pane);
    Focus BackToStart(EditPane& pane);
    Focus Close();
    // The user picked an entry from a combo box's list.
    Focus ChoiceConfirmed(Field field) const;

    Bar bar() const { return bar_; }
    LastKind lastKind() const { return lastKind_; }
    bool lastForward() const { return lastForward_; }
    const Position& recordedPosition() const { return recorded_; }
    const std::string& searchText() const { return searchText_; }
    const std::string& replacementText() const { return replacementText_; }

    bool continuity() const { return continuity_; }
    bool findBarMatchCase() const { return findBarMatchCase_; }
    bool replaceBarMatchCase() const { return replaceBarMatchCase_; }
    void ToggleContinuity() { continuity_ = !continuity_; }
    void ToggleFindBarMatchCase() { findBarMatchCase_ = !findBarMatchCase_; }
    void ToggleReplaceBarMatchCase() { replaceBarMatchCase_ = !replaceBarMatchCase_; }

    // The edit texts of the fields; the bars keep them in step with the user.
    std::string& searchField(Bar bar) { return bar == Bar::Replace ? replaceSearch_ : findSearch_; }
    std::string& replacementField() { return replacement_; }
    const SearchHistory& searchHistory(Bar bar) const {
        return bar == Bar::Replace ? replaceSearchHistory_ : findHistory_;
    }
    const SearchHistory& replacementHistory() const { return replacementHistory_; }

    // Lines to scroll so that the match on `caretLine` keeps two lines above
    // it and three below it.
    static int ScrollForMatch(int firstLine, int caretLine, int rows);

private:
    Focus Search(EditPane& pane, bool forward);
    // One find from the selection: a match is selected and scrolled to; a
    // failure leaves the pane as it was.
    bool FindAndShow(EditPane& pane, const std::string& text, bool forward, bool matchCase);
    std::string ReplaceSearchText();
    // Up to two searches until the selection is exactly `text`.
    bool SelectExactly(EditPane& pane, const std::string& text);
    static std::string SelectedText(const EditPane& pane);
    // A stored text in the pane's encoding, if it can hold the text.
    static std::optional<std::string> InDocument(const EditPane& pane, const std::string& text);
    // Beeps for a pane whose text may not change.
    bool RefusedAsReadOnly(EditPane& pane);
    // Replaces the selection as one undo step; false when the text was refused.
    bool ReplaceSelectionAsOneStep(EditPane& pane, const std::string& replacement);
    Focus ShowBar(EditPane& pane, Bar bar);

    Prompter& prompter_;
    std::function<void(int)> updateAllViews_;

    Bar bar_ = Bar::None;
    bool lastForward_ = true;
    LastKind lastKind_ = LastKind::Nothing;
    bool continuity_ = true;
    bool findBarMatchCase_ = false;
    bool replaceBarMatchCase_ = true;
    Position recorded_;
    std::string searchText_;
    std::string replacementText_;

    std::string findSearch_;
    std::string replaceSearch_;
    std::string replacement_;
    SearchHistory findHistory_;
    SearchHistory replaceSearchHistory_;
    SearchHistory replacementHistory_;
};

} // namespace tsk
