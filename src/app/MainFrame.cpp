#include "MainFrame.h"

namespace tsk {

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Tsumikage"));
    resize(800, 600);
}

} // namespace tsk
