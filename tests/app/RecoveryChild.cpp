// An editor that types a given text into its document and then waits to be
// killed: the recovery test ends it with SIGKILL, as a crash would.
// Usage: RecoveryChild <text in UTF-8> [file]
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "frame/MainFrame.h"
#include "recovery/RecoveryKeeper.h"
#include "view/EditorView.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QtTest>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    std::vector<std::string> arguments;
    if (argc > 2)
        arguments.push_back(argv[2]);
    RecordingPrompter prompter;
    tsk::TsumikageApp app(arguments, &prompter);
    if (!app.InitInstance())
        return 1;
    tsk::EditorView& view = app.frame().view();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    // Typed as an input method commits it, so Japanese arrives as one string.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(argv[1]));
    QApplication::sendEvent(&view, &commit);
    QTest::keyClick(&view, Qt::Key_Left);
    auto* keeper = app.frame().findChild<tsk::RecoveryKeeper*>();
    QTest::qWait(tsk::RecoveryKeeper::kLongestDelayMs + 300);
    keeper->flush();
    std::puts("ready");
    std::fflush(stdout);
    return application.exec();
}
