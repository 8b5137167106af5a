// The console pane and the runner that shows programs in it.
#include "process/PosixProcessRunner.h"
#include "sjis/Cp932Codec.h"
#include "tex/ConsoleDecoder.h"
#include "tex/ConsolePane.h"
#include "tex/ConsoleProcessRunner.h"
#include "tex/FrameRunLock.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>

namespace {

// Calls `act` once from the event loop as soon as `ready` holds.
class WhenReady : public QObject {
public:
    WhenReady(std::function<bool()> ready, std::function<void()> act)
        : ready_(std::move(ready)), act_(std::move(act)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!ready_())
                return;
            timer_.stop();
            done = true;
            act_();
        });
        timer_.start(10);
    }
    bool done = false;

private:
    std::function<bool()> ready_;
    std::function<void()> act_;
    QTimer timer_;
};

tsk::ProcessSpec shell(const char* script) {
    return {"/bin/sh", {"-c", script}, {}, {}};
}

} // namespace

class TexConsoleTest : public QObject {
    Q_OBJECT

private slots:
    void decoderWaitsForTheRestOfASplitCharacter() {
        tsk::ConsoleDecoder decoder;
        QByteArray utf8 = QStringLiteral("日本\r\n").toUtf8();
        QCOMPARE(decoder.decode(std::string_view(utf8.constData(), 4)), QStringLiteral("日"));
        QCOMPARE(decoder.decode(std::string_view(utf8.constData() + 4, utf8.size() - 4)),
                 QStringLiteral("本\n"));
    }

    void decoderFallsBackToShiftJis() {
        tsk::ConsoleDecoder decoder;
        QCOMPARE(decoder.decode("l.3 "), QStringLiteral("l.3 "));
        // 誤り in Shift-JIS, split after a lead byte.
        QCOMPARE(decoder.decode("\x8c\xeb\x82"), QStringLiteral("誤"));
        QCOMPARE(decoder.decode("\xe8"), QStringLiteral("り"));
        QCOMPARE(decoder.decode("\x82"), QString());
        QCOMPARE(decoder.flush(), QString(QChar(tsk::Cp932Codec::kReplacement)));
    }

    void runsWithOutputAndInputInThePane() {
        tsk::ConsolePane pane(false);
        tsk::PosixProcessRunner posix;
        tsk::ConsoleProcessRunner runner(pane, posix, false);
        std::vector<bool> states;
        runner.onRunning = [&states](bool running) { states.push_back(running); };
        // The command line shown first holds the words too: wait for the prompt.
        WhenReady answer(
            [&pane] { return pane.outputText().endsWith(QLatin1String("question? ")); },
            [&pane] {
                QTest::keyClicks(pane.inputLine(), QStringLiteral("x"));
                QTest::keyClick(pane.inputLine(), Qt::Key_Return);
            });
        int exit = runner.runAndWait(
            shell("printf 'question? '; read answer; echo \"got $answer\" >&2; exit 3"));
        QCOMPARE(exit, 3);
        QVERIFY(answer.done);
        QVERIFY2(pane.outputText().contains(QLatin1String("question? x\ngot x\n")),
                 qPrintable(pane.outputText()));
        QCOMPARE(states, (std::vector<bool>{true, false}));
        QVERIFY(!pane.inputLine()->isEnabled());
        QVERIFY(!pane.stopButton()->isEnabled());
    }

    void programThatCannotStart() {
        tsk::ConsolePane pane(true);
        tsk::PosixProcessRunner posix;
        tsk::ConsoleProcessRunner runner(pane, posix, true);
        QCOMPARE(runner.runAndWait({"tsumikage-no-such-program", {"a"}, {}, {}}), -1);
        QVERIFY(pane.outputText().contains(QLatin1String("Cannot start")));
        QVERIFY(!runner.running());
    }

    void stopEndsTheProgramAndAbandonRefusesMore() {
        tsk::ConsolePane pane(false);
        tsk::PosixProcessRunner posix;
        tsk::ConsoleProcessRunner runner(pane, posix, false);
        WhenReady stop([&pane] { return pane.stopButton()->isEnabled(); },
                       [&pane] { pane.stopButton()->click(); });
        QCOMPARE(runner.runAndWait(shell("exec sleep 30")), 128 + 15);
        QVERIFY(stop.done);

        WhenReady abandon([&runner] { return runner.running(); }, [&runner] { runner.abandon(); });
        QCOMPARE(runner.runAndWait(shell("exec sleep 30")), 128 + 15);
        QString before = pane.outputText();
        QCOMPARE(runner.runAndWait(shell("echo never")), 128 + 15);
        QCOMPARE(pane.outputText(), before);
        runner.resume();
        QCOMPARE(runner.runAndWait(shell("echo again")), 0);
        QVERIFY(pane.outputText().endsWith(QLatin1String("again\n")));
    }

    void lockLeavesOnlyTheConsole() {
        QMainWindow frame;
        frame.menuBar()->addMenu(QStringLiteral("File"));
        auto* central = new QPlainTextEdit(&frame);
        frame.setCentralWidget(central);
        auto* bar = frame.addToolBar(QStringLiteral("bar"));
        auto* off = frame.addToolBar(QStringLiteral("off"));
        off->setEnabled(false);
        auto* pane = new tsk::ConsolePane(false, &frame);
        frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
        tsk::FrameRunLock lock(frame, *pane);

        lock.lock();
        QVERIFY(!frame.menuBar()->isEnabled());
        QVERIFY(!central->isEnabled());
        QVERIFY(!bar->isEnabled());
        QVERIFY(pane->isEnabled());
        lock.unlock();
        QVERIFY(frame.menuBar()->isEnabled());
        QVERIFY(central->isEnabled());
        QVERIFY(bar->isEnabled());
        QVERIFY(!off->isEnabled());
    }
};

QTEST_MAIN(TexConsoleTest)
#include "TexConsoleTest.moc"
