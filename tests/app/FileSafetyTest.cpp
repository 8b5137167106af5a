/*
 * Starts the whole editor on files in a temporary folder and checks what it refuses, reports or
 * writes. A test makes its input, gets an app from start() or startActiveApp(), and reads the
 * outcome from the prompter's messages, the view or the disk. Folder and prompter are shared by
 * the tests, so start() puts a fresh prompter value in place first.
 */
#include "AppTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// What reaches the editor from outside: command-line files that are FIFOs,
// hold NUL bytes or are named relatively, and a settings file it cannot read.
class FileSafetyTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    std::string nativePath(const char* name) const {
        return QFile::encodeName(path(name)).toStdString();
    }

    std::unique_ptr<tsk::TsumikageApp> start(const QString& settings,
                                             std::vector<std::string> arguments) {
        // Reset and environment come before the app is built. The app gets the prompter's address,
        // so the prompter has to outlive it.
        prompter_ = RecordingPrompter();
        qputenv("TSUMIKAGE_SETTINGS", QFile::encodeName(settings));
        return std::make_unique<tsk::TsumikageApp>(std::move(arguments), &prompter_);
    }

private slots:
    void fifoOnTheCommandLineIsRefusedAtOnce() {
        // Nothing opens the other end of the pipe, so a plain blocking open for reading would hang
        // the test.
        QCOMPARE(::mkfifo(nativePath("pipe.tex").c_str(), 0600), 0);
        auto app = start(path("settings.json"), {nativePath("pipe.tex")});
        QVERIFY(!app->InitInstance());
        QCOMPARE(prompter_.messages, std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。"});
    }

    void settingsFileThatCannotBeReadIsReportedOnceAndKept() {
        QCOMPARE(::mkfifo(nativePath("settings.fifo").c_str(), 0600), 0);
        auto app = start(path("settings.fifo"), {});
        QVERIFY(app->InitInstance());
        tsk::SettingsStore store(nativePath("settings.fifo"));
        QCOMPARE(prompter_.messages, std::vector<std::string>{store.unreadableMessage(false)});
        app.reset();
        // Looked at after the app is gone, so a save during shutdown that put a regular file here
        // would show.
        QFileInfo info(path("settings.fifo"));
        QVERIFY(!info.isFile());
    }

    void fileWithANulByteOpensReadOnly() {
        // The length keeps the NUL and the tail; without it the array would end at "head".
        writeFile(path("nul.tex"), QByteArray("head\0tail", 9));
        auto app = startActiveApp({nativePath("nul.tex")}, prompter_, path("settings.json"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QVERIFY(view.control().IsReadOnly());
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()), QByteArray("head"));
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QTest::keyClicks(&view, "x");
        QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(readFile(path("nul.tex")), QByteArray("head\0tail", 9));
    }

    void relativeCommandLineNameIsStoredAbsolute() {
        writeFile(path("rel.tex"), "text");
        QString previous = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        qputenv("PWD", QFile::encodeName(dir_.path()));
        auto app = start(path("settings.json"), {"rel.tex"});
        bool started = app->InitInstance();
        // Restored before the first check, because a failing QVERIFY returns at once and would
        // leave later tests in this folder.
        QDir::setCurrent(previous);
        qputenv("PWD", QFile::encodeName(previous));
        QVERIFY(started);
        QCOMPARE(app->document().GetPathName(), nativePath("rel.tex"));
    }
};

QTEST_MAIN(FileSafetyTest)
#include "FileSafetyTest.moc"
