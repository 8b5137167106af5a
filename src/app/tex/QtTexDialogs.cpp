/*
 * Runs each dialog modally on the caller's data and writes the result back only when it is
 * accepted, so after a cancel the data is unchanged and the answer is false.
 */
#include "tex/QtTexDialogs.h"

#include "tex/MakeIndexOptionsDialog.h"
#include "tex/PdfPaperDialog.h"

namespace tsk {

bool QtTexDialogs::makeIndexOptions(MakeIndexOptionsData& data) {
    MakeIndexOptionsDialog dialog(data, english_, &parent_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data = dialog.data();
    return true;
}

bool QtTexDialogs::pdfPaperSize(PdfPaperDialogData& data) {
    PdfPaperDialog dialog(data, english_, &parent_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data = dialog.data();
    return true;
}

} // namespace tsk
