/*
 * Moves the caret by asking the control for rows and offsets and then setting an empty selection,
 * which placeCaret scrolls into view. Rows count from 0, and -1 as an argument stands for the
 * caret's own row. The column-keeping functions run after a vertical movement and correct the
 * place it left the caret at.
 */
#include "view/Navigation.h"

#include "text/TextControl.h"

#include <algorithm>

namespace tsk {

// Whole rows only: 410 pixels with 20-pixel lines give 20. The lower bound of 1 keeps paging
// moving in a window lower than one line.
int Navigation::visibleRows(const TextControl& control) {
    return std::max(1, control.GetClientHeight() / control.GetMetrics().lineHeight());
}

void Navigation::placeCaret(TextControl& control, int offset) {
    control.SetSel(offset, offset);
    control.ScrollCaret();
}

void Navigation::PageDown(TextControl& control) {
    const int r = visibleRows(control);
    const int w = control.LineFromChar(-1);
    const int n = control.GetLineCount();
    // Row w + r exists when it is at most n - 1. With r = 20 and n = 100, row 79 still pages to
    // row 99, while row 80 goes to the end of the text.
    if (n - w >= r + 1) {
        control.LineScroll(0, r);
        placeCaret(control, control.LineIndex(w + r));
    } else {
        placeCaret(control, control.GetWindowTextLength());
    }
}

void Navigation::PageUp(TextControl& control) {
    const int r = visibleRows(control);
    const int w = control.LineFromChar(-1);
    if (w >= r) {
        control.LineScroll(0, -r);
        placeCaret(control, control.LineIndex(w - r));
    } else {
        placeCaret(control, 0);
    }
}

void Navigation::ToLineEnd(TextControl& control) {
    const int row = control.LineFromChar(-1);
    const int start = control.LineIndex(row);
    int end = start + control.LineLength(start);
    // The end of a wrapped row is the next row's start; stay on this row.
    if (end > start && control.LineFromChar(end) != row)
        end = int(control.encoding().previousCharOffset(control.Text(), std::size_t(end)));
    placeCaret(control, end);
}

void Navigation::ToLineHead(TextControl& control) {
    placeCaret(control, control.LineIndex(-1));
}

void Navigation::ToHead(TextControl& control) {
    placeCaret(control, 0);
}

void Navigation::ToEnd(TextControl& control) {
    placeCaret(control, control.GetWindowTextLength());
}

void Navigation::KeepCaretColumn(TextControl& control, int rememberedX) {
    const int p = control.GetSel().start;
    KeepCaretColumn(control, rememberedX, {p - control.LineIndex(-1), p});
}

void Navigation::KeepCaretColumn(TextControl& control, int rememberedX, CaretPosition caret) {
    if (control.GetLineCount() > kMaxRowsForCaretColumn)
        return;
    // A column above 0 means that a character precedes the caret on its row. The offset before the
    // caret therefore names that row even when the caret's own offset is also the next row's
    // start.
    const int q = caret.column > 0 ? caret.position - 1 : caret.position;
    const int targetRow = control.LineFromChar(q);
    const int s = control.LineIndex(targetRow);
    const int length = control.LineLength(s);
    // Two pixels below the caret's top, so that the hit falls inside the caret's row and not on
    // its upper edge.
    const CharHit candidate = control.CharFromPos(rememberedX, control.GetCaretRect().top + 2);
    // The row's end is not on the row: a row shorter than the x ends the
    // move before its last character.
    if (candidate.line == targetRow && candidate.offset >= s && candidate.offset < s + length) {
        placeCaret(control, candidate.offset);
        return;
    }
    placeCaret(control, q);
    // The maximum is for an empty row, where s + length - 1 would fall on the row before. With s =
    // 10 and a length of 5 the caret goes to 14.
    placeCaret(control, std::max(s, s + length - 1));
}

} // namespace tsk
