/*
 * Carries out the find and replace commands on the pane passed in and answers where the focus
 * should go. ShowBar opens a bar and takes the selection as search text; Search, Replace and
 * ReplaceAll then work from the remembered texts. Both replacing commands go through
 * SelectExactly, which searches with FindAndShow. Texts pass through InDocument before they meet
 * the pane's bytes, and one that the pane's encoding cannot hold leads to a beep. A replacement
 * sets the whole text and then calls updateAllViews_, so the undo step is recorded from the
 * finished text.
 */
#include "edit/FindReplace.h"

#include "document/DocumentView.h"
#include "edit/StoredSearchText.h"
#include "edit/TextSearch.h"
#include "prompt/Prompter.h"

#include <algorithm>
#include <utility>

namespace tsk {

namespace {

const char* const kFindSection = "Find";
const char* const kReplaceSection = "Replace";

// Where the focus ends up after two steps that each may move it.
FindReplace::Focus laterFocus(FindReplace::Focus first, FindReplace::Focus second) {
    return second == FindReplace::Focus::Unchanged ? first : second;
}

} // namespace

// The prompter is kept by reference and must outlive this object. updateAllViews_ is called
// without a test, so an empty function would throw.
FindReplace::FindReplace(Prompter& prompter, std::function<void(int hint)> updateAllViews)
    : prompter_(prompter), updateAllViews_(std::move(updateAllViews)) {}

void FindReplace::LoadHistories(const SettingsStore& settings) {
    findHistory_.Load(settings, kFindSection);
    replaceSearchHistory_ = findHistory_;
    replacementHistory_.Load(settings, kReplaceSection);
}

void FindReplace::SaveHistories(SettingsStore& settings) const {
    findHistory_.Save(settings, kFindSection);
    replacementHistory_.Save(settings, kReplaceSection);
}

std::string FindReplace::SelectedText(const EditPane& pane) {
    std::string_view text = pane.text();
    Selection selection = pane.selection();
    // Offsets past the end are cut back: 8 to 15 in a text of 10 bytes gives 8 to 10. The start
    // comes first, because std::clamp needs a lower bound no greater than the upper one.
    std::size_t start = std::min(selection.start, text.size());
    std::size_t end = std::clamp(selection.end, start, text.size());
    return std::string(text.substr(start, end - start));
}

std::optional<std::string> FindReplace::InDocument(const EditPane& pane, const std::string& text) {
    return stored_search_text::toDocument(text, pane.encoding());
}

FindReplace::Focus FindReplace::ShowBar(EditPane& pane, Bar bar) {
    bar_ = bar;
    recorded_.selection = pane.selection();
    // With nothing selected this clears searchText_ but leaves the field's text alone, so
    // ReplaceSearchText falls back to the field.
    searchText_ = stored_search_text::fromDocument(SelectedText(pane), pane.encoding());
    if (searchText_.empty())
        return Focus::SearchField;
    searchField(bar) = searchText_;
    return bar == Bar::Find ? Focus::NextButton : Focus::ReplacementField;
}

FindReplace::Focus FindReplace::FindCommand(EditPane& pane) {
    if (bar_ == Bar::Find) {
        bar_ = Bar::None;
        return Focus::Pane;
    }
    return ShowBar(pane, Bar::Find);
}

FindReplace::Focus FindReplace::ReplaceCommand(EditPane& pane) {
    if (bar_ == Bar::Replace) {
        bar_ = Bar::None;
        return Focus::Pane;
    }
    return ShowBar(pane, Bar::Replace);
}

FindReplace::Focus FindReplace::RepeatCommand(EditPane& pane) {
    if (!CanRepeat())
        return Focus::Unchanged;
    if (lastKind_ == LastKind::Search) {
        // FindCommand would close a find bar already showing, but CanRepeat has ruled that out, so
        // here it opens the bar whose field Search then reads.
        Focus focus = FindCommand(pane);
        return laterFocus(focus, Search(pane, lastForward_));
    }
    if (lastKind_ == LastKind::Replacement) {
        Focus focus = ReplaceCommand(pane);
        Replace(pane);
        return focus;
    }
    return Focus::Unchanged;
}

int FindReplace::ScrollForMatch(int firstLine, int caretLine, int rows) {
    if (caretLine < firstLine + 2)
        return caretLine - firstLine - 2;
    if (caretLine >= firstLine + rows - 3)
        return caretLine - firstLine - rows + 3;
    return 0;
}

bool FindReplace::FindAndShow(EditPane& pane, const std::string& text, bool forward,
                              bool matchCase) {
    std::optional<std::string> pattern = InDocument(pane, text);
    if (!pattern)
        return false;
    int rows = pane.visibleRows();
    auto match = textsearch::find(pane.text(), *pattern, pane.selection(), forward, matchCase,
                                  pane.encoding());
    if (!match)
        return false;
    pane.setSelection(*match);
    // Read after setSelection, so that any scrolling done there is already counted.
    int firstLine = pane.firstVisibleLine();
    int lines = ScrollForMatch(firstLine, pane.lineFromChar(match->start), rows);
    if (lines != 0)
        pane.lineScroll(lines);
    return true;
}

FindReplace::Focus FindReplace::Search(EditPane& pane, bool forward) {
    Bar bar = bar_ == Bar::Replace ? Bar::Replace : Bar::Find;
    std::string text = searchField(bar);
    if (text.empty())
        return Focus::Unchanged;
    searchText_ = text;
    bool matchCase = bar == Bar::Replace ? replaceBarMatchCase_ : findBarMatchCase_;
    bool found = FindAndShow(pane, text, forward, matchCase);
    if (!found) {
        // No wrap-around here: the caret goes to the end reached, so that the
        // next search starts over from the other end.
        prompter_.beep();
        // In a text of 500 bytes a failed forward search leaves the caret at 0, a failed backward
        // one at 500.
        std::size_t end = forward ? 0 : pane.text().size();
        pane.setSelection(Selection{end, end});
        pane.scrollCaret();
    }
    if (bar == Bar::Find)
        findHistory_.AddCaseless(text);
    else
        replaceSearchHistory_.AddCaseAware(text);
    searchField(bar) = text;
    lastForward_ = forward;
    lastKind_ = LastKind::Search;
    // After a miss, or with continuity_ on, the focus stays where it is, so the search can be
    // repeated from there.
    return found && !continuity_ ? Focus::Pane : Focus::Unchanged;
}

std::string FindReplace::ReplaceSearchText() {
    return searchText_.empty() ? replaceSearch_ : searchText_;
}

bool FindReplace::SelectExactly(EditPane& pane, const std::string& text) {
    std::optional<std::string> pattern = InDocument(pane, text);
    if (!pattern)
        return false;
    // A search that ignores case may stop at "Foo" when "foo" is wanted, so a second try is
    // allowed. No search runs when the selection already matches. On failure another match may be
    // left selected.
    for (int attempt = 0; attempt < 2 && SelectedText(pane) != *pattern; ++attempt)
        FindAndShow(pane, text, lastForward_, replaceBarMatchCase_);
    return SelectedText(pane) == *pattern;
}

void FindReplace::Replace(EditPane& pane) {
    std::string text = ReplaceSearchText();
    if (text.empty() || RefusedAsReadOnly(pane))
        return;
    // Remembered before the conversion, so the text enters the history even when the pane cannot
    // hold it. A replacement equal to the search text makes no edit and no undo step.
    replacementText_ = replacement_;
    std::optional<std::string> replacement = InDocument(pane, replacementText_);
    if (!replacement)
        prompter_.beep();
    else if (SelectExactly(pane, text) && replacementText_ != text &&
             ReplaceSelectionAsOneStep(pane, *replacement))
        FindAndShow(pane, text, lastForward_, replaceBarMatchCase_);
    if (!replacementText_.empty())
        replacementHistory_.AddCaseAware(replacementText_);
    // Set even when nothing was replaced, so RepeatCommand tries the replacement again.
    lastKind_ = LastKind::Replacement;
}

bool FindReplace::RefusedAsReadOnly(EditPane& pane) {
    if (pane.isReadOnly())
        prompter_.beep();
    return pane.isReadOnly();
}

// The text is set whole and one undo step recorded for it, as Replace All
// does: through the change notification a replacement by nothing would look
// like the deletion of a remembered selection and record no step at all.
bool FindReplace::ReplaceSelectionAsOneStep(EditPane& pane, const std::string& replacement) {
    Selection selection = pane.selection();
    int firstLine = pane.firstVisibleLine();
    // A copy, since pane.text() is a view that setText may invalidate. It also serves to tell
    // whether the pane took the text.
    std::string result(pane.text());
    result.replace(selection.start, selection.end - selection.start, replacement);
    pane.setText(result);
    bool accepted = pane.text() == result;
    if (accepted) {
        // setText has scrolled to the top, so the old first line is also the distance to scroll.
        pane.lineScroll(firstLine);
        // Replacing 10 to 13 by 5 bytes puts the caret at 15, so that the next forward search
        // starts behind the inserted text.
        std::size_t caret = selection.start + replacement.size();
        pane.setSelection(Selection{caret, caret});
    }
    // Sent either way: the view learns from it whether the text was refused.
    updateAllViews_(hint::kRecordUndo);
    return accepted;
}

void FindReplace::ReplaceAll(EditPane& pane) {
    std::string text = ReplaceSearchText();
    if (text.empty() || RefusedAsReadOnly(pane))
        return;
    replacementText_ = replacement_;
    std::optional<std::string> pattern = InDocument(pane, text);
    std::optional<std::string> replacement = InDocument(pane, replacementText_);
    if (!pattern || !replacement) {
        prompter_.beep();
        return;
    }
    // Both are taken before SelectExactly, which can move the caret and scroll the pane.
    std::size_t caret = pane.caretPosition();
    int firstLine = pane.firstVisibleLine();
    SelectExactly(pane, text);
    // The searches above do not wrap, so they miss occurrences that lie only
    // behind the caret; any exact occurrence in the text is enough to go on.
    std::size_t count = 0;
    std::string result;
    // For equal texts `count` stays 0, so the pane is not set and no undo step is recorded.
    if (replacementText_ != text)
        result =
            textsearch::replaceAll(pane.text(), *pattern, *replacement, &count, pane.encoding());
    if (count > 0) {
        pane.setText(result);
        pane.lineScroll(firstLine);
        // The remembered offset may now fall inside a multi-byte character.
        std::size_t position = pane.encoding().charStart(result, caret);
        pane.setSelection(Selection{position, position});
        pane.scrollCaret();
        updateAllViews_(hint::kRecordUndo);
    }
    if (!replacementText_.empty())
        replacementHistory_.AddCaseAware(replacementText_);
}

void FindReplace::RecordPosition(const EditPane& pane) {
    recorded_.selection = pane.selection();
    recorded_.firstLine = pane.firstVisibleLine();
}

FindReplace::Focus FindReplace::BackToStart(EditPane& pane) {
    pane.lineScroll(recorded_.firstLine - pane.firstVisibleLine());
    std::size_t size = pane.text().size();
    // The text may have become shorter since the position was recorded.
    pane.setSelection(Selection{std::min(recorded_.selection.start, size),
                                std::min(recorded_.selection.end, size)});
    pane.scrollCaret();
    return Focus::Pane;
}

// lastKind_ and the remembered texts survive, and CanRepeat needs bar_ to be None, so
// RepeatCommand works once the bar is closed.
FindReplace::Focus FindReplace::Close() {
    bar_ = Bar::None;
    return Focus::Pane;
}

FindReplace::Focus FindReplace::ChoiceConfirmed(Field field) const {
    if (field == Field::Search && bar_ == Bar::Replace)
        return Focus::ReplacementField;
    return Focus::NextButton;
}

} // namespace tsk
