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
    static const std::size_t inPlace = std::string().capacity();
    return text.capacity() > inPlace ? text.capacity() + 1 : 0;
}

} // namespace

UndoStore::UndoStore(EditPane& pane) : pane_(pane) {
    Initialize();
}

void UndoStore::Changed() {
    static std::uint64_t lastVersion = 0;
    history_.version = ++lastVersion;
}

void UndoStore::Initialize() {
    history_ = History{};
    Changed();
    history_.text = std::string(pane_.text());
    history_.steps.push_back(StepInfo{0, pane_.selection(), true});
}

UndoStore::Delta UndoStore::MakeDelta(std::string_view from, std::string_view to) {
    std::size_t shorter = std::min(from.size(), to.size());
    std::size_t prefix = commonPrefix(from.data(), to.data(), shorter);
    std::size_t suffix =
        commonSuffix(from.data() + from.size(), to.data() + to.size(), shorter - prefix);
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
    history_.steps.pop_front();
    history_.deltas.pop_front();
    --history_.current;
}

void UndoStore::RecordSnapshot() {
    if (history_.current + 1 >= kCapacity)
        DropOldest();
    std::size_t index = history_.current + 1;
    std::string_view newText = pane_.text();
    Delta delta = MakeDelta(history_.text, newText);
    StepInfo info{pane_.firstVisibleLine(), pane_.selection(), false};
    if (index < history_.steps.size()) {
        // Overwriting a step that Redo can reach: the step above it (if any)
        // must now lead on from the new text.
        if (index + 1 < history_.steps.size()) {
            std::string above = history_.text;
            ApplyForward(above, history_.deltas[index - 1]);
            ApplyForward(above, history_.deltas[index]);
            history_.deltas[index] = MakeDelta(newText, above);
        }
        history_.deltas[index - 1] = std::move(delta);
        history_.steps[index] = info;
    } else {
        history_.deltas.push_back(std::move(delta));
        history_.steps.push_back(info);
    }
    ApplyForward(history_.text, history_.deltas[index - 1]);
    history_.current = index;
    Changed();
    pane_.setModified(true);
}

bool UndoStore::TextChanged(bool backspaceOrDeleteHeld) {
    const Selection remembered = history_.steps[history_.current].selection;
    const std::size_t caretEnd = pane_.selection().end;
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
    StepInfo& info = history_.steps[history_.current];
    int firstLine = pane_.firstVisibleLine();
    if (info.firstLine == firstLine && info.selection == selection)
        return;
    info.firstLine = firstLine;
    info.selection = selection;
    Changed();
}

void UndoStore::MarkSaved() {
    for (StepInfo& info : history_.steps)
        info.saved = false;
    history_.steps[history_.current].saved = true;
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
    history_.steps[history_.current].selection = pane_.selection();
    --history_.current;
    ApplyBackward(history_.text, history_.deltas[history_.current]);
    Restore();
}

void UndoStore::Redo() {
    if (!CanRedo())
        return;
    ApplyForward(history_.text, history_.deltas[history_.current]);
    ++history_.current;
    Restore();
}

void UndoStore::Restore() {
    Changed();
    const StepInfo& info = history_.steps[history_.current];
    pane_.setText(history_.text);
    pane_.lineScroll(info.firstLine);
    pane_.setSelection(info.selection);
    pane_.scrollCaret();
    pane_.setModified(!info.saved);
}

UndoStore::StepInfo UndoStore::step(std::size_t index) const {
    return history_.steps.at(index);
}

std::string UndoStore::SnapshotText(std::size_t index) const {
    std::string text = history_.text;
    for (std::size_t i = history_.current; i > index; --i)
        ApplyBackward(text, history_.deltas[i - 1]);
    for (std::size_t i = history_.current; i < index && i < top(); ++i)
        ApplyForward(text, history_.deltas[i]);
    return text;
}

void UndoStore::CopyTo(UndoStore& other) const {
    if (other.history_.version != history_.version)
        other.history_ = history_;
}

void UndoStore::AlignPanes(UndoStore& thisPane, UndoStore& otherPane) {
    if (otherPane.top() > thisPane.top())
        otherPane.CopyTo(thisPane);
    else
        thisPane.CopyTo(otherPane);
}

std::size_t UndoStore::historyBytes() const {
    std::size_t bytes = history_.steps.size() * sizeof(StepInfo);
    for (const Delta& delta : history_.deltas)
        bytes += sizeof(Delta) + heapBytes(delta.before) + heapBytes(delta.after);
    return bytes;
}

} // namespace tsk
