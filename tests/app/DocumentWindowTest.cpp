/*
 * Runs the application on files in a temporary directory and checks the result in the editor, on
 * disk, and in the messages and beeps kept by a recording prompter. A test writes its file, starts
 * the application, sends key or input-method events to the view and compares bytes. One way of
 * starting only builds the application, so that the test calls InitInstance itself and can prepare
 * or watch the opening; the other goes through the shared helper and serves the tests that save
 * with a shortcut, which Qt delivers only in an active window. The prompter and the settings path
 * are shared by the tests.
 */
#include "AppTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "frame/MenuIndicators.h"
#include "view/EditorView.h"

#include <QAction>
#include <QFile>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <utime.h>

namespace {

// Sets both file times to a fixed moment long past, so that a later save is sure to change the
// modification time, however coarse the file system's clock.
void ageFile(const QString& path) {
    struct utimbuf old {
        1000000000, 1000000000
    };
    ::utime(QFile::encodeName(path).constData(), &old);
}

} // namespace

class DocumentWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Builds the application without opening anything: the caller must call InitInstance. The
    // prompter is cleared first, so its counts start at zero, and the settings path is in the
    // environment before the application exists. An empty name passes no argument.
    std::unique_ptr<tsk::TsumikageApp> start(const QString& file) {
        prompter_ = RecordingPrompter();
        qputenv("TSUMIKAGE_SETTINGS", QFile::encodeName(dir_.filePath("settings.json")));
        std::vector<std::string> arguments;
        if (!file.isEmpty())
            arguments.push_back(QFile::encodeName(file).toStdString());
        return std::make_unique<tsk::TsumikageApp>(arguments, &prompter_);
    }

    std::unique_ptr<tsk::TsumikageApp> startActive(const QString& file) {
        std::vector<std::string> arguments{QFile::encodeName(file).toStdString()};
        return startActiveApp(arguments, prompter_, dir_.filePath("settings.json"));
    }

    // Composes first and commits afterwards, as an input method does. The second event carries no
    // preedit text, which ends the composition.
    static void commitJapanese(QWidget* view, const QString& text) {
        QInputMethodEvent preedit(text, {});
        QApplication::sendEvent(view, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(view, &commit);
    }

private slots:
    void typesSavesAndKeepsTheBackup() {
        // The second byte of this Shift_JIS character is 5C, a backslash, so the round trip also
        // shows that the pair is kept together.
        writeFile(path("paper.tex"), "\x95\x5c\r\n");
        auto app = startActive(path("paper.tex"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&view, "ab");
        commitJapanese(&view, QStringLiteral("日本"));
        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(app->document().IsModified());
        QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(readFile(path("paper.tex")), QByteArray("\x95\x5c\r\nab\x93\xfa\x96\x7b\r\n"));
        QCOMPARE(readFile(path("paper.tex.bak")), QByteArray("\x95\x5c\r\n"));
        QVERIFY(!app->document().IsModified());

        QTest::keyClicks(&view, "c");
        QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier);
        // The backup follows each save: it now holds what the first save wrote, no longer the
        // original file.
        QCOMPARE(readFile(path("paper.tex.bak")), QByteArray("\x95\x5c\r\nab\x93\xfa\x96\x7b\r\n"));
        QVERIFY(prompter_.messages.empty());
    }

    void refusesCharactersOutsideShiftJis() {
        writeFile(path("a.tex"), "");
        auto app = start(path("a.tex"));
        QVERIFY(app->InitInstance());
        tsk::EditorView& view = app->frame().view();
        // This character has no Shift_JIS form, so the commit leaves the text empty and gives one
        // beep.
        commitJapanese(&view, QStringLiteral("\U0001F600"));
        QCOMPARE(view.control().GetWindowTextLength(), 0);
        QCOMPARE(prompter_.beeps, 1);
    }

    void asksToReopenOnlyAfterAnotherWriter() {
        writeFile(path("watched.tex"), "one\r\n");
        ageFile(path("watched.tex"));
        auto app = startActive(path("watched.tex"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QTest::keyClicks(&view, "x");
        QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(readFile(path("watched.tex")), QByteArray("xone\r\n"));
        // The application's own save changed the file's time, and that must not count as another
        // writer.
        app->frame().checkExternalChange();
        QVERIFY(prompter_.messages.empty());

        writeFile(path("watched.tex"), "two\r\n");
        // The answer is queued before the check, which asks and acts on the reply within the call.
        prompter_.answers = {tsk::Answer::Yes};
        app->frame().checkExternalChange();
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(prompter_.messages[0]),
                 QStringLiteral("他で編集されて、更新されています。\n新たに開き直しますか？"));
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()), QByteArray("two\r\n"));
    }

    // The window appears before the file is read and laid out; the opening
    // then lays the text out once, at the window's own width.
    void windowShowsBeforeTheFileIsRead() {
        QByteArray text;
        for (int line = 0; line < 200; ++line)
            text += QByteArray(300, 'a') + "\r\n";
        writeFile(path("long.tex"), text);
        // Built without opening, so that the signal can be connected before InitInstance opens the
        // file.
        auto app = start(path("long.tex"));
        bool shownAtOpening = false;
        QObject::connect(&app->frame(), &tsk::MainFrame::documentOpened, [&] {
            shownAtOpening = app->frame().isVisible() && app->frame().view().width() > 100;
        });
        QVERIFY(app->InitInstance());
        QVERIFY(shownAtOpening);
        // The encoding the opening finds shows in the menu bar's corner.
        auto* indicators = app->frame().findChild<tsk::MenuIndicators*>();
        QVERIFY(indicators && indicators->isVisible());
        QCOMPARE(indicators->text(tsk::MenuIndicators::kEncoding), QStringLiteral("ASCII"));
        const tsk::TextControl& control = app->frame().view().control();
        QVERIFY(control.GetLineCount() > 200);
    }

    void sizeLimitAtStart() {
        // The limit lies between these two sizes: 1048575 bytes open and fill the control, so one
        // more typed character only beeps, while 1048576 bytes are refused with a message.
        writeFile(path("fits.txt"), QByteArray(1048575, 'a'));
        writeFile(path("big.txt"), QByteArray(1048576, 'a'));
        auto fits = start(path("fits.txt"));
        QVERIFY(fits->InitInstance());
        QCOMPARE(fits->frame().view().control().GetWindowTextLength(), 1048575);
        QTest::keyClicks(&fits->frame().view(), "b");
        QCOMPARE(prompter_.beeps, 1);
        // Ends the first application before the next start clears the prompter they share.
        fits.reset();

        auto big = start(path("big.txt"));
        QVERIFY(!big->InitInstance());
        QCOMPARE(prompter_.messages, std::vector<std::string>{"ﾌｧｲﾙが大きすぎて開けません。"});
    }

    void lineFeedFilesGetCrLf() {
        writeFile(path("unix.tex"), "a\nb\n");
        auto app = startActive(path("unix.tex"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()),
                 QByteArray("a\r\nb\r\n"));
        QTest::keyClicks(&view, "z");
        QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier);
        // Saving writes CR LF on every line, also on the one that was not edited.
        QCOMPARE(readFile(path("unix.tex")), QByteArray("za\r\nb\r\n"));
    }

    void japaneseInterfaceTranslatesQtDialogs() {
        auto app = start(QString());
        QVERIFY(app->InitInstance());
        // Qt looks up its standard button labels under this context, so the result shows that a
        // Japanese translation is installed.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("キャンセル"));
    }

    void englishInterfaceNamesTheUntitledDocument() {
        writeFile(path("settings.json"), R"({"Settings":{"English":1}})");
        auto app = start(QString());
        QVERIFY(app->InitInstance());
        QCOMPARE(app->document().GetTitle(), std::string("Untitled"));
        QCOMPARE(app->frame().menuBar()->actions().first()->text(), QStringLiteral("File (&F)"));
        // The command switches the language setting over, here from 1 to 0.
        app->frame().action("Language")->trigger();
        QCOMPARE(app->settings().GetProfileInt("Settings", "English", 0), 0);
        // No init() clears the settings between these tests, so this one removes the file it
        // wrote.
        QFile::remove(path("settings.json"));
    }
};

QTEST_MAIN(DocumentWindowTest)
#include "DocumentWindowTest.moc"
