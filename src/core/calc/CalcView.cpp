/*
 * Links the text control, the recorded selection and table area in CalcState, and a CellGrid
 * working copy. Whole-text commands call CopyTextToWork, edit the grid and finish with CommitWork
 * or CommitWorkToCell. Direct commands insert cells between BeginDirect and EndDirect, which
 * writes back just the span that differs. Mouse and Shift events record the control's selection
 * and turn it into the table area that the commands read.
 */
#include "calc/CalcView.h"

#include "calc/GridText.h"

#include <algorithm>

namespace tsk {

namespace {

// Byte offsets into the whole text, with end exclusive.
struct CellSpan {
    int begin;
    int end;
};

// The cell as SelectCell selects it, in the whole text; nothing when missing.
std::optional<CellSpan> findCell(std::string_view text, int column, int row, bool withTab) {
    const std::optional<int> rowStart = grid::FindRowStart(text, row);
    if (!rowStart)
        return std::nullopt;
    const int rowEnd = grid::RowEnd(text, *rowStart);
    const std::string_view content = text.substr(static_cast<std::size_t>(*rowStart),
                                                 static_cast<std::size_t>(rowEnd - *rowStart));
    if (column < 0)
        return CellSpan{*rowStart, rowEnd};
    std::size_t begin = 0;
    for (int i = 0; i < column; ++i) {
        const std::size_t tab = content.find('\t', begin);
        if (tab == std::string_view::npos)
            return std::nullopt;
        begin = tab + 1;
    }
    const std::size_t tab = content.find('\t', begin);
    // A row without tabs is not treated as having cells, so even column 0 is missing there.
    if (column == 0 && tab == std::string_view::npos)
        return std::nullopt;
    std::size_t end = content.size();
    if (tab != std::string_view::npos)
        end = withTab ? tab + 1 : tab;
    return CellSpan{*rowStart + static_cast<int>(begin), *rowStart + static_cast<int>(end)};
}

} // namespace

// The grid tracks m_nSelStart through its edits, so the selection must have been read before this
// call for the caret to end up in the right place.
void CalcView::CopyTextToWork() {
    state_.m_strWork = text_.GetText();
    work_ = CellGrid(state_.m_strWork, state_.m_nSelStart);
}

// SetText leaves the caret at the start of the text, so callers place it afterwards. Only
// m_nSelStart is updated here; m_nSelEnd keeps its old value.
void CalcView::ReplaceTextWithWork() {
    state_.m_strWork = work_.Text();
    state_.m_nSelStart = work_.TrackedOffset();
    text_.SetText(state_.m_strWork);
}

void CalcView::CommitWork(std::optional<int> caret) {
    BeginBulkEdit();
    ReplaceTextWithWork();
    // Must follow ReplaceTextWithWork, which has just moved m_nSelStart to the tracked offset;
    // read earlier, it would still be the position before the edits.
    const int offset = caret.value_or(state_.m_nSelStart);
    text_.SetSel(offset, offset);
    text_.ScrollCaret();
    EndBulkEdit();
}

void CalcView::CommitWorkToCell(int column, int row) {
    BeginBulkEdit();
    ReplaceTextWithWork();
    CollapseToCell(column, row);
    EndBulkEdit();
}

// While directOpen_ is set, InsertCell sends control insertions to the grid, and the control stays
// unchanged until EndDirect. The original text is kept for the comparison made there.
void CalcView::BeginDirect() {
    directOpen_ = true;
    directOriginal_ = text_.GetText();
    work_ = CellGrid(directOriginal_, state_.m_nSelStart);
}

void CalcView::EndDirect() {
    directOpen_ = false;
    state_.m_strWork = work_.Text();
    const std::string& before = directOriginal_;
    const std::string& after = state_.m_strWork;
    const int caret = work_.LastDirectInsertEnd();
    // A negative end means that no cell was inserted directly, so the control is left alone.
    if (caret < 0)
        return;
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // The suffix may not reach into the prefix. Going from "aa" to "aaa" the prefix takes 2, so
    // the suffix must be 0 and one "a" is inserted at 2; without the limit the two would overlap
    // and the lengths below would be wrong.
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    text_.SetSel(static_cast<int>(prefix), static_cast<int>(before.size() - suffix));
    text_.ScrollCaret();
    text_.ReplaceSel(std::string_view(after).substr(prefix, after.size() - suffix - prefix));
    text_.SetSel(caret, caret);
    text_.ScrollCaret();
    // Cleared last, because the name before refers to this string.
    directOriginal_.clear();
}

// The text and caret must be final by now, since the one snapshot recorded here is what undo sees
// of the whole edit.
void CalcView::EndBulkEdit() {
    text_.SetAutoRecording(true);
    text_.RecordSnapshot();
}

// A negative row means the row of the control's caret. That offset is looked up in the working
// copy, so the two texts must still agree.
std::string CalcView::GetRowText(int row) const {
    if (row >= 0)
        return work_.GetRowText(row);
    int start = 0;
    int end = 0;
    text_.GetSel(start, end);
    return std::string(work_.RowContent(work_.RowOfOffset(start)));
}

bool CalcView::InsertCell(int column, int row, std::string_view text, CellTarget target) {
    if (target == CellTarget::WorkingCopy)
        return work_.InsertCell(column, row, text);
    if (directOpen_)
        return work_.InsertCellDirect(column, row, text);
    return insertIntoControl(column, row, text);
}

// A single direct insertion outside BeginDirect/EndDirect: located in the
// control's own text and written there at once.
bool CalcView::insertIntoControl(int column, int row, std::string_view text) {
    CellGrid current(text_.GetText());
    if (!current.InsertCellDirect(column, row, text))
        return false;
    // Rebuilds what the grid inserted: column 0 takes its tab after the text, other columns before
    // it. Taking its length off the insertion's end gives the start, which is also valid in the
    // control's unchanged text. For "X" at column 1 with the end at 3, the position is 1.
    const std::string inserted = column == 0 ? std::string(text) + '\t' : '\t' + std::string(text);
    const int position = current.LastDirectInsertEnd() - static_cast<int>(inserted.size());
    text_.SetSel(position, position);
    text_.ScrollCaret();
    text_.ReplaceSel(inserted);
    return true;
}

// Selects the cell with its closing tab and returns that text. A missing cell leaves the selection
// as it was and returns an empty string, as an empty last cell also does.
std::string CalcView::SelectCell(int column, int row) {
    const std::string text = text_.GetText();
    const std::optional<CellSpan> cell = findCell(text, column, row, true);
    if (!cell)
        return {};
    text_.SetSel(cell->begin, cell->end);
    text_.ScrollCaret();
    return text.substr(static_cast<std::size_t>(cell->begin),
                       static_cast<std::size_t>(cell->end - cell->begin));
}

void CalcView::MoveToCell(int column, int row) {
    const std::string text = text_.GetText();
    // The column is raised to 0 because findCell takes a negative one as the whole row.
    const std::optional<CellSpan> cell = findCell(text, std::max(column, 0), row, false);
    if (!cell)
        return;
    text_.SetSel(cell->begin, cell->begin);
    text_.ScrollCaret();
}

void CalcView::CollapseToCell(int column, int row) {
    SelectCell(column, row);
    // Read back from the control rather than from the cell, so for a missing cell the current
    // selection collapses to its own start.
    int start = 0;
    int end = 0;
    text_.GetSel(start, end);
    text_.SetSel(start, start);
    state_.m_nSelStart = start;
    state_.m_nSelEnd = start;
    text_.ScrollCaret();
}

void CalcView::ReadSelection() {
    text_.GetSel(state_.m_nSelStart, state_.m_nSelEnd);
}

// Works from the recorded offsets, so ReadSelection or a range pick must come first. Returns false
// without a selection, or when the end lies in a column left of the start, as it can on a lower
// row; the area is stored even then.
bool CalcView::UpdateTableArea() {
    const int start = state_.m_nSelStart;
    const int end = state_.m_nSelEnd;
    if (start >= end) {
        state_.ClearArea();
        return false;
    }
    const std::string text = text_.GetText();
    state_.m_nAreaRow1 = grid::RowOf(text, start);
    state_.m_nAreaCol1 = grid::ColumnOf(text, start);
    state_.m_nAreaRow2 = grid::RowOf(text, end);
    state_.m_nAreaCol2 = grid::ColumnOf(text, end);
    const bool endsAfterTab = end > 0 && end <= static_cast<int>(text.size()) &&
                              text[static_cast<std::size_t>(end - 1)] == '\t';
    // A selection ending right after a cell's closing tab stays in that cell.
    if (state_.m_nAreaCol2 > state_.m_nAreaCol1 && endsAfterTab)
        --state_.m_nAreaCol2;
    return state_.m_nAreaCol1 <= state_.m_nAreaCol2;
}

void CalcView::OnLeftButtonUp() {
    if (!state_.m_bCalcMode)
        return;
    if (!state_.m_bRangePick) {
        OnShiftUp();
        return;
    }
    int start = 0;
    int end = 0;
    text_.GetSel(start, end);
    // A range pick takes two clicks. The first records the start and sets the end to -1, which
    // also makes UpdateTableArea clear the area; the second supplies the end. An end not past the
    // start is refused and the pick keeps waiting for another.
    if (state_.m_nSelEnd != -1) {
        state_.m_nSelStart = start;
        state_.m_nSelEnd = -1;
    } else {
        state_.m_nSelEnd = end;
        if (state_.m_nSelEnd <= state_.m_nSelStart) {
            prompter_.message("終点（右下）を選び直して下さい。");
            state_.m_nSelEnd = -1;
        } else {
            state_.m_bRangePick = false;
            text_.SetSel(state_.m_nSelStart, state_.m_nSelEnd);
            text_.ScrollCaret();
        }
    }
    UpdateTableArea();
}

void CalcView::OnShiftUp() {
    if (!state_.m_bCalcMode)
        return;
    ReadSelection();
    UpdateTableArea();
}

// Rows that cannot be converted are dropped, so the control's encoding can be recorded in either
// case. ClipboardFitsText instead reports the failure and leaves the recorded encoding as it was.
void CalcView::TakeClipboardEncoding() {
    if (!state_.m_clipboard.Convert(state_.m_clipboardEncoding, text_.Encoding()))
        state_.m_clipboard.rows.clear();
    state_.m_clipboardEncoding = text_.Encoding();
}

bool CalcView::ClipboardFitsText() {
    if (state_.m_clipboard.Convert(state_.m_clipboardEncoding, text_.Encoding())) {
        state_.m_clipboardEncoding = text_.Encoding();
        return true;
    }
    prompter_.message(state_.m_bEnglish
                          ? "The copied cells hold characters this document's encoding (" +
                                std::string(text_.Encoding().name()) + ") cannot hold."
                          : "コピーしたセルに、この文書の文字コード（" +
                                std::string(text_.Encoding().name()) +
                                "）で表せない文字があります。");
    return false;
}

void CalcView::ShowSelectionError() {
    prompter_.message(MessageRequest{"選択が無いか、選択に誤りがあります。\n"
                                     "計算したい行列の左上から右下までを、マウスで選択して下さい。",
                                     "注意！", MessageButtons::Ok, MessageIcon::Exclamation});
}

} // namespace tsk
