/*
 * Starts the application on small files in a temporary directory and checks what one window shows,
 * stores and edits. Tests go through startOn() or startActive(), which share one settings.json;
 * init() deletes it before each test, while a second start inside a test finds what the first one
 * left. That is how stored state such as the caret is followed from one run to the next. Between
 * two runs the old app is reset first, because an assignment alone would build the new app while
 * the old one still exists.
 */
#include "AppTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/FrameBars.h"
#include "frame/MainFrame.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    std::unique_ptr<tsk::TsumikageApp> startActive(std::vector<std::string> arguments) {
        return startActiveApp(std::move(arguments), prompter_, dir_.filePath("settings.json"));
    }

    std::unique_ptr<tsk::TsumikageApp> startOn(const char* name) {
        return startActive({QFile::encodeName(path(name)).toStdString()});
    }

    // Runs the event loop briefly, so that work put off until after an input, such as refreshing
    // the status bar, is done before a check reads it.
    static void idle() { QTest::qWait(20); }

private slots:
    void init() { QFile::remove(dir_.filePath("settings.json")); }

    void statusPanesShowCaretAndSize() {
        // One byte short of 1000: the pane shows plain bytes at 999, and the single "b" typed
        // below brings the size to 1000, shown as "1.0 KB".
        writeFile(path("a.txt"), QByteArray(999, 'a'));
        auto app = startOn("a.txt");
        QVERIFY(app);
        QTest::keyClick(&app->frame().view(), Qt::Key_Home);
        idle();
        QStringList texts = statusTexts(app->frame());
        QVERIFY2(texts.contains(QStringLiteral("1 行, 0 列 [ 0 文字]")),
                 qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("999 バイト")));
        QVERIFY(texts.contains(QStringLiteral("挿入")));
        QTest::keyClicks(&app->frame().view(), "b");
        idle();
        QVERIFY(statusTexts(app->frame()).contains(QStringLiteral("1.0 KB")));
    }

    void menusOfBothLanguages() {
        auto app = startActive({});
        QVERIFY(app);
        QStringList titles;
        for (QAction* menu : app->frame().menuBar()->actions())
            titles << menu->text();
        QVERIFY2(titles.contains(QStringLiteral("表示 (&V)")), qPrintable(titles.join('|')));
        QVERIFY(titles.contains(QStringLiteral("ファイル (&F)")));
        app.reset();
        // The language is written between the two runs, so the second start has to pick it up from
        // the settings file.
        tsk::SettingsStore(dir_.filePath("settings.json").toStdString())
            .WriteProfileInt("Settings", "English", 1);
        app = startActive({});
        titles.clear();
        for (QAction* menu : app->frame().menuBar()->actions())
            titles << menu->text();
        QVERIFY2(titles.contains(QStringLiteral("View (&V)")), qPrintable(titles.join('|')));
        QVERIFY(!titles.contains(QStringLiteral("表示 (&V)")));
    }

    void texToolBarFollowsTheDocumentAndCtrlB() {
        writeFile(path("plain.txt"), "x");
        writeFile(path("paper.tex"), "x");
        auto app = startOn("plain.txt");
        QVERIFY(app);
        idle();
        QToolBar* texBar = app->frame().bars().texToolBar();
        QVERIFY(!texBar->isVisible());
        QTest::keyClick(&app->frame(), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(texBar->isVisible());
        app.reset();
        app = startOn("paper.tex");
        idle();
        QVERIFY(app->frame().bars().texToolBar()->isVisible());
    }

    void caretMemoryComesBackAndOffsetZeroForgets() {
        writeFile(path("m.txt"), "0123456789\r\nabcdef\r\n");
        auto app = startOn("m.txt");
        QVERIFY(app);
        // Ten digits and CR LF take offsets 0 to 11, so 14 is just before the "c" on the second
        // line.
        app->frame().view().control().SetSel(14, 14);
        app->frame().close();
        app.reset();
        tsk::SettingsStore settings(dir_.filePath("settings.json").toStdString());
        // The entry's key is the file's path followed by "cL".
        QCOMPARE(settings.GetProfileInt("Caret", path("m.txt").toStdString() + "cL", 0), 14);

        app = startOn("m.txt");
        QCOMPARE(app->frame().view().control().GetSel().start, 14);
        app->frame().view().control().SetSel(0, 0);
        app->frame().close();
        app.reset();
        // The default is -1 here, not 0, so that a removed entry can be told from a stored offset
        // of 0. The store was opened before the second run, so this read also depends on it seeing
        // what that run wrote.
        QCOMPARE(settings.GetProfileInt("Caret", path("m.txt").toStdString() + "cL", -1), -1);
    }

    void tooSmallWindowIsStoredAsTheDefault() {
        auto app = startActive({});
        QVERIFY(app);
        app->frame().resize(60, 40);
        app->frame().close();
        app.reset();
        tsk::SettingsStore settings(dir_.filePath("settings.json").toStdString());
        // The defaults are chosen to fail: a missing wndX would give -1 and a missing wndW 0, so
        // both values must really have been stored when the window closed.
        QCOMPARE(settings.GetProfileInt("Settings", "wndX", -1), 0);
        QVERIFY(settings.GetProfileInt("Settings", "wndW", 0) > 60);
    }

    void calculationDocumentsTurnWrapOffAndLineNumbersOn() {
        // The TAB=12 in the first line is where the tab width of 12 checked below comes from.
        writeFile(path("t.vud"), "%TAB=12\tCOL=2\t\r\n1\t2\r\n");
        writeFile(path("t.tex"), "x\r\n");
        auto app = startOn("t.vud");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QVERIFY(!view.control().IsWordWrap());
        QCOMPARE(view.tabWidth(), 12);
        QCOMPARE(app->settings().GetProfileInt("Settings", "Line", 0), 1);
        app.reset();
        // Same settings file as before: the wrap that the calculation document turned off must not
        // carry over to an ordinary one.
        app = startOn("t.tex");
        QVERIFY(app->frame().view().control().IsWordWrap());
    }

    void logFilesAreReadOnlyWithoutGutter() {
        writeFile(path("run.log"), "line\r\n");
        auto app = startOn("run.log");
        QVERIFY(app);
        QVERIFY(app->frame().view().control().IsReadOnly());
        // 10 is the margin left when there is no gutter; numbers would be drawn in the space
        // beyond it.
        QCOMPARE(app->frame().view().control().GetLeftMargin(), 10);
    }

    void noLineNumbersFlag() {
        writeFile(path("n.txt"), "x\r\n");
        // The stored mode differs from the one on the command line, so a result of 0 shows that
        // -m0 wins over the settings.
        tsk::SettingsStore(dir_.filePath("settings.json").toStdString())
            .WriteProfileInt("Settings", "Line", 2);
        auto app = startActive({"-m0", QFile::encodeName(path("n.txt")).toStdString()});
        QVERIFY(app);
        QCOMPARE(app->frame().view().lineNumberMode(), 0);
    }

    void pageDownNearTheEndGoesToTheEnd() {
        writeFile(path("p.txt"), "a\r\nb\r\nc\r\n");
        auto app = startOn("p.txt");
        QVERIFY(app);
        QTest::keyClick(&app->frame().view(), Qt::Key_PageDown);
        // Three lines of three bytes each make 9, the offset after the last line break. The text
        // is shorter than a page, so the caret goes to the very end instead of staying on the last
        // line with text.
        QCOMPARE(app->frame().view().control().GetSel().start, 9);
    }

    void doubleClickSelectsCommandNamesInTeX() {
        writeFile(path("d.tex"), "\\section x");
        writeFile(path("d.txt"), "\\section x");
        for (const char* name : {"d.tex", "d.txt"}) {
            auto app = startOn(name);
            QVERIFY(app);
            tsk::EditorView& view = app->frame().view();
            // Offset 4 is the "t" of \section, well inside the word. The same click in both files
            // must take the backslash along in the .tex file and leave it out in the .txt file.
            std::optional<tsk::TextPoint> point = view.control().PosFromChar(4);
            QVERIFY(point);
            QPoint at(point->x + 1, point->y + 2);
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
            tsk::TextSelection selection = view.control().GetSel();
            QByteArray selected = QByteArray::fromStdString(view.control().Text().substr(
                std::size_t(selection.start), std::size_t(selection.end - selection.start)));
            QCOMPARE(selected, QByteArray(name == std::string("d.tex") ? "\\section" : "section"));
        }
    }

    void overwriteReplacesADoubleByteCharacterWhole() {
        // Two characters of two bytes each. The typed "x" must replace both bytes of the first
        // one; replacing only one would leave half a character in front of the second.
        writeFile(path("o.txt"), "\x82\xa0\x82\xa2\r\n");
        auto app = startOn("o.txt");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QTest::keyClick(&view, Qt::Key_Insert);
        QTest::keyClicks(&view, "x");
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()),
                 QByteArray("x\x82\xa2\r\n"));
        QTest::keyClick(&view, Qt::Key_End);
        QTest::keyClick(&view, Qt::Key_Left);
        QTest::keyClicks(&view, "y");
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()),
                 QByteArray("x\x82\xa2y\r\n"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
