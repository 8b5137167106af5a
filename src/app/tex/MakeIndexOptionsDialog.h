#pragma once

#include "tex/TexDialogs.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace tsk {

// Asks for the options placed before the base name on mendex's command line.
class MakeIndexOptionsDialog : public QDialog {
    Q_OBJECT

public:
    MakeIndexOptionsDialog(const MakeIndexOptionsData& data, bool english,
                           QWidget* parent = nullptr);

    MakeIndexOptionsData data() const;

    QLineEdit* optionsEdit() const { return options_; }
    QCheckBox* neverBox() const { return never_; }

private:
    QLineEdit* options_;
    QCheckBox* never_;
};

} // namespace tsk
