#pragma once

#include "edit/EditPane.h"
#include "edit/UndoSteps.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tsk {

// The view's own undo history: a chain of whole-text snapshots, each with the
// first visible line, the selection and the saved mark. Every snapshot reads
// back as the whole text, but only one (the current one, or the one before it
// until the idle pass catches up) is held in full; each step
// keeps the changed byte range against its neighbour, so a step costs memory
// in proportion to its change.
class UndoStore {
public:
    // Snapshots kept at most (indices 0 to 65,534); the oldest gives way.
    static constexpr std::size_t kCapacity = 65535;

    using StepInfo = UndoStepInfo;

    explicit UndoStore(EditPane& pane);

    // Starts a new history: step 0 is the pane's text, first line 0, its
    // selection, marked saved; automatic recording on.
    void Initialize();

    void SetAutoRecording(bool on);
    bool autoRecording() const { return history_.autoRecording; }

    // Appends the pane's state as the step after the current one. Steps above
    // it stay reachable by Redo.
    void RecordSnapshot();
    // The control's change notification. A change that deletes the selection
    // this step remembered records nothing unless Backspace or Delete is held
    // (Cut records its own step). True when a step was recorded.
    bool TextChanged(bool backspaceOrDeleteHeld);
    // Idle time: a visible non-empty selection is kept in the current step.
    void RememberSelection();
    // Idle time: brings the kept text up to the current step, so that a
    // keystroke need not move the text after the caret a second time.
    void CatchUp();
    // The current step becomes the only one equal to the file on disk.
    void MarkSaved();
    // Update hints: 707 (saved) and 909 (record a step).
    void OnUpdate(int hint);

    void Cut();
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;

    std::size_t currentIndex() const { return history_.current; }
    std::size_t top() const { return history_.steps.size() - 1; }
    // Index up to top().
    StepInfo step(std::size_t index) const;
    // The whole text of any step.
    std::string SnapshotText(std::size_t index) const;

    // Split panes share one history: the store with the higher top is copied
    // over the other, ties from `thisPane`.
    void CopyTo(UndoStore& other) const;
    static void AlignPanes(UndoStore& thisPane, UndoStore& otherPane);

    // Bytes held by the steps and their deltas (not the current text).
    std::size_t historyBytes() const;

private:
    using Delta = UndoDelta;
    struct History {
        UndoSteps steps;
        // The text of step textStep: the current step, or one before it
        // until CatchUp applies the changes recorded since.
        std::string text;
        std::size_t textStep = 0;
        std::size_t current = 0;
        bool autoRecording = true;
        // Changes with every change of the history; equal versions mean equal
        // histories, so an idle pass need not copy again.
        std::uint64_t version = 0;
    };

    static Delta MakeDelta(std::string_view from, std::string_view to, UnchangedEnds known = {});
    static void ApplyForward(std::string& text, const Delta& delta);
    static void ApplyBackward(std::string& text, const Delta& delta);
    void DropOldest();
    void Changed();
    void KeepPaneText();
    void Restore();

    EditPane& pane_;
    History history_;
    // Whether the current step's text is the pane's text as it was at the
    // pane's mark, so that the pane's unchanged ends tell where a new step
    // can differ.
    bool paneMarked_ = false;
};

} // namespace tsk
