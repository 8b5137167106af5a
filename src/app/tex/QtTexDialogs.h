#pragma once

#include "tex/TexDialogs.h"

class QWidget;

namespace tsk {

// The TeX tooling's dialogs as modal Qt dialogs in the interface language.
class QtTexDialogs : public TexDialogs {
public:
    QtTexDialogs(QWidget& parent, bool english) : parent_(parent), english_(english) {}

    bool makeIndexOptions(MakeIndexOptionsData& data) override;
    bool pdfPaperSize(PdfPaperDialogData& data) override;

private:
    QWidget& parent_;
    bool english_;
};

} // namespace tsk
