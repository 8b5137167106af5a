#pragma once

#include "calc/CalcState.h"
#include "calc/CalcText.h"
#include "calc/CellGrid.h"
#include "prompt/Prompter.h"

#include <optional>
#include <string>
#include <string_view>

namespace tsk {

// Where InsertCell writes: into the working copy (the recorded selection start
// moves with the text), or into the control itself (see BeginDirect).
enum class CellTarget { WorkingCopy, Control };

// The grid operations of a view in calculation mode: the bridge between its
// state, its text control and the working copy the table operations build.
class CalcView {
public:
    CalcView(CalcText& text, CalcState& state, Prompter& prompter)
        : text_(text), state_(state), prompter_(prompter) {}

    CalcText& Text() { return text_; }
    const CalcText& Text() const { return text_; }
    CalcState& State() { return state_; }
    const CalcState& State() const { return state_; }
    Prompter& Prompts() { return prompter_; }

    // Working copy. CopyTextToWork takes the whole text of the control (and
    // the recorded selection start as the offset the cell edits carry along);
    // ReplaceTextWithWork puts the working copy back as the whole text and
    // stores the moved recorded selection start.
    CellGrid& Work() { return work_; }
    const CellGrid& Work() const { return work_; }
    void CopyTextToWork();
    void ReplaceTextWithWork();
    // ReplaceTextWithWork as one undo step, then the caret at `caret`, or
    // without one at the recorded selection start as the cell edits moved it.
    void CommitWork(std::optional<int> caret = std::nullopt);
    // The same with the caret at the start of a cell (see CollapseToCell).
    void CommitWorkToCell(int column, int row);

    // Direct writing: InsertCell with CellTarget::Control between these two
    // calls. The insertions are collected and written into the control as one
    // replacement, after which the caret stands after the last inserted text
    // and is scrolled into view; the recorded selection does not change.
    // Outside such a bracket, a direct InsertCell is written into the control
    // at once (costing a scan of the whole text).
    void BeginDirect();
    void EndDirect();

    // Undo: one step for everything between these two calls.
    void BeginBulkEdit() { text_.SetAutoRecording(false); }
    void EndBulkEdit();

    // Row `row` of the working copy with its line end; for a negative row the
    // row holding the control's selection start, without its line end.
    std::string GetRowText(int row) const;
    std::string GetCellsText(int column, int row, int extra) const {
        return work_.GetCellsText(column, row, extra);
    }
    std::string GetCellText(int column, int row) const { return work_.GetCellText(column, row); }
    double GetCellValue(int column, int row) const { return work_.GetCellValue(column, row); }
    bool InsertCell(int column, int row, std::string_view text, CellTarget target);
    bool DeleteCell(int column, int row) { return work_.DeleteCell(column, row); }
    void DeleteArea(int column1, int row1, int column2, int row2) {
        work_.DeleteArea(column1, row1, column2, row2);
    }

    // Selects the cell in the control with the tab that closes it (to the row
    // end when none does), scrolls it into view and returns its text. A
    // negative column selects the whole row without its line end. Missing
    // cells, and column 0 of a row without a tab, select nothing.
    std::string SelectCell(int column, int row);
    // Puts the caret at the first character of the cell, when it exists.
    void MoveToCell(int column, int row);
    // Selects the cell as SelectCell does, collapses the selection to its
    // start and records that caret as the recorded selection.
    void CollapseToCell(int column, int row);

    // Reads the control's selection into the recorded selection.
    void ReadSelection();
    // Recomputes the table area from the recorded selection. Returns whether
    // the area may be marked on screen (a non-empty, non-inverted area).
    bool UpdateTableArea();
    // Left-button release over the text (the range pick when it is on, else
    // recording the selection), and Shift release. Outside calculation mode
    // they do nothing.
    void OnLeftButtonUp();
    void OnShiftUp();
    void ToggleRangePick() { state_.m_bRangePick = !state_.m_bRangePick; }

    // The message shown when the table area cannot be used.
    void ShowSelectionError();

    // Before cells of this text are copied: the clipboard's rows (those a
    // shorter copy leaves in place) are brought into the text's encoding,
    // or dropped when they hold a character it cannot.
    void TakeClipboardEncoding();
    // Before cells are pasted: the same, but rows the text's encoding cannot
    // hold are shown as an error and kept, and the answer is false.
    bool ClipboardFitsText();

private:
    CalcText& text_;
    CalcState& state_;
    Prompter& prompter_;
    bool insertIntoControl(int column, int row, std::string_view text);

    CellGrid work_;
    bool directOpen_ = false;
    std::string directOriginal_;
};

} // namespace tsk
