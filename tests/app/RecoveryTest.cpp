/*
 * Drives the editor application end to end to check that unsaved text survives a crash. One group
 * of tests lets a separate editor process type and then kills it with SIGKILL; another writes
 * recovery records straight into the recovery folder under a chosen process id. The application is
 * then started in this process, the scripted prompter answers the recovery question, and the tests
 * compare the control's text, the modified flag, the files on disk and the number of recovery
 * files. Documents, settings and recovery state share one temporary directory. Answers must be set
 * before start() is called, because the question appears while start() is still waiting.
 */
#include "AppTestSupport.h"
#include "document/Document.h"
#include "document/recovery/RecoveryFolder.h"
#include "recovery/RecoveryKeeper.h"
#include "view/StatusTexts.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <signal.h>
#include <unistd.h>

namespace {

// "日本語abc" in Shift-JIS.
const QByteArray kTypedSjis("\x93\xfa\x96\x7b\x8c\xea"
                            "abc");
// The same nine-byte Shift-JIS text in UTF-8: this form goes to the child as its argument, the
// other is what the control and the saved file are compared with.
const char* const kTypedUtf8 = "日本語abc";

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    std::string stdPath(const char* name) const {
        return QFile::encodeName(path(name)).toStdString();
    }
    tsk::RecoveryFolder folder() const {
        return tsk::RecoveryFolder(tsk::RecoveryFolder::defaultLocation());
    }
    // Only names ending in .rec count, so a file set aside with .corrupt appended is left out. A
    // folder that does not exist yet lists as empty and gives 0.
    int recoveryFileCount() const {
        return int(QDir(QString::fromStdString(folder().path()))
                       .entryList({QStringLiteral("*.rec")}, QDir::Files)
                       .size());
    }

    std::unique_ptr<tsk::TsumikageApp> start(const QString& file) {
        std::vector<std::string> arguments;
        if (!file.isEmpty())
            arguments.push_back(QFile::encodeName(file).toStdString());
        // Set before the application is constructed, so the path is in place whenever it is looked
        // up. init() empties only the state folder, so this file carries over from one test to the
        // next.
        qputenv("TSUMIKAGE_SETTINGS", QFile::encodeName(path("settings.json")));
        // Message counts in the tests cover the latest start only. The answers are left alone,
        // since the caller has already set them.
        prompter_.messages.clear();
        auto app = std::make_unique<tsk::TsumikageApp>(std::move(arguments), &prompter_);
        if (!app->InitInstance())
            return nullptr;
        QTest::qWait(50); // the offer comes once the window runs
        return app;
    }

    // Runs an editor that types kTypedUtf8 into `file` (a new document when
    // empty), waits for its recovery copy and kills it with SIGKILL.
    bool typeAndKill(const QString& file) {
        QProcess child;
        QStringList arguments{QString::fromUtf8(kTypedUtf8)};
        if (!file.isEmpty())
            arguments << file;
        child.start(QStringLiteral(RECOVERY_CHILD), arguments);
        // The child reports by printing, and gets up to 20 seconds for it because its recovery
        // copy has to be written first. On failure the QProcess destructor ends a child that did
        // start.
        if (!child.waitForStarted() || !child.waitForReadyRead(20000))
            return false;
        bool ready = child.readAllStandardOutput().startsWith("ready");
        ::kill(pid_t(child.processId()), SIGKILL);
        // Reaps the child, so its process id no longer belongs to anything running when the next
        // editor looks at the recovery copy.
        child.waitForFinished();
        // CrashExit proves that the signal ended the child. Had it left normally before the kill,
        // the test would not be exercising a crash, so that counts as failure.
        return ready && child.exitStatus() == QProcess::CrashExit;
    }

    // Compares the whole text of each label under the status bar, so a pane that merely contains
    // the text does not match.
    static bool statusShows(tsk::TsumikageApp& app, const std::string& text) {
        for (QLabel* pane : app.frame().statusBar()->findChildren<QLabel*>()) {
            if (pane->text() == QString::fromStdString(text))
                return true;
        }
        return false;
    }

    // The record's text "kept" differs from the contents of the documents used with it, so a test
    // can tell which of the two was loaded. The time is a fixed value, which keeps records the
    // same from run to run.
    tsk::RecoveryRecord recordFor(const std::string& documentPath, int processId) const {
        tsk::RecoveryRecord record;
        record.documentPath = documentPath;
        record.processId = processId;
        record.savedAt = 1'700'000'000;
        record.text = "kept\r\n";
        return record;
    }

private slots:
    void init() {
        qputenv("XDG_STATE_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("state"))));
        // The temporary directory lives as long as the test object, so copies left by an earlier
        // test would otherwise be counted in this one.
        QDir(dir_.filePath(QStringLiteral("state"))).removeRecursively();
    }

    void killedEditorsChangesAreRecoveredAndSaved() {
        writeFile(path("paper.tex"), "\x95\x5c\r\n");
        QVERIFY(typeAndKill(path("paper.tex")));
        // The killed editor must not have touched the document itself: the typed text exists only
        // in the recovery copy.
        QCOMPARE(readFile(path("paper.tex")), QByteArray("\x95\x5c\r\n"));

        prompter_.answers = {tsk::Answer::Yes};
        auto app = start(path("paper.tex"));
        QVERIFY(app);
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QVERIFY(prompter_.messages[0].find("paper.tex") != std::string::npos);
        QByteArray expected = QByteArray("\x95\x5c\r\n") + kTypedSjis;
        QCOMPARE(QByteArray::fromStdString(app->frame().view().control().GetWindowText()),
                 expected);
        // The text is 4 + 9 = 13 bytes long and the caret is expected at 12, before the final c. A
        // caret simply put at the end of the text would fail here.
        QCOMPARE(app->frame().view().control().GetSel().start, expected.size() - 1);
        QVERIFY(app->document().IsModified());
        // Accepting the recovery changes only the document in memory; the file gets the text with
        // FileSave below.
        QCOMPARE(readFile(path("paper.tex")), QByteArray("\x95\x5c\r\n"));

        app->frame().router().execute("FileSave");
        QCOMPARE(readFile(path("paper.tex")), expected);
        QTRY_COMPARE(recoveryFileCount(), 0);
    }

    // The question is a modal box: the idle pass after the load runs while it
    // shows, and the recovered text must still be what the status bar counts.
    void statusBarCountsTheRecoveredText() {
        writeFile(path("status.tex"), "0123456789");
        QVERIFY(typeAndKill(path("status.tex")));
        prompter_.answers = {tsk::Answer::Yes};
        // Runs the event loop for 50 ms while the question is up, which gives the idle pass its
        // chance to run at that moment.
        prompter_.whileShown = [] { QTest::qWait(50); };
        auto app = start(path("status.tex"));
        // start() does not reset this hook, so it is taken out here before later tests ask their
        // questions.
        prompter_.whileShown = nullptr;
        QVERIFY(app);
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QTest::qWait(100);
        const tsk::TextControl& control = app->frame().view().control();
        // Lengths are in bytes: 10 digits plus 9 bytes of typed text make 19, although only 16
        // characters are visible.
        QCOMPARE(control.GetWindowTextLength(), int(10 + kTypedSjis.size()));
        int caret = control.GetSel().start;
        int line = control.LineFromChar(caret);
        QVERIFY(statusShows(*app, tsk::StatusTexts::Size(false, control.GetWindowTextLength())));
        QVERIFY(statusShows(*app, tsk::StatusTexts::Position(
                                      false, line, caret - control.LineIndex(line), caret, caret)));
    }

    void killedUntitledDocumentIsRecovered() {
        // An empty name means the child gets no file argument and types into a new document.
        QVERIFY(typeAndKill(QString()));
        prompter_.answers = {tsk::Answer::Yes};
        auto app = start(QString());
        QVERIFY(app);
        QCOMPARE(QByteArray::fromStdString(app->frame().view().control().GetWindowText()),
                 kTypedSjis);
        prompter_.fileChoices = {stdPath("rescued.txt")};
        app->frame().router().execute("FileSaveAs");
        QCOMPARE(readFile(path("rescued.txt")), kTypedSjis);
        QTRY_COMPARE(recoveryFileCount(), 0);
    }

    void copiesOfRunningProcessesAreLeftAlone() {
        writeFile(path("shared.tex"), "a\r\n");
        QProcess other;
        // Any live process will do as the owner of the copy; sleep merely supplies an id that
        // stays in use for the length of the test.
        other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(other.waitForStarted());
        QVERIFY(folder().write(recordFor(stdPath("shared.tex"), int(other.processId()))));
        auto app = start(path("shared.tex"));
        QVERIFY(app);
        QVERIFY(prompter_.messages.empty());
        QCOMPARE(recoveryFileCount(), 1);
        other.kill();
        other.waitForFinished();
    }

    void discardDeletesAndLaterKeeps() {
        writeFile(path("b.tex"), "b\r\n");
        int ended = endedProcessId();
        QVERIFY(folder().write(recordFor(stdPath("b.tex"), ended)));
        // Cancel puts the decision off, and the copy has to survive it: the second start below
        // finds its question only because the file is still there.
        prompter_.answers = {tsk::Answer::Cancel};
        auto app = start(path("b.tex"));
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QCOMPARE(recoveryFileCount(), 1);
        app.reset();

        prompter_.answers = {tsk::Answer::No};
        app = start(path("b.tex"));
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QCOMPARE(recoveryFileCount(), 0);
        // After No the document shows the file's own line, not the "kept" of the record, and
        // counts as unmodified.
        QCOMPARE(app->frame().view().control().GetWindowText(), std::string("b\r\n"));
        QVERIFY(!app->document().IsModified());
    }

    void damagedCopyIsSetAsideWithAMessage() {
        writeFile(path("c.tex"), "c\r\n");
        std::string file = folder().fileFor(stdPath("c.tex"), endedProcessId());
        // Written under process id 1 and then renamed to the name for the ended process, so the
        // file is looked at as that process's copy.
        QVERIFY(folder().write(recordFor(stdPath("c.tex"), 1)));
        QVERIFY(QFile::rename(QString::fromStdString(folder().fileFor(stdPath("c.tex"), 1)),
                              QString::fromStdString(file)));
        // Forcing the size to 40 bytes is the damage. The single message is then about the file
        // set aside, and the document opens with its own text.
        QVERIFY(QFile::resize(QString::fromStdString(file), 40));
        auto app = start(path("c.tex"));
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QVERIFY(prompter_.messages[0].find(file + ".corrupt") != std::string::npos);
        QVERIFY(QFile::exists(QString::fromStdString(file + ".corrupt")));
        QCOMPARE(app->frame().view().control().GetWindowText(), std::string("c\r\n"));
    }

    void savingOrTurningOffRemovesOurCopy() {
        writeFile(path("d.tex"), "d\r\n");
        auto app = start(path("d.tex"));
        auto* keeper = app->frame().findChild<tsk::RecoveryKeeper*>();
        QTest::keyClicks(&app->frame().view(), "xy");
        QVERIFY(app->document().IsModified());
        // Nothing asks for a write here, so the copy has to come from the keeper's own timing. The
        // limit is its longest delay plus two seconds of slack.
        QTRY_COMPARE_WITH_TIMEOUT(recoveryFileCount(), 1,
                                  tsk::RecoveryKeeper::kLongestDelayMs + 2000);
        app->frame().router().execute("FileSave");
        QTRY_COMPARE(recoveryFileCount(), 0);

        QTest::keyClicks(&app->frame().view(), "z");
        keeper->writeNow();
        // With flush() after writeNow() the file can be counted at once, without polling.
        keeper->flush();
        QCOMPARE(recoveryFileCount(), 1);
        // The command acts as a switch. Turning recovery off also removes the copy just written,
        // and the explicit writeNow() after the next key must not bring one back.
        app->frame().router().execute("Recovery");
        keeper->flush();
        QCOMPARE(recoveryFileCount(), 0);
        QVERIFY(!app->frame().router().state("Recovery").checked);
        QTest::keyClicks(&app->frame().view(), "w");
        keeper->writeNow();
        keeper->flush();
        QCOMPARE(recoveryFileCount(), 0);
    }
};

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
