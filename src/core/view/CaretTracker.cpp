/*
 * Measures the caret's column and offset while it is on screen and otherwise repeats the tracker's
 * last result.
 */
#include "view/CaretTracker.h"

#include "text/TextControl.h"

namespace tsk {

CaretPosition CaretTracker::GetCaretPosition(const TextControl& control) {
    const TextRect caret = control.GetCaretRect();
    const int width = control.GetClientWidth();
    const int height = control.GetClientHeight();
    // The test point lies two pixels below the caret's top: with a height of 100, tops from -1 to
    // 97 count as inside.
    const bool inside = caret.left >= 1 && caret.left <= width - 1 && caret.top + 2 >= 1 &&
                        caret.top + 2 <= height - 1;
    if (!inside)
        return lastGood_;
    const int position = control.GetSel().start;
    lastGood_ = {position - control.LineIndex(control.LineFromChar(position)), position};
    return lastGood_;
}

int CaretTracker::CharFromPoint(const TextControl& control, int x, int y) {
    if (x <= 0 || x >= control.GetClientWidth() || y <= 0 || y >= control.GetClientHeight())
        return -1;
    return control.CharFromPos(x, y).offset;
}

} // namespace tsk
