#include "MainFrame.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tsk::MainFrame frame;
    frame.show();
    return app.exec();
}
