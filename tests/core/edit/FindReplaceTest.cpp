/*
 * Drives the find and replace bars against an in-memory pane and a real UndoStore, wired together
 * as in an editor. A test opens a text, shows a bar through its command, fills the fields and
 * presses a button. It then looks at the selection, the content, the beeps and the focus the call
 * asks for. Edits reach the undo store through the pane's onChange, and hints from the finder are
 * recorded and passed on to the same store. Later tests repeat the work in both encodings, where
 * fields and histories hold a stored form that differs from the pane's bytes.
 */
#include "edit/FindReplace.h"

#include "FakePane.h"
#include "edit/StoredSearchText.h"
#include "edit/UndoStore.h"
#include "settings/SettingsStore.h"
#include "support/BothEncodings.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tsk {
namespace {

using Bar = FindReplace::Bar;
using Focus = FindReplace::Focus;
using Entries = std::vector<std::string>;
using test::FakePane;

class FindReplaceTest : public ::testing::Test {
protected:
    FindReplaceTest() {
        // Lets the undo store hear of each edit made through replaceSelection, which the checks on
        // undo.top() depend on.
        pane.onChange = [this] { undo.TextChanged(false); };
    }

    void open(const std::string& text) {
        pane.setText(text);
        pane.modified = false;
        // Runs after setText, which sends no change notification, so the opened text is the
        // starting state and not an undo step.
        undo.Initialize();
    }

    // Types `text` into the search field of the shown bar and presses Next.
    Focus next(const std::string& text) {
        // The field is picked by the current bar, so a test must show a bar before calling this.
        finder.searchField(finder.bar()) = text;
        return finder.Next(pane);
    }

    FakePane pane;
    UndoStore undo{pane};
    test::ScriptedPrompter prompter;
    std::vector<int> hints;
    // The hint is noted first and then handed to the undo store, so a test can count hints while
    // undo still receives them.
    FindReplace finder{prompter, [this](int hint) {
                           hints.push_back(hint);
                           undo.OnUpdate(hint);
                       }};
};

TEST_F(FindReplaceTest, FindTogglesItsBarAndReplaceTakesOver) {
    open("text");
    EXPECT_EQ(finder.FindCommand(pane), Focus::SearchField);
    EXPECT_EQ(finder.bar(), Bar::Find);
    EXPECT_EQ(finder.FindCommand(pane), Focus::Pane);
    EXPECT_EQ(finder.bar(), Bar::None);

    finder.FindCommand(pane);
    // With the other bar open, a command switches bars. It closes only its own.
    finder.ReplaceCommand(pane);
    EXPECT_EQ(finder.bar(), Bar::Replace);
    finder.FindCommand(pane);
    EXPECT_EQ(finder.bar(), Bar::Find);
}

TEST_F(FindReplaceTest, OpeningWithASelectionSearchesForIt) {
    open("one two three");
    pane.setSelection({4, 7});
    // The selection has already filled the search field, so the focus skips it and goes to the
    // button.
    EXPECT_EQ(finder.FindCommand(pane), Focus::NextButton);
    EXPECT_EQ(finder.searchField(Bar::Find), "two");
    // Opening the bar also records the position that BackToStart returns to.
    EXPECT_EQ(finder.recordedPosition().selection, (Selection{4, 7}));
    finder.Close();

    EXPECT_EQ(finder.ReplaceCommand(pane), Focus::ReplacementField);
    EXPECT_EQ(finder.searchField(Bar::Replace), "two");
}

TEST_F(FindReplaceTest, CaselessSearchesLeaveOneHistoryEntryOfTheLastSpelling) {
    open("abc ABC");
    finder.FindCommand(pane);
    ASSERT_FALSE(finder.findBarMatchCase());
    next("abc");
    next("ABC");
    EXPECT_EQ(finder.searchHistory(Bar::Find).entries(), Entries{"ABC"});
}

TEST_F(FindReplaceTest, AFailedSearchBeepsAndTheNextOneWraps) {
    open("abc\r\nabc\r\n");
    finder.FindCommand(pane);
    next("abc");
    next("abc");
    EXPECT_EQ(pane.sel, (Selection{5, 8}));
    EXPECT_EQ(prompter.beeps, 0);
    // The matches are at 0 to 3 and 5 to 8. Nothing follows offset 8, so the third press beeps and
    // puts the caret at 0, and the press after it finds the first match again.
    next("abc");
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_EQ(pane.sel, (Selection{0, 0}));
    EXPECT_TRUE(prompter.messages.empty());
    next("abc");
    EXPECT_EQ(pane.sel, (Selection{0, 3}));

    pane.setSelection({0, 3});
    finder.Prev(pane);
    EXPECT_EQ(prompter.beeps, 2);
    // Searching backwards fails the same way at the other end: nothing lies before offset 0, so
    // the caret goes to 10, the length of the text.
    EXPECT_EQ(pane.sel, (Selection{10, 10}));
    EXPECT_FALSE(finder.lastForward());
}

TEST_F(FindReplaceTest, APairAcrossACharacterBoundaryIsNotFound) {
    // Two characters of two bytes each. A plain byte search would find 41 83 at offset 1, made of
    // the second half of one character and the first half of the next.
    open("\x83\x41\x83\x41");
    finder.FindCommand(pane);
    next("\x41\x83");
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_EQ(pane.sel, (Selection{0, 0}));
}

TEST_F(FindReplaceTest, EmptySearchFieldDoesNothing) {
    open("abc");
    finder.FindCommand(pane);
    EXPECT_EQ(next(""), Focus::Unchanged);
    // An empty field also leaves no trace: there is no last search to repeat and no history entry.
    EXPECT_EQ(finder.lastKind(), FindReplace::LastKind::Nothing);
    EXPECT_TRUE(finder.searchHistory(Bar::Find).entries().empty());
}

TEST_F(FindReplaceTest, ContinuityKeepsTheFocusInTheBar) {
    open("abc");
    finder.FindCommand(pane);
    ASSERT_TRUE(finder.continuity());
    EXPECT_EQ(next("b"), Focus::Unchanged);
    finder.ToggleContinuity();
    // The first search left the only b selected, so the caret must go back for the second one to
    // succeed.
    pane.setSelection({0, 0});
    EXPECT_EQ(next("b"), Focus::Pane);
}

// The first three numbers are the arguments of ScrollForMatch and the last one is its expected
// result, negative for scrolling up.
struct ScrollCase {
    int firstLine;
    int caretLine;
    int rows;
    int lines;
};

class ScrollRuleTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollRuleTest, KeepsTwoLinesAboveAndThreeBelow) {
    const ScrollCase& c = GetParam();
    EXPECT_EQ(FindReplace::ScrollForMatch(c.firstLine, c.caretLine, c.rows), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollRuleTest,
                         ::testing::Values(ScrollCase{10, 11, 20, -1}, ScrollCase{10, 12, 20, 0},
                                           ScrollCase{10, 26, 20, 0}, ScrollCase{10, 27, 20, 0},
                                           ScrollCase{10, 28, 20, 1}, ScrollCase{10, 50, 20, 23},
                                           ScrollCase{10, 3, 20, -9}));

TEST_F(FindReplaceTest, AMatchFarBelowIsScrolledUpToThreeLinesAboveTheBottom) {
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += i == 60 ? "needle\r\n" : "hay\r\n";
    open(text);
    pane.rows = 10;
    finder.FindCommand(pane);
    next("needle");
    EXPECT_EQ(pane.lineFromChar(pane.sel.start), 60);
    // The match goes to the third row from the bottom: 60 - 10 + 3 = 53.
    EXPECT_EQ(pane.firstLine, 53);
}

TEST_F(FindReplaceTest, ReplaceWithTheCaseOptionOffSelectsButDoesNotReplace) {
    open("ABC");
    finder.ReplaceCommand(pane);
    // One toggle makes this bar search without regard to case. ABC is then found and selected for
    // abc but left as it is, without a beep.
    finder.ToggleReplaceBarMatchCase();
    finder.searchField(Bar::Replace) = "abc";
    finder.replacementField() = "x";
    finder.Replace(pane);
    EXPECT_EQ(pane.content, "ABC");
    EXPECT_EQ(pane.selectedText(), "ABC");
    EXPECT_EQ(prompter.beeps, 0);

    finder.ReplaceAll(pane);
    EXPECT_EQ(pane.content, "ABC");
    // A replace all that alters nothing sends no hint.
    EXPECT_TRUE(hints.empty());
}

TEST_F(FindReplaceTest, ReplaceReplacesTheMatchAndSelectsTheNextOne) {
    open("foo bar foo");
    finder.ReplaceCommand(pane);
    finder.searchField(Bar::Replace) = "foo";
    finder.replacementField() = "baz";
    // With nothing selected, one press does three things: it finds the first foo, replaces it and
    // selects the next one at 8 to 11.
    finder.Replace(pane);
    EXPECT_EQ(pane.content, "baz bar foo");
    EXPECT_EQ(pane.sel, (Selection{8, 11}));
    EXPECT_EQ(finder.lastKind(), FindReplace::LastKind::Replacement);
    EXPECT_EQ(finder.replacementHistory().entries(), Entries{"baz"});
    EXPECT_EQ(undo.top(), 1u);
}

TEST_F(FindReplaceTest, ReplaceByNothingIsOneUndoStepThatRedoBringsBack) {
    open("foo bar foo");
    finder.ReplaceCommand(pane);
    finder.searchField(Bar::Replace) = "bar";
    finder.Next(pane);
    undo.RememberSelection(); // idle time after the search
    finder.replacementField() = "";
    finder.Replace(pane);
    EXPECT_EQ(pane.content, "foo  foo");
    // Removing text must still count as one step, and undoing it has to bring back the selection
    // that stood before the edit, 4 to 7.
    EXPECT_EQ(undo.top(), 1u);
    undo.Undo();
    EXPECT_EQ(pane.content, "foo bar foo");
    EXPECT_EQ(pane.sel, (Selection{4, 7}));
    undo.Redo();
    EXPECT_EQ(pane.content, "foo  foo");
}

TEST_F(FindReplaceTest, ReplaceAndReplaceAllRefuseReadOnlyTextWithABeep) {
    open("foo bar foo");
    pane.readOnly = true;
    finder.ReplaceCommand(pane);
    finder.searchField(Bar::Replace) = "foo";
    finder.replacementField() = "baz";
    finder.Replace(pane);
    finder.ReplaceAll(pane);
    EXPECT_EQ(pane.content, "foo bar foo");
    // One beep for each refused command. Nothing may reach the undo store or the modified flag.
    EXPECT_EQ(prompter.beeps, 2);
    EXPECT_EQ(undo.top(), 0u);
    EXPECT_FALSE(pane.modified);
}

TEST_F(FindReplaceTest, ReplaceAllReplacesBeforeTheCaretTooInOneUndoStep) {
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "abc x\r\n";
    open(text);
    pane.firstLine = 12;
    pane.setSelection({100, 100});
    finder.ReplaceCommand(pane);
    finder.searchField(Bar::Replace) = "abc";
    finder.replacementField() = "Z";
    finder.ReplaceAll(pane);

    std::string expected;
    for (int i = 0; i < 30; ++i)
        expected += "Z x\r\n";
    EXPECT_EQ(pane.content, expected);
    EXPECT_EQ(pane.sel, (Selection{100, 100}));
    EXPECT_EQ(pane.firstLine, 12);
    // A single hint covers all thirty replacements, and the one undo step below matches it.
    EXPECT_EQ(hints, std::vector<int>{909});
    EXPECT_EQ(undo.top(), 1u);
    EXPECT_EQ(finder.lastKind(), FindReplace::LastKind::Nothing);

    undo.Undo();
    EXPECT_EQ(pane.content, text);
}

TEST_F(FindReplaceTest, ReplaceAllWithTheSameTextChangesNothing) {
    open("abc abc");
    finder.ReplaceCommand(pane);
    finder.searchField(Bar::Replace) = "abc";
    finder.replacementField() = "abc";
    finder.ReplaceAll(pane);
    EXPECT_EQ(pane.content, "abc abc");
    EXPECT_TRUE(hints.empty());
    // The replacement is remembered even though the text did not change.
    EXPECT_EQ(finder.replacementHistory().entries(), Entries{"abc"});
}

TEST_F(FindReplaceTest, ReplaceAllWithOccurrencesOnlyBeforeTheCaret) {
    open("x abc abc y");
    pane.setSelection({10, 10});
    finder.ReplaceCommand(pane);
    finder.searchField(Bar::Replace) = "abc";
    finder.replacementField() = "d";
    finder.ReplaceAll(pane);
    EXPECT_EQ(pane.content, "x d d y");
    // The old caret offset 10 lies beyond the new text, which is 7 bytes long, so it is cut back
    // to the end.
    EXPECT_EQ(pane.sel, (Selection{7, 7}));
    EXPECT_EQ(undo.top(), 1u);
}

// The remembered caret offset may land inside a double-byte character.
TEST_F(FindReplaceTest, ReplaceAllKeepsTheCaretOnACharacterStart) {
    open("a\x88\x9fZ");
    pane.setSelection({3, 3});
    finder.ReplaceCommand(pane);
    finder.searchField(Bar::Replace) = "a";
    finder.replacementField() = "aa";
    finder.ReplaceAll(pane);
    EXPECT_EQ(pane.content, "aa\x88\x9fZ");
    // The caret stood at 3, before the Z. After the insertion, offset 3 is the second byte of the
    // kanji, so the caret steps back to 2, where that character starts.
    EXPECT_EQ(pane.sel, (Selection{2, 2}));
}

TEST_F(FindReplaceTest, ReplaceUsesTheStoredSearchTextBeforeTheField) {
    open("one two one");
    pane.setSelection({0, 3});
    finder.ReplaceCommand(pane);
    // Opening the bar stored the selected word "one" as the search text. Writing to the field
    // afterwards does not displace it for this Replace, so the selected word is replaced and "two"
    // stays.
    finder.searchField(Bar::Replace) = "two";
    finder.replacementField() = "1";
    finder.Replace(pane);
    EXPECT_EQ(pane.content, "1 two one");
}

TEST_F(FindReplaceTest, RepeatIsOfferedOnlyWithoutABarAfterASearch) {
    open("abc abc");
    EXPECT_FALSE(finder.CanRepeat());
    finder.FindCommand(pane);
    next("abc");
    // A search has been made, but repeating is not offered while a bar is showing.
    EXPECT_FALSE(finder.CanRepeat());
    finder.Close();
    ASSERT_TRUE(finder.CanRepeat());

    // Reopens the bar of the last search and runs it at once, moving from the first match to the
    // second.
    finder.RepeatCommand(pane);
    EXPECT_EQ(finder.bar(), Bar::Find);
    EXPECT_EQ(pane.sel, (Selection{4, 7}));
}

TEST_F(FindReplaceTest, RepeatAfterAReplacementReplacesAgain) {
    open("a-a-a");
    finder.ReplaceCommand(pane);
    finder.searchField(Bar::Replace) = "a";
    finder.replacementField() = "b";
    finder.Replace(pane);
    finder.Close();
    finder.RepeatCommand(pane);
    EXPECT_EQ(finder.bar(), Bar::Replace);
    // The first Replace changed one a and selected the next, so the repeat replaces that one.
    EXPECT_EQ(pane.content, "b-b-a");
}

TEST_F(FindReplaceTest, BackToStartReturnsToTheRecordedPosition) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line\r\n";
    open(text);
    pane.firstLine = 5;
    pane.setSelection({36, 40});
    finder.RecordPosition(pane);
    pane.firstLine = 25;
    pane.setSelection({180, 180});
    EXPECT_EQ(finder.BackToStart(pane), Focus::Pane);
    EXPECT_EQ(pane.firstLine, 5);
    EXPECT_EQ(pane.sel, (Selection{36, 40}));
}

TEST_F(FindReplaceTest, AChosenHistoryEntryMovesTheFocusOn) {
    finder.FindCommand(pane);
    EXPECT_EQ(finder.ChoiceConfirmed(FindReplace::Field::Search), Focus::NextButton);
    finder.ReplaceCommand(pane);
    // The same choice leads to different places: the replace bar has a second field to fill before
    // its button is of use.
    EXPECT_EQ(finder.ChoiceConfirmed(FindReplace::Field::Search), Focus::ReplacementField);
    EXPECT_EQ(finder.ChoiceConfirmed(FindReplace::Field::Replacement), Focus::NextButton);
}

TEST_F(FindReplaceTest, HistoriesLoadIntoBothBarsAndSaveBack) {
    test::TempDir dir;
    SettingsStore settings(dir.file("settings.json"));
    settings.WriteProfileString("Find", "List0", "alpha");
    settings.WriteProfileString("Replace", "List0", "omega");
    finder.LoadHistories(settings);
    EXPECT_EQ(finder.searchHistory(Bar::Find).entries(), Entries{"alpha"});
    // Both bars load their searches from the Find section, and the Replace section holds only
    // replacements.
    EXPECT_EQ(finder.searchHistory(Bar::Replace).entries(), Entries{"alpha"});
    EXPECT_EQ(finder.replacementHistory().entries(), Entries{"omega"});

    open("beta gamma");
    finder.FindCommand(pane);
    next("beta");
    finder.ReplaceCommand(pane);
    next("gamma");
    finder.SaveHistories(settings);
    EXPECT_EQ(settings.GetProfileString("Find", "List0"), "beta");
    EXPECT_EQ(settings.GetProfileString("Find", "List1"), "alpha");
    // The text searched from the replace bar, gamma, is not among the saved searches: the Find
    // section takes the list of the find bar.
    EXPECT_EQ(settings.GetProfileString("Find", "List2"), "");
    EXPECT_EQ(settings.GetProfileString("Replace", "List0"), "omega");
}

// Find, replace and replace all on the same text in either encoding: fields
// and histories hold the stored form, the pane its own bytes.
class FindReplaceInEncodingTest : public FindReplaceTest,
                                  public ::testing::WithParamInterface<TextEncoding> {
protected:
    TextEncoding encoding() const { return GetParam(); }
    std::string bytes(std::string_view utf8) const { return test::inEncoding(encoding(), utf8); }
    // Turns a character index into a byte offset, so one expectation serves both encodings. Index
    // 4 in the text of the first test is byte 8 in Shift_JIS and 12 in UTF-8.
    std::size_t at(std::string_view utf8, std::size_t index) const {
        return test::byteOffsetOf(encoding(), utf8, index);
    }
    void openText(std::string_view utf8) {
        // Set before the text, so the undo store starts with bytes and encoding that belong
        // together.
        pane.textEncoding = encoding();
        open(bytes(utf8));
    }
    // The text as the bar's field holds it after the user typed it.
    static std::string typed(std::u16string_view text) {
        // value() throws if the text has no stored form, which would show a mistake in the test
        // itself.
        return stored_search_text::fromUnicode(text).value();
    }
};

TEST_P(FindReplaceInEncodingTest, FindsSelectsAndReplacesWholeCharacters) {
    const char* text = "髙橋①と高橋①\r\nABC";
    openText(text);
    finder.FindCommand(pane);
    next(typed(u"高橋①"));
    // The text starts with 髙, a different character from 高, so the search passes over the first
    // name and matches at characters 4 to 7.
    EXPECT_EQ(pane.sel, (Selection{at(text, 4), at(text, 7)}));
    next(typed(u"abc"));
    // CR and LF count as one character each, which puts ABC at 9 to 12.
    EXPECT_EQ(pane.sel, (Selection{at(text, 9), at(text, 12)}));
    EXPECT_EQ(finder.searchHistory(Bar::Find).entries(), (Entries{"abc", typed(u"高橋①")}));

    pane.setSelection({0, 0});
    finder.ReplaceCommand(pane);
    finder.searchField(Bar::Replace) = typed(u"①");
    finder.replacementField() = typed(u"②");
    finder.ReplaceAll(pane);
    EXPECT_EQ(pane.content, bytes("髙橋②と高橋②\r\nABC"));
    EXPECT_EQ(finder.replacementHistory().entries(), Entries{typed(u"②")});
}

TEST_P(FindReplaceInEncodingTest, SelectionOpensTheBarWithItsStoredForm) {
    const char* text = "一髙二";
    openText(text);
    pane.setSelection({at(text, 1), at(text, 2)});
    finder.FindCommand(pane);
    EXPECT_EQ(finder.searchField(Bar::Find), typed(u"髙"));
    // The match was selected when the bar opened, so the caret goes back to the start to let Next
    // find it.
    pane.setSelection({0, 0});
    finder.Next(pane);
    EXPECT_EQ(pane.sel, (Selection{at(text, 1), at(text, 2)}));
}

INSTANTIATE_TEST_SUITE_P(Encodings, FindReplaceInEncodingTest,
                         ::testing::ValuesIn(test::kBothEncodings), [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names.
                             return std::string(info.param.isUtf8() ? "Utf8" : "ShiftJis");
                         });

TEST_F(FindReplaceTest, CharactersBeyondShiftJisAreFoundAndReplacedInUtf8) {
    pane.textEncoding = TextEncoding::Utf8();
    open("😀 𠮷野家 😀 cafe\u0301");
    finder.ReplaceCommand(pane);
    next(stored_search_text::fromUnicode(u"𠮷").value());
    EXPECT_EQ(pane.selectedText(), "𠮷");
    finder.replacementField() = stored_search_text::fromUnicode(u"😀").value();
    finder.Replace(pane);
    EXPECT_EQ(pane.content, "😀 😀野家 😀 cafe\u0301");
    // The accent is a separate code point after the e, and the match has to take in both.
    next(stored_search_text::fromUnicode(u"e\u0301").value());
    EXPECT_EQ(pane.selectedText(), "e\u0301");
    // No other 𠮷 was left after the replacement, and that alone makes no beep.
    EXPECT_EQ(prompter.beeps, 0);
}

// One frame serves documents of both encodings in turn: the history made in
// one is used in the other; a text the other cannot hold is never found there.
TEST_F(FindReplaceTest, HistoryCarriesOverBetweenEncodings) {
    pane.textEncoding = TextEncoding::Utf8();
    open("検索と𠮷");
    finder.FindCommand(pane);
    next(stored_search_text::fromUnicode(u"検索").value());
    next(stored_search_text::fromUnicode(u"𠮷").value());
    EXPECT_EQ(pane.selectedText(), "𠮷");
    Entries history = finder.searchHistory(Bar::Find).entries();
    ASSERT_EQ(history.size(), 2u);

    pane.textEncoding = TextEncoding::ShiftJis();
    open("x\x8C\x9F\x8D\xF5"); // "x検索"
    // The history is newest first, so index 1 is 検索. It was stored from a UTF-8 document and must
    // match the four Shift_JIS bytes at 1 to 5.
    next(history[1]);
    EXPECT_EQ(pane.sel, (Selection{1, 5}));
    EXPECT_EQ(prompter.beeps, 0);
    next(history[0]);
    EXPECT_EQ(prompter.beeps, 1);
    // Searching the older entry and then the newer one restores the original order. The failed
    // search counts too: without it, 検索 would stay on top.
    EXPECT_EQ(finder.searchHistory(Bar::Find).entries(), history);

    test::TempDir dir;
    SettingsStore settings(dir.file("settings.json"));
    finder.SaveHistories(settings);
    // A second finder starts with empty histories, so what it holds after loading came from the
    // settings.
    FindReplace later{prompter, [](int) {}};
    later.LoadHistories(settings);
    EXPECT_EQ(later.searchHistory(Bar::Find).entries(), history);
    EXPECT_EQ(settings.GetProfileString("Find", "List1"), "\x8C\x9F\x8D\xF5");
}

} // namespace
} // namespace tsk
