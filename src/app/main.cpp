#include "TsumikageApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tsumikage"));
    std::vector<std::string> arguments(argv + 1, argv + argc);
    tsk::TsumikageApp app(std::move(arguments));
    if (!app.InitInstance())
        return 1;
    return application.exec();
}
