/*
 * Starts the program: it answers a lone --version on standard output, otherwise sets up Qt, hands
 * the arguments to the application object and runs the event loop.
 */
#include "TsumikageApp.h"
#include "trace/Trace.h"
#include "trace/TraceEventFilter.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    tsk::Trace::start("main");
    // Answered before any window system is needed, so it works anywhere.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Tsumikage %s\n", TSUMIKAGE_VERSION);
        return 0;
    }
    QApplication application(argc, argv);
    tsk::Trace::start("application made");
    tsk::TraceEventFilter::installIfTracing();
    QApplication::setApplicationName(QStringLiteral("Tsumikage"));
    QApplication::setApplicationVersion(QStringLiteral(TSUMIKAGE_VERSION));
    // Copied after QApplication is made, since Qt takes the options it recognises out of argc and
    // argv.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    tsk::TsumikageApp app(std::move(arguments));
    if (!app.InitInstance())
        return 1;
    return application.exec();
}
