#pragma once

#include <QMainWindow>

namespace tsk {

class MainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit MainFrame(QWidget* parent = nullptr);
};

} // namespace tsk
