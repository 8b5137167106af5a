/*
 * Flips the clicked box and, when that ticks it, clears the other, so both may be off but a click
 * never leaves both on.
 */
#include "tex/PdfPaperDialogData.h"

namespace tsk {

namespace {

void toggleExclusive(int& clicked, int& other) {
    if (clicked == 1) {
        clicked = 0;
        return;
    }
    clicked = 1;
    if (other == 1)
        other = 0;
}

} // namespace

void PdfPaperDialogData::clickUntilRestart() {
    toggleExclusive(untilRestart, fromNow);
}

void PdfPaperDialogData::clickFromNow() {
    toggleExclusive(fromNow, untilRestart);
}

} // namespace tsk
