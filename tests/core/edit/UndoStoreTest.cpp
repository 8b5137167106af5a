/*
 * Drives an UndoStore through a FakePane and checks that undo and redo bring back text, selection,
 * first visible line and modified flag. Step 0 is the opened text, later steps are stacked above
 * it, and the current index moves between 0 and top(). In most tests the pane's change callback
 * records the steps; the others switch that off and record explicitly. The later tests copy and
 * align histories between two panes, fill a history to its capacity, measure its memory and
 * compare random edits with a model that keeps full texts.
 */
#include "edit/UndoStore.h"

#include "FakePane.h"
#include "support/BothEncodings.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace tsk {
namespace {

using test::FakePane;

class UndoStoreTest : public ::testing::Test {
protected:
    UndoStoreTest() {
        // The flag is read at the moment of each change, so a test can press or release the key
        // between two edits.
        pane.onChange = [this] { store.TextChanged(deleteKeyHeld); };
    }

    // A newly opened document with `text`, the caret at the start.
    void open(const std::string& text) {
        pane.setText(text);
        pane.modified = false;
        // Runs last, since step 0 has to hold the new text in its unmodified state. It also drops
        // the steps of an earlier open(): a test that opens twice sees top() count from 0 again.
        store.Initialize();
    }

    FakePane pane;
    // Members are built in the order they are declared, and the store's constructor takes the
    // pane, so the pane has to stand above it.
    UndoStore store{pane};
    bool deleteKeyHeld = false;
};

TEST_F(UndoStoreTest, ThreeTypedCharactersAreUndoneToTheEmptyUnmodifiedDocument) {
    open("");
    pane.type("a");
    pane.type("b");
    pane.type("c");
    EXPECT_EQ(store.top(), 3u);
    EXPECT_TRUE(pane.modified);

    store.Undo();
    EXPECT_EQ(pane.content, "ab");
    EXPECT_TRUE(pane.modified);
    store.Undo();
    store.Undo();
    EXPECT_EQ(pane.content, "");
    EXPECT_FALSE(pane.modified);
    EXPECT_FALSE(store.CanUndo());
    // One undo more than there are steps must leave the index at 0 and not wrap below it.
    store.Undo();
    EXPECT_EQ(store.currentIndex(), 0u);
}

// A new edit replaces only the step right after the current one and leaves the steps above it.
// After two undos the current step is 1 ("a"); typing "x" turns step 2 from "ab" into "ax", while
// step 3 stays "abc". That is why top() remains 3 and a redo leads from "ax" to "abc".
TEST_F(UndoStoreTest, RedoStillReachesTheThirdStepAfterTypingOverAnUndo) {
    open("");
    pane.type("a");
    pane.type("b");
    pane.type("c");
    store.Undo();
    store.Undo();
    pane.type("x");
    EXPECT_EQ(pane.content, "ax");
    EXPECT_EQ(store.currentIndex(), 2u);
    EXPECT_EQ(store.top(), 3u);
    ASSERT_TRUE(store.CanRedo());

    store.Redo();
    EXPECT_EQ(pane.content, "abc");
    EXPECT_FALSE(store.CanRedo());
    store.Undo();
    EXPECT_EQ(pane.content, "ax");
    store.Undo();
    EXPECT_EQ(pane.content, "a");
}

TEST_F(UndoStoreTest, CutRecordsOneStepAndUndoRestoresTextAndSelection) {
    open("hello world");
    pane.setSelection({6, 11});
    // Has to come before the change, because afterwards the pane no longer has the selection {6,
    // 11} that the undo must bring back.
    store.RememberSelection();
    store.Cut();
    EXPECT_EQ(pane.content, "hello ");
    EXPECT_EQ(pane.clipboard, "world");
    EXPECT_EQ(store.top(), 1u);

    store.Undo();
    EXPECT_EQ(pane.content, "hello world");
    EXPECT_EQ(pane.sel, (Selection{6, 11}));
    store.Redo();
    EXPECT_EQ(pane.content, "hello ");
    EXPECT_EQ(pane.sel, (Selection{6, 6}));
}

// A deletion without the key held leaves top() at 0. Its effect is not lost, though: the next
// recorded step, the typed "X", holds both changes as "Xworld". With the key held the same
// deletion is a step of its own.
TEST_F(UndoStoreTest, DeletingARememberedSelectionRecordsOnlyWithBackspaceOrDeleteHeld) {
    open("hello world");
    pane.setSelection({0, 6});
    store.RememberSelection();
    pane.replaceSelection("");
    EXPECT_EQ(store.top(), 0u);

    pane.type("X");
    EXPECT_EQ(store.top(), 1u);
    EXPECT_EQ(store.SnapshotText(1), "Xworld");

    open("hello world");
    pane.setSelection({0, 6});
    store.RememberSelection();
    deleteKeyHeld = true;
    pane.replaceSelection("");
    EXPECT_EQ(store.top(), 1u);
    store.Undo();
    EXPECT_EQ(pane.content, "hello world");
    EXPECT_EQ(pane.sel, (Selection{0, 6}));
}

TEST_F(UndoStoreTest, TypingOverARememberedSelectionIsUndoneWithThatSelection) {
    open("hello world");
    pane.setSelection({6, 11});
    store.RememberSelection();
    pane.type("there");
    EXPECT_EQ(pane.content, "hello there");
    // The undo must return to {6, 11}, the remembered selection, and not to the caret at 0 that
    // open() left.
    store.Undo();
    EXPECT_EQ(pane.content, "hello world");
    EXPECT_EQ(pane.sel, (Selection{6, 11}));
}

TEST_F(UndoStoreTest, UndoingPastTheSavedStepTogglesTheModifiedFlag) {
    open("");
    pane.type("a");
    pane.type("b");
    // 707 makes the current step, "ab" at index 2, the saved one. The flag of the pane is cleared
    // separately on the next line.
    store.OnUpdate(707);
    pane.modified = false;
    pane.type("c");
    EXPECT_TRUE(pane.modified);

    // Only step 2 counts as unmodified now. Going down from step 3 the flag is therefore false at
    // "ab" and true at "a" and at the empty text, and two redos make it false again.
    store.Undo();
    EXPECT_FALSE(pane.modified);
    store.Undo();
    EXPECT_TRUE(pane.modified);
    store.Undo();
    EXPECT_TRUE(pane.modified) << "the loaded text is no longer the saved one";
    store.Redo();
    store.Redo();
    EXPECT_EQ(pane.content, "ab");
    EXPECT_FALSE(pane.modified);
}

TEST_F(UndoStoreTest, ABulkChangeWithRecordingOffIsOneStep) {
    open("1\r\n2\r\n3\r\n");
    store.SetAutoRecording(false);
    // Each line takes three bytes, a digit with CR LF, so the digits stand at 0, 3 and 6.
    // Replacing one byte by one keeps the later offsets right.
    for (std::size_t at : {0u, 3u, 6u}) {
        pane.setSelection({at, at + 1});
        pane.replaceSelection("9");
    }
    store.SetAutoRecording(true);
    // Takes the finished text as a single step; with recording off, none of the three replacements
    // became one.
    store.RecordSnapshot();
    EXPECT_EQ(store.top(), 1u);

    store.Undo();
    EXPECT_EQ(pane.content, "1\r\n2\r\n3\r\n");
}

TEST_F(UndoStoreTest, HintNineONineRecordsAWholeTextReplacement) {
    open("abc abc");
    pane.setText("xyz xyz");
    // 909 records the pane's text as a new step, unlike 707, which marks an existing one.
    store.OnUpdate(909);
    EXPECT_EQ(store.top(), 1u);
    store.Undo();
    EXPECT_EQ(pane.content, "abc abc");
    store.Redo();
    EXPECT_EQ(pane.content, "xyz xyz");
}

TEST_F(UndoStoreTest, UndoAndRedoRestoreTheFirstVisibleLine) {
    std::string text;
    for (int i = 0; i < 50; ++i)
        text += "line\r\n";
    open(text);
    pane.firstLine = 20;
    pane.setSelection({150, 150});
    pane.type("X");
    pane.firstLine = 30;
    pane.setSelection({200, 200});
    pane.type("Y");

    store.Undo();
    EXPECT_EQ(pane.firstLine, 20);
    EXPECT_EQ(pane.sel, (Selection{151, 151}));
    store.Undo();
    EXPECT_EQ(pane.firstLine, 0);
    store.Redo();
    store.Redo();
    EXPECT_EQ(pane.firstLine, 30);
    EXPECT_EQ(pane.sel, (Selection{201, 201}));
}

TEST_F(UndoStoreTest, ReadOnlyDisablesUndoAndRedo) {
    open("");
    pane.type("a");
    store.Undo();
    pane.readOnly = true;
    EXPECT_FALSE(store.CanUndo());
    EXPECT_FALSE(store.CanRedo());
    // A redo on a read-only pane must change nothing and must not use up the step, which is
    // available again once the pane can be written.
    store.Redo();
    EXPECT_EQ(pane.content, "");
    pane.readOnly = false;
    EXPECT_TRUE(store.CanRedo());
}

TEST_F(UndoStoreTest, SplitPanesTakeTheHistoryWithTheHigherTop) {
    open("");
    pane.type("a");
    pane.type("b");
    FakePane other;
    other.setText("ab");
    UndoStore otherStore(other);

    // The new store has top() 0 and the other one 2, so the longer history wins although it is the
    // second argument.
    UndoStore::AlignPanes(otherStore, store);
    EXPECT_EQ(otherStore.top(), 2u);
    otherStore.Undo();
    EXPECT_EQ(other.content, "a");

    store.Undo();
    store.Undo();
    UndoStore::AlignPanes(store, otherStore); // equal tops: this pane wins
    EXPECT_EQ(otherStore.currentIndex(), 0u);
    otherStore.Redo();
    EXPECT_EQ(other.content, "a");
}

// Two panes edited in turn, aligned after every action as the idle pass does:
// both must end up with the same history whichever pane acted last.
TEST_F(UndoStoreTest, AlignedPanesKeepOneHistory) {
    // Without the callback a step is recorded only where the loop calls RecordSnapshot, in this
    // pane as in the second one, which has no callback either.
    pane.onChange = nullptr;
    open("start");
    FakePane second;
    second.setText("start");
    UndoStore secondStore(second);
    FakePane* panes[] = {&pane, &second};
    UndoStore* stores[] = {&store, &secondStore};
    // The fixed seed repeats the same actions on every run, so a failing round can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        std::size_t active = random() % 2;
        FakePane& p = *panes[active];
        UndoStore& s = *stores[active];
        switch (random() % 5) {
        case 0:
        case 1:
            p.setSelection({random() % (p.content.size() + 1), 0});
            p.setSelection({p.sel.start, p.sel.start});
            p.replaceSelection(std::string(1, static_cast<char>('a' + random() % 26)));
            s.RecordSnapshot();
            break;
        case 2:
            s.Undo();
            break;
        case 3:
            s.Redo();
            break;
        default:
            // Changes only the remembered selection and adds no step, which is why the selections
            // of the current steps are compared below.
            p.setSelection({0, p.content.size()});
            s.RememberSelection();
        }
        // The pane that acted goes first, because it must win when the tops are equal, as they are
        // after an undo, a redo or an edit that replaced a step.
        UndoStore::AlignPanes(s, *stores[1 - active]);
        // Gives both panes the same text, so that the next edit starts from the same document
        // whichever pane is drawn.
        panes[1 - active]->content = p.content;
        ASSERT_EQ(store.currentIndex(), secondStore.currentIndex());
        ASSERT_EQ(store.top(), secondStore.top());
        ASSERT_EQ(store.step(store.currentIndex()).selection,
                  secondStore.step(secondStore.currentIndex()).selection);
        ASSERT_EQ(store.SnapshotText(store.top()), secondStore.SnapshotText(secondStore.top()));
    }
}

TEST_F(UndoStoreTest, ACopiedHistoryIsNotChangedByTheOriginal) {
    pane.onChange = nullptr;
    open("");
    for (int i = 0; i < 600; ++i) {
        pane.type(std::string(1, static_cast<char>('a' + i % 26)));
        store.RecordSnapshot();
    }
    FakePane second;
    second.setText(pane.content);
    UndoStore copy(second);
    store.CopyTo(copy);
    const std::string at300 = copy.SnapshotText(300);

    // Goes back from step 600 to 200, so that "!" replaces step 201 in the original. The copy must
    // still have the first 201 letters there, and its saved mark must stay on step 0 when 707
    // moves the original's mark to 201.
    for (int i = 0; i < 400; ++i)
        store.Undo();
    pane.type("!");
    store.RecordSnapshot();
    store.OnUpdate(707);
    EXPECT_EQ(store.SnapshotText(201), std::string(at300, 0, 200) + "!");

    EXPECT_EQ(copy.currentIndex(), 600u);
    EXPECT_EQ(copy.SnapshotText(300), at300);
    EXPECT_EQ(copy.SnapshotText(201), std::string(at300, 0, 201));
    EXPECT_TRUE(copy.step(0).saved);
    EXPECT_FALSE(copy.step(201).saved);
    for (int i = 0; i < 600; ++i)
        copy.Undo();
    EXPECT_EQ(second.content, "");
    EXPECT_FALSE(second.modified);
}

// A pane's mark tells what changed since its own store last matched it; a
// history copied in from the other pane must not be cut by it.
TEST_F(UndoStoreTest, AHistoryCopiedFromTheOtherPaneIsComparedWhole) {
    FakePane second;
    second.setText("hello world");
    UndoStore secondStore(second);
    open("xxxxx world");
    store.CopyTo(secondStore);
    // Against its own earlier text this pane has changed only at the end, but the copied history
    // stands at "xxxxx world", which differs at the start too. Recording only the end would give
    // "xxxxx world!".
    second.content = "hello world!";
    secondStore.RecordSnapshot();
    EXPECT_EQ(secondStore.SnapshotText(secondStore.top()), "hello world!");
    secondStore.Undo();
    EXPECT_EQ(second.content, "xxxxx world");
}

TEST_F(UndoStoreTest, AFullHistoryDropsItsOldestSnapshot) {
    open("0");
    // With the opened text this makes kCapacity + 301 snapshots, so the oldest 301 are dropped.
    // The oldest one left is record 301, whose text is "1", and it is reached after kCapacity - 1
    // undos.
    const std::size_t records = UndoStore::kCapacity + 300;
    for (std::size_t i = 1; i <= records; ++i) {
        pane.setSelection({0, 1});
        pane.replaceSelection(std::to_string(i % 10));
    }
    EXPECT_EQ(store.top(), UndoStore::kCapacity - 1);
    EXPECT_EQ(store.currentIndex(), UndoStore::kCapacity - 1);
    EXPECT_EQ(pane.content, std::to_string(records % 10));

    std::size_t undos = 0;
    while (store.CanUndo()) {
        store.Undo();
        ++undos;
    }
    EXPECT_EQ(undos, UndoStore::kCapacity - 1);
    EXPECT_EQ(pane.content, std::to_string((records - undos) % 10));
}

TEST_F(UndoStoreTest, MemoryPerStepFollowsTheChangeNotTheText) {
    open(std::string(200000, 'x'));
    std::size_t before = store.historyBytes();
    for (std::size_t i = 0; i < 1000; ++i) {
        pane.setSelection({i * 150, i * 150});
        pane.type("y");
    }
    // A full copy per step would cost about 200000 bytes; the average must stay under 200.
    EXPECT_LT((store.historyBytes() - before) / 1000, 200u);

    pane.setText(std::string(200000, 'z'));
    store.RecordSnapshot();
    // The step below the replacement is the text with all the typed letters, 200000 + 1000
    // characters, which must still be rebuilt in full.
    EXPECT_EQ(store.SnapshotText(store.top() - 1).size(), 201000u);
}

// Random edits, whole-text replacements, undos and redos against a model that
// keeps every snapshot in full, with and without idle passes between them.
TEST_F(UndoStoreTest, DeltasReconstructEverySnapshotExactly) {
    std::mt19937 random(20260);
    // Both ends are included: pick(9) gives 0 to 9, and pick(1) is a coin toss.
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(random);
    };
    const std::string alphabet[] = {"a", "b", "\r\n", "\x83\x41", "\x88\x9f", "A"};
    auto randomText = [&](std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += alphabet[pick(5)];
        return text;
    };

    open(randomText(40));
    store.SetAutoRecording(false);
    // model[i] is the whole text of step i and `current` the index expected of the store. The
    // model drops nothing, so the rounds must not create more steps than the store can hold.
    std::vector<std::string> model{pane.content};
    std::size_t current = 0;

    for (int round = 0; round < 3000; ++round) {
        std::size_t action = pick(9);
        // Of ten equally likely actions, five are small edits, one replaces the whole text, two
        // undo and two redo.
        if (action <= 4 || action == 9) {
            std::size_t start = pick(pane.content.size());
            pane.setSelection({start, start + pick(6)});
            if (action == 9)
                pane.setText(randomText(pick(60)));
            else
                pane.replaceSelection(randomText(pick(3)));
            store.RecordSnapshot();
            // Follows the store's rule that an edit replaces the next step and keeps those above
            // it. An edit that happens to leave the text as it was counts as a step too.
            if (++current < model.size())
                model[current] = pane.content;
            else
                model.push_back(pane.content);
        } else if (action <= 6) {
            store.Undo();
            current -= current > 0 ? 1 : 0;
        } else {
            store.Redo();
            current += current + 1 < model.size() ? 1 : 0;
        }
        ASSERT_EQ(store.currentIndex(), current);
        ASSERT_EQ(store.top() + 1, model.size());
        ASSERT_EQ(pane.content, model[current]) << "round " << round;
        ASSERT_EQ(store.SnapshotText(current), model[current]) << "round " << round;
        // The idle pass may or may not come between two steps.
        if (pick(1) == 0)
            store.CatchUp();
    }
    // The rounds look only at the current step; this shows that replacing a step in the middle has
    // not spoiled the ones above it.
    for (std::size_t i = 0; i < model.size(); ++i)
        ASSERT_EQ(store.SnapshotText(i), model[i]) << "snapshot " << i;
}

// Typed characters of either encoding are undone and redone one whole
// character at a time, byte for byte; Shift_JIS leaves out what it cannot hold.
TEST_F(UndoStoreTest, CharactersOfEitherEncodingAreUndoneAndRedoneWhole) {
    for (TextEncoding encoding : test::kBothEncodings) {
        // Set before open(), so that the history starts with the encoding its text is written in.
        pane.textEncoding = encoding;
        open(test::inEncoding(encoding, "表ソ"));
        pane.setSelection({pane.content.size(), pane.content.size()});
        // states[i] holds the bytes expected at step i, with the opened text as step 0.
        std::vector<std::string> states{pane.content};
        for (const char* typed : {"①", "髙", "𠮷", "😀", "é", "e\u0301", "ｶ"}) {
            std::optional<std::string> bytes = test::tryInEncoding(encoding, typed);
            // A character that Shift_JIS lacks, such as "😀", is neither typed nor added to the
            // states, which keeps both in step.
            if (!bytes)
                continue;
            pane.type(*bytes);
            states.push_back(pane.content);
        }
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            store.Undo();
            EXPECT_EQ(pane.content, states[i - 1]) << encoding.name() << " undo " << i;
        }
        EXPECT_FALSE(pane.modified);
        for (std::size_t i = 1; i < states.size(); ++i) {
            store.Redo();
            EXPECT_EQ(pane.content, states[i]) << encoding.name() << " redo " << i;
        }
    }
}

} // namespace
} // namespace tsk
