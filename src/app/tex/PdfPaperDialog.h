#pragma once

#include "tex/PdfPaperDialogData.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;

namespace tsk {

// Chooses the PDF paper size and whether the PDF commands skip this dialog
// until the next start or from now on (two boxes that exclude each other).
class PdfPaperDialog : public QDialog {
    Q_OBJECT

public:
    PdfPaperDialog(const PdfPaperDialogData& data, bool english, QWidget* parent = nullptr);

    const PdfPaperDialogData& data() const { return data_; }

    QCheckBox* untilRestartBox() const { return untilRestart_; }
    QCheckBox* fromNowBox() const { return fromNow_; }
    QButtonGroup* sizes() const { return sizes_; }

    void accept() override;

private:
    void showBoxes();

    PdfPaperDialogData data_;
    QButtonGroup* sizes_;
    QCheckBox* untilRestart_;
    QCheckBox* fromNow_;
};

} // namespace tsk
