// The console pane and the runner that shows programs in it.
#include "process/PosixProcessRunner.h"
#include "sjis/Cp932Codec.h"
#include "tex/ConsoleDecoder.h"
#include "tex/ConsolePane.h"
#include "tex/ConsoleProcessRunner.h"
#include "tex/FrameRunLock.h"

#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>

namespace {

// Calls `act` once from the event loop as soon as `ready` holds.
class WhenReady : public QObject {
public:
    // The object must exist before the blocking call it serves, because its timer fires from the
    // event loop inside that call. Whatever the two callbacks capture by reference has to outlive
    // it.
    WhenReady(std::function<bool()> ready, std::function<void()> act)
        : ready_(std::move(ready)), act_(std::move(act)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!ready_())
                return;
            // Stopped before act_ runs: the action may itself enter an event loop, where a live
            // timer would call it a second time.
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

// Passes the script as a single argument to /bin/sh -c, so its quoting is the shell's own. The
// remaining parts of the spec stay empty.
tsk::ProcessSpec shell(const char* script) {
    return {"/bin/sh", {"-c", script}, {}, {}};
}

// A file that cannot be opened gives an empty array; processRunning() relies on this for a process
// that is gone.
QByteArray readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// True while `pid` runs: it exists and is no zombie waiting to be reaped.
bool processRunning(int pid) {
    QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The state letter follows the program name in parentheses, and the name may itself contain
    // parentheses, so the last one is searched for. "12 (sleep) S" gives ") S" and counts as
    // running, ") Z" is a zombie, and an empty file gives -1 and so false.
    qsizetype close = stat.lastIndexOf(')');
    return close >= 0 && stat.mid(close, 3) != ") Z";
}

} // namespace

class TexConsoleTest : public QObject {
    Q_OBJECT

private slots:
    void decoderWaitsForTheRestOfASplitCharacter() {
        tsk::ConsoleDecoder decoder;
        QByteArray utf8 = QStringLiteral("日本\r\n").toUtf8();
        // Four bytes are all three of 日 and the first of 本. The decoder must hand out the finished
        // character and keep the odd byte for the next call, which also turns CR LF into a single
        // line feed.
        QCOMPARE(decoder.decode(std::string_view(utf8.constData(), 4)), QStringLiteral("日"));
        QCOMPARE(decoder.decode(std::string_view(utf8.constData() + 4, utf8.size() - 4)),
                 QStringLiteral("本\n"));
    }

    void decoderFallsBackToShiftJis() {
        tsk::ConsoleDecoder decoder;
        // Plain ASCII reads the same in both encodings, so it must not settle the choice before
        // the first Japanese bytes arrive.
        QCOMPARE(decoder.decode("l.3 "), QStringLiteral("l.3 "));
        // 誤り in Shift-JIS, split after a lead byte.
        QCOMPARE(decoder.decode("\x8c\xeb\x82"), QStringLiteral("誤"));
        QCOMPARE(decoder.decode("\xe8"), QStringLiteral("り"));
        // A lead byte alone yields nothing yet. Only flush(), when no more input can come, turns
        // it into the replacement character.
        QCOMPARE(decoder.decode("\x82"), QString());
        QCOMPARE(decoder.flush(), QString(QChar(tsk::Cp932Codec::kReplacement)));
    }

    // A UTF-8 run stays UTF-8 past a stray byte; any other run turns to
    // CP932 there, as before.
    void decoderOfAUtf8RunStaysUtf8() {
        // The byte 0xFF cannot occur in UTF-8, which makes it the stray byte in either run.
        const std::string stray = "l.3 \xff ";
        const QByteArray after = QStringLiteral("𠮷髙①").toUtf8();
        struct Row {
            bool utf8Run;
            QString first;
            bool afterReadsAsUtf8;
        };
        for (const Row& row : {Row{true, QStringLiteral("l.3 \uFFFD "), true},
                               Row{false, QStringLiteral("l.3 \uFFFD "), false}}) {
            tsk::ConsoleDecoder decoder(row.utf8Run);
            QString text = decoder.decode(stray);
            // 𠮷 split after its first two bytes waits for the rest.
            text += decoder.decode(std::string_view(after.constData(), 2));
            // Checked for the UTF-8 run only: read as CP932, the two bytes may already have
            // produced a character of their own.
            if (row.utf8Run)
                QCOMPARE(text, row.first);
            // The sample is 4 + 3 + 3 = 10 bytes, so 8 are left here, starting in the middle of 𠮷.
            text += decoder.decode(std::string_view(after.constData() + 2, after.size() - 2));
            text += decoder.flush();
            QCOMPARE(text.endsWith(QStringLiteral("𠮷髙①")), row.afterReadsAsUtf8);
        }
    }

    // The pane's contents wait until it is shown or written to, and then
    // start idle: no input, no Stop.
    void paneIsFilledWhenFirstNeeded() {
        // The first round fills the pane by showing it, the second by writing to it while it is
        // still hidden. Both must end in the same idle state.
        for (int way = 0; way < 2; ++way) {
            tsk::ConsolePane pane(true);
            QVERIFY(!pane.findChild<QPlainTextEdit*>());
            // Asking for the text has to work before there is a text widget, and answers with an
            // empty string.
            QCOMPARE(pane.outputText(), QString());
            if (way == 0)
                pane.show();
            else
                pane.appendOutput(QStringLiteral("This is pTeX\n"));
            QVERIFY(pane.findChild<QPlainTextEdit*>());
            QCOMPARE(pane.outputText(), way == 0 ? QString() : QStringLiteral("This is pTeX\n"));
            QVERIFY(!pane.inputLine()->isEnabled());
            QVERIFY(!pane.stopButton()->isEnabled());
            QCOMPARE(pane.stopButton()->text(), QStringLiteral("Stop"));
        }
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
        // Blocks this function but keeps the event loop going, so the timer above can type the
        // answer that the script's read is waiting for. The script's exit code 3 comes back
        // unchanged.
        int exit = runner.runAndWait(
            shell("printf 'question? '; read answer; echo \"got $answer\" >&2; exit 3"));
        QCOMPARE(exit, 3);
        QVERIFY(answer.done);
        // The x after the question is the typed answer echoed by the pane. The line after it was
        // written to stderr, so both output streams must arrive in the pane, and in order.
        QVERIFY2(pane.outputText().contains(QLatin1String("question? x\ngot x\n")),
                 qPrintable(pane.outputText()));
        QCOMPARE(states, (std::vector<bool>{true, false}));
        QVERIFY(!pane.inputLine()->isEnabled());
        QVERIFY(!pane.stopButton()->isEnabled());
    }

    // The run's PTEX_KANJI_ENC tells the pane how to read its output.
    void aUtf8RunShowsItsTextPastAStrayByte() {
        for (const char* kanji : {"utf8", "sjis"}) {
            tsk::ConsolePane pane(false);
            tsk::PosixProcessRunner posix;
            tsk::ConsoleProcessRunner runner(pane, posix, false);
            // printf turns the octal escapes into bytes: \377 is the stray 0xFF, and the last four
            // are 𠮷 in UTF-8. Both runs print the same bytes, so only the environment variable can
            // make the difference.
            tsk::ProcessSpec launch = shell("printf 'a\\377b \\360\\240\\256\\267\\n'");
            launch.environment = {{"PTEX_KANJI_ENC", kanji}};
            QCOMPARE(runner.runAndWait(launch), 0);
            bool utf8 = std::string(kanji) == "utf8";
            QCOMPARE(pane.outputText().contains(QStringLiteral("a\uFFFDb 𠮷")), utf8);
        }
    }

    void programThatCannotStart() {
        tsk::ConsolePane pane(true);
        tsk::PosixProcessRunner posix;
        tsk::ConsoleProcessRunner runner(pane, posix, true);
        // A program that cannot be started returns -1, which no exit code of a finished program
        // can equal, and the runner must be free again afterwards.
        QCOMPARE(runner.runAndWait({"tsumikage-no-such-program", {"a"}, {}, {}}), -1);
        QVERIFY(pane.outputText().contains(QLatin1String("Cannot start")));
        QVERIFY(!runner.running());
    }

    // A compiler started through a script: Stop reaches the script's own
    // children too, even one that ignores SIGTERM, and refuses further runs
    // until the command is over.
    void stopEndsTheWholeGroupAndRefusesMore() {
        tsk::ConsolePane pane(false);
        tsk::PosixProcessRunner posix;
        tsk::ConsoleProcessRunner runner(pane, posix, false);
        QTemporaryDir dir;
        QString pidFile = dir.filePath(QStringLiteral("pid"));
        // The script prints "started" after writing the pid file, so the file is complete by the
        // time Stop is clicked.
        WhenReady stop([&pane] { return pane.outputText().endsWith(QLatin1String("started\n")); },
                       [&pane] { pane.stopButton()->click(); });
        // The ignored SIGTERM stays ignored across exec, and exec keeps the process id, so the id
        // in the file is that of sleep itself. The final wait keeps the outer shell running until
        // Stop ends it.
        std::string script = "(trap '' TERM; exec sleep 30) & echo $! > '" + pidFile.toStdString() +
                             "'; echo started; wait";
        // 128 + 15 = 143 is the shell's way of reporting an end by SIGTERM.
        QCOMPARE(runner.runAndWait(shell(script.c_str())), 128 + 15);
        QVERIFY(stop.done);
        QVERIFY(runner.stopped());
        int sleeper = readFile(pidFile).trimmed().toInt();
        QVERIFY(sleeper > 0);
        // Left alone, sleep would run for 30 seconds, so its disappearance within one second shows
        // that it was ended by force.
        QTRY_VERIFY_WITH_TIMEOUT(!processRunning(sleeper), 1000);

        QString before = pane.outputText();
        // A refused run reports the same 143 as the stopped one and leaves the pane untouched, so
        // a caller running several programs in turn sees one consistent result until resume().
        QCOMPARE(runner.runAndWait(shell("echo never")), 128 + 15);
        QCOMPARE(pane.outputText(), before);
        runner.resume();
        QCOMPARE(runner.runAndWait(shell("echo again")), 0);
        QVERIFY(pane.outputText().endsWith(QLatin1String("again\n")));
    }

    void noteGoesToThePane() {
        tsk::ConsolePane pane(false);
        tsk::PosixProcessRunner posix;
        tsk::ConsoleProcessRunner runner(pane, posix, false);
        runner.note("→ platex: .bbl が変わりました");
        QCOMPARE(pane.outputText(), QStringLiteral("→ platex: .bbl が変わりました\n"));
    }

    void lockLeavesOnlyTheConsole() {
        QMainWindow frame;
        frame.menuBar()->addMenu(QStringLiteral("File"));
        auto* central = new QPlainTextEdit(&frame);
        frame.setCentralWidget(central);
        auto* bar = frame.addToolBar(QStringLiteral("bar"));
        auto* off = frame.addToolBar(QStringLiteral("off"));
        // Disabled before the lock, so that the test can tell restoring the earlier state from
        // enabling everything: unlock() must leave this bar off.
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

    void theTextGetsTheKeyboardBackAfterARun() {
        QMainWindow frame;
        auto* central = new QPlainTextEdit(&frame);
        frame.setCentralWidget(central);
        auto* pane = new tsk::ConsolePane(false, &frame);
        frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
        tsk::FrameRunLock lock(frame, *pane);
        tsk::PosixProcessRunner posix;
        tsk::ConsoleProcessRunner runner(*pane, posix, false);
        // Ties the lock to the run: the frame is disabled when the program starts and released
        // when it ends, which is what moves the keyboard focus in this test.
        runner.onRunning = [&lock](bool running) {
            if (running)
                lock.lock();
            else
                lock.unlock();
        };
        frame.show();
        frame.activateWindow();
        // Focus is only given out in an active window, so without this wait both focus checks
        // would depend on the window system's timing.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        central->setFocus();
        bool inputHadFocus = false;
        WhenReady answer([pane] { return pane->outputText().contains(QLatin1String("name? ")); },
                         [pane, &inputHadFocus] {
                             // Read before any key is sent, and kept in a variable so that it can
                             // be checked after the run.
                             inputHadFocus = pane->inputLine()->hasFocus();
                             QTest::keyClicks(pane->inputLine(), QStringLiteral("x"));
                             QTest::keyClick(pane->inputLine(), Qt::Key_Return);
                         });
        QCOMPARE(runner.runAndWait(shell("printf 'name? '; read answer")), 0);
        QVERIFY(inputHadFocus);
        // Disabling the central widget took its focus away, so it has to be handed back explicitly
        // at the end of the run.
        QVERIFY(central->hasFocus());
    }
};

QTEST_MAIN(TexConsoleTest)
#include "TexConsoleTest.moc"
