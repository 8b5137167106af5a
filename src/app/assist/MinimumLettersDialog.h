#pragma once

#include <QDialog>

class QButtonGroup;

namespace tsk {

// Chooses the shortest command the completion list shows: six radio buttons
// "2" to "7" bound to an index 0-5, in the interface language.
class MinimumLettersDialog : public QDialog {
    Q_OBJECT

public:
    MinimumLettersDialog(bool english, int index, QWidget* parent = nullptr);
    int index() const;

private:
    QButtonGroup* group_;
};

} // namespace tsk
