#pragma once

namespace tsk {

// The paper-size dialog's values. Its two check boxes exclude each other:
// ticking one unticks the other.
struct PdfPaperDialogData {
    int untilRestart = 0; // box "until the next start" (Settings/"PdfNShow")
    int fromNow = 0;      // box "from now on" (Settings/"PdfNeShow")
    int size = 1;         // paper-size index, 1 = A4

    void clickUntilRestart();
    void clickFromNow();
};

} // namespace tsk
