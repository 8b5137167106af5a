/*
 * Records a pane's text as a chain of deltas and walks that chain to undo, redo or rebuild a step.
 * One full text is kept, that of step textStep; recording adds a delta and moves current ahead,
 * leaving the text behind until CatchUp applies it. Recording, Undo and Redo call CatchUp first
 * because they work from the current step's text. Undo and Redo then shift the text by one delta
 * and hand it to the pane through Restore. These changes also give the history a new version
 * number, which CopyTo compares before copying to another store.
 */
#include "edit/UndoStore.h"

#include "document/DocumentView.h"

#include <algorithm>
#include <cstring>

namespace tsk {

namespace {

// Length of the common prefix. Whole blocks are compared with memcmp, which is
// far faster than a byte loop on a megabyte of text.
std::size_t commonPrefix(const char* a, const char* b, std::size_t length) {
    constexpr std::size_t kBlock = 4096;
    std::size_t done = 0;
    while (done + kBlock <= length && std::memcmp(a + done, b + done, kBlock) == 0)
        done += kBlock;
    // Finds the exact byte inside the block that differed, or finishes a remainder shorter than a
    // block.
    while (done < length && a[done] == b[done])
        ++done;
    return done;
}

// Length of the common suffix of the last `length` bytes before `aEnd`/`bEnd`.
std::size_t commonSuffix(const char* aEnd, const char* bEnd, std::size_t length) {
    constexpr std::size_t kBlock = 4096;
    std::size_t done = 0;
    while (done + kBlock <= length &&
           std::memcmp(aEnd - done - kBlock, bEnd - done - kBlock, kBlock) == 0)
        done += kBlock;
    while (done < length && aEnd[-1 - static_cast<std::ptrdiff_t>(done)] ==
                                bEnd[-1 - static_cast<std::ptrdiff_t>(done)])
        ++done;
    return done;
}

std::size_t heapBytes(const std::string& text) {
    // An empty string's capacity is the room inside the string object itself; only a larger
    // capacity means a heap block, which also holds the terminating null.
    static const std::size_t inPlace = std::string().capacity();
    return text.capacity() > inPlace ? text.capacity() + 1 : 0;
}

} // namespace

UndoStore::UndoStore(EditPane& pane) : pane_(pane) {
    Initialize();
}

void UndoStore::Changed() {
    // One counter serves all stores, so two histories get the same version only when one was
    // copied from the other.
    static std::uint64_t lastVersion = 0;
    history_.version = ++lastVersion;
}

void UndoStore::Initialize() {
    history_ = History{};
    Changed();
    KeepPaneText();
    history_.steps.pushBack(UndoEntry{StepInfo{0, pane_.selection(), true}, {}});
}

// The current step's text becomes a copy of the pane's, with room to grow so
// that the steps typed next do not copy it again.
void UndoStore::KeepPaneText() {
    std::string_view text = pane_.text();
    history_.text.clear();
    history_.text.reserve(text.size() + text.size() / 2);
    history_.text.assign(text);
    pane_.markUnchanged();
    paneMarked_ = true;
}

// Bytes within `known` of either end are equal and need no comparing.
UndoStore::Delta UndoStore::MakeDelta(std::string_view from, std::string_view to,
                                      UnchangedEnds known) {
    std::size_t shorter = std::min(from.size(), to.size());
    std::size_t head = std::min(known.head, shorter);
    std::size_t prefix = head + commonPrefix(from.data() + head, to.data() + head, shorter - head);
    // The suffix may use only what the prefix left over. For "aa" to "aaa" the prefix is 2 and the
    // suffix 0, so before is empty and after is "a"; counting a suffix of 2 as well would make the
    // sizes below wrap around.
    std::size_t tail = std::min(known.tail, shorter - prefix);
    std::size_t suffix = tail + commonSuffix(from.data() + from.size() - tail,
                                             to.data() + to.size() - tail, shorter - prefix - tail);
    Delta delta;
    delta.offset = static_cast<std::uint32_t>(prefix);
    delta.before = std::string(from.substr(prefix, from.size() - prefix - suffix));
    delta.after = std::string(to.substr(prefix, to.size() - prefix - suffix));
    return delta;
}

void UndoStore::ApplyForward(std::string& text, const Delta& delta) {
    text.replace(delta.offset, delta.before.size(), delta.after);
}

void UndoStore::ApplyBackward(std::string& text, const Delta& delta) {
    text.replace(delta.offset, delta.after.size(), delta.before);
}

void UndoStore::SetAutoRecording(bool on) {
    if (history_.autoRecording != on) {
        history_.autoRecording = on;
        Changed();
    }
}

void UndoStore::DropOldest() {
    history_.steps.popFront();
    // Both indexes shift down with the steps. RecordSnapshot calls this after CatchUp with current
    // well above 0, so neither goes below zero.
    --history_.current;
    --history_.textStep;
}

void UndoStore::CatchUp() {
    for (; history_.textStep < history_.current; ++history_.textStep)
        ApplyForward(history_.text, history_.steps[history_.textStep].toNext);
}

void UndoStore::RecordSnapshot() {
    // The delta below must start from the current step's text, and the pane's unchanged ends are
    // relative to that same text.
    CatchUp();
    // Current 65,534 is the last index allowed, so the oldest step goes, current becomes 65,533
    // and the new step takes 65,534 again.
    if (history_.current + 1 >= kCapacity)
        DropOldest();
    std::size_t index = history_.current + 1;
    std::string_view newText = pane_.text();
    Delta delta =
        MakeDelta(history_.text, newText, paneMarked_ ? pane_.unchangedEnds() : UnchangedEnds{});
    StepInfo info{pane_.firstVisibleLine(), pane_.selection(), false};
    UndoSteps& steps = history_.steps;
    if (index < steps.size()) {
        // Overwriting a step that Redo can reach: the step above it (if any)
        // must now lead on from the new text.
        if (index + 1 < steps.size()) {
            // Must run before the delta at index - 1 is replaced, as the old one is needed to
            // rebuild the step above. With steps "a", "ab", "abc" and "ax" recorded after "a",
            // above is "abc" and the new step's delta turns "x" into "bc".
            std::string above = history_.text;
            ApplyForward(above, steps[index - 1].toNext);
            ApplyForward(above, steps[index].toNext);
            steps.at(index).toNext = MakeDelta(newText, above);
        }
        steps.at(index).info = info;
    } else {
        steps.pushBack(UndoEntry{info, {}});
    }
    steps.at(index - 1).toNext = std::move(delta);
    // The kept text takes the change at the next CatchUp, off the keystroke.
    pane_.markUnchanged();
    paneMarked_ = true;
    history_.current = index;
    Changed();
    pane_.setModified(true);
}

bool UndoStore::TextChanged(bool backspaceOrDeleteHeld) {
    const Selection remembered = history_.steps[history_.current].info.selection;
    const std::size_t caretEnd = pane_.selection().end;
    // Deleting a remembered selection of 5 to 9 leaves the caret at 5, its start, which is how
    // such a change is recognised.
    if (caretEnd == remembered.start && remembered.start < remembered.end && !backspaceOrDeleteHeld)
        return false;
    if (!history_.autoRecording)
        return false;
    RecordSnapshot();
    return true;
}

void UndoStore::RememberSelection() {
    Selection selection = pane_.selection();
    if (selection.empty())
        return;
    int firstLine = pane_.firstVisibleLine();
    // Compared through the read-only access, so that an unchanged selection neither copies a
    // shared chunk nor changes the version.
    const StepInfo& now = history_.steps[history_.current].info;
    if (now.firstLine == firstLine && now.selection == selection)
        return;
    StepInfo& info = history_.steps.at(history_.current).info;
    info.firstLine = firstLine;
    info.selection = selection;
    Changed();
}

void UndoStore::MarkSaved() {
    // Only touch marked steps, so that chunks shared with the other pane stay
    // shared.
    for (std::size_t i = 0; i < history_.steps.size(); ++i) {
        if (history_.steps[i].info.saved)
            history_.steps.at(i).info.saved = false;
    }
    history_.steps.at(history_.current).info.saved = true;
    Changed();
}

void UndoStore::OnUpdate(int updateHint) {
    if (updateHint == hint::kSaved)
        MarkSaved();
    else if (updateHint == hint::kRecordUndo)
        RecordSnapshot();
}

void UndoStore::Cut() {
    pane_.cut();
    // Records directly, so a cut becomes a step even while automatic recording is off.
    RecordSnapshot();
}

bool UndoStore::CanUndo() const {
    return history_.current > 0 && !pane_.isReadOnly();
}

bool UndoStore::CanRedo() const {
    return history_.current < top() && !pane_.isReadOnly();
}

// Undo and Redo do nothing while their commands are disabled (read-only text
// included), whichever key or button sent them.
void UndoStore::Undo() {
    if (!CanUndo())
        return;
    CatchUp();
    // Stored in the step being left, so that a later Redo brings this selection back.
    history_.steps.at(history_.current).info.selection = pane_.selection();
    --history_.current;
    // The delta belongs to the earlier of the two steps, hence the decrement first; Redo applies
    // its delta before moving on.
    ApplyBackward(history_.text, history_.steps[history_.current].toNext);
    history_.textStep = history_.current;
    Restore();
}

void UndoStore::Redo() {
    if (!CanRedo())
        return;
    CatchUp();
    ApplyForward(history_.text, history_.steps[history_.current].toNext);
    ++history_.current;
    history_.textStep = history_.current;
    Restore();
}

void UndoStore::Restore() {
    Changed();
    const StepInfo& info = history_.steps[history_.current].info;
    pane_.setText(history_.text);
    // A pane may refuse a text over its limit and keep its own.
    pane_.markUnchanged();
    // If the pane kept its own text, its unchanged ends say nothing about history_.text, and the
    // next recording compares the texts in full.
    paneMarked_ = pane_.text() == history_.text;
    pane_.lineScroll(info.firstLine);
    pane_.setSelection(info.selection);
    pane_.scrollCaret();
    // Undoing or redoing to the saved step clears the modified flag again.
    pane_.setModified(!info.saved);
}

UndoStore::StepInfo UndoStore::step(std::size_t index) const {
    return history_.steps[index].info;
}

std::string UndoStore::SnapshotText(std::size_t index) const {
    std::string text = history_.text;
    // At most one of the two loops runs, on a copy of the kept text. From textStep 3 to index 1 it
    // reverts the deltas of steps 2 and 1; an index above top() stops at the last step.
    for (std::size_t i = history_.textStep; i > index; --i)
        ApplyBackward(text, history_.steps[i - 1].toNext);
    for (std::size_t i = history_.textStep; i < index && i < top(); ++i)
        ApplyForward(text, history_.steps[i].toNext);
    return text;
}

void UndoStore::CopyTo(UndoStore& other) const {
    if (other.history_.version != history_.version) {
        other.history_ = history_;
        // The other pane's mark was set against its former history, so its unchanged ends no
        // longer apply.
        other.paneMarked_ = false;
    }
}

void UndoStore::AlignPanes(UndoStore& thisPane, UndoStore& otherPane) {
    if (otherPane.top() > thisPane.top())
        otherPane.CopyTo(thisPane);
    else
        thisPane.CopyTo(otherPane);
}

std::size_t UndoStore::historyBytes() const {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < history_.steps.size(); ++i) {
        const Delta& delta = history_.steps[i].toNext;
        // A chunk shared by two stores is counted in full by each.
        bytes += sizeof(UndoEntry) + heapBytes(delta.before) + heapBytes(delta.after);
    }
    return bytes;
}

} // namespace tsk
