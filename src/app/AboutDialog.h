#pragma once

#include <QDialog>

namespace tsk {

// Program information with the machine's physical memory and free disk space.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace tsk
