/*
 * Checks that a pane made by a split works as a complete editor, and that split and log panes open
 * at the right lines. open() writes the assist file, the settings and the document before it
 * starts the app, since the app has to find them there; the view it returns belongs to app_ and
 * lives until cleanup(). Tests then send shortcuts with command(), place the caret with putCaret()
 * and read the result from the pane, the status bar or the drawn gutter. Some of this is brought
 * up to date only in an idle pass, so such checks come after idle() or settle().
 */
#include "AppTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "assist/CompletionListPopup.h"
#include "document/Document.h"
#include "frame/IdleNotifier.h"
#include "frame/MainFrame.h"
#include "panes/PaneSplitter.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"
#include "view/StatusTexts.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "section{" and "setlength" are the entries that begin with "se", the letters typed after a
// backslash in the assist check.
const QByteArray kCommands = "notes\r\n\\COMMANDS\r\n%s\r\nsubsection{\t9\r\nsection{\t8\r\n"
                             "setlength\t5\r\n\r\n\r\n";

// A small table, then numbered lines.
QByteArray tableAndLines(int count) {
    QByteArray text = "x\ta\tb\t\r\nr1\t1\t2\t\r\nr2\t3\t4\t\r\n";
    for (int i = 1; i <= count; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    return text;
}

QByteArray textOf(const tsk::EditorView& view) {
    return QByteArray::fromStdString(view.control().GetWindowText());
}

// Whether anything in the number colour is drawn in the pane's gutter.
bool gutterHasNumbers(tsk::EditorView& view) {
    QImage shot = view.viewport()->grab().toImage();
    const int dpr = int(shot.devicePixelRatio());
    // The margin is the gutter plus 10, so with numbers off this is 0, no pixel is looked at and
    // the result is false. The grabbed image is in device pixels, hence the scaling.
    const int right = (view.control().GetLeftMargin() - 10) * dpr;
    for (int y = 0; y < std::min(shot.height(), 3 * view.lineHeight() * dpr); ++y) {
        for (int x = 0; x < right; ++x) {
            QColor colour = shot.pixelColor(x, y);
            // High blue with lower red picks out the number colour: a white pixel fails on red and
            // a black one on blue. Three lines' height is enough to meet a number.
            if (colour.blue() > 200 && colour.red() < 200)
                return true;
        }
    }
    return false;
}

// The last line any part of which the pane shows.
int lastVisibleLine(tsk::EditorView& view) {
    const int textHeight = view.viewport()->height() - view.control().GetRect().top;
    return view.control().GetFirstVisibleLine() + (textHeight - 1) / view.lineHeight();
}

// The last line the pane shows whole.
int lastWholeLine(tsk::EditorView& view) {
    const int textHeight = view.viewport()->height() - view.control().GetRect().top;
    // With the same 410 this gives 410 / 20 - 1 = 19, leaving out the line that is cut off.
    return view.control().GetFirstVisibleLine() + textHeight / view.lineHeight() - 1;
}

} // namespace

class PaneViewsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    std::unique_ptr<tsk::TsumikageApp> app_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    std::string stdPath(const QString& name) const {
        return QFile::encodeName(path(name)).toStdString();
    }
    QString settingsPath() const { return dir_.filePath("settings.json"); }

    tsk::EditorView* open(const QString& name, const QByteArray& bytes) {
        // Starts from empty settings, so that nothing a previous test changed, such as line
        // numbers or tab width, carries over. The values written below must be in the file before
        // the app starts.
        QFile::remove(settingsPath());
        writeFile(path("input_tex.mme"), kCommands);
        tsk::SettingsStore store(QFile::encodeName(settingsPath()).toStdString());
        store.WriteProfileString("Settings", "inputname", stdPath("input_tex.mme"));
        store.WriteProfileInt("Settings", "Line", 1);
        writeFile(path(name), bytes);
        app_ = startActiveApp({stdPath(name)}, prompter_, settingsPath());
        if (!app_)
            return nullptr;
        app_->frame().resize(800, 600);
        idle();
        return &app_->frame().view();
    }

    static void idle() { QTest::qWait(20); }

    tsk::MainFrame& frame() { return app_->frame(); }
    tsk::PaneSplitter& panes() { return *tsk::PaneSplitter::of(frame()); }

    void command(QWidget* widget, Qt::Key key) {
        QTest::keyClick(widget, key, Qt::ControlModifier);
        idle();
    }

    void type(QWidget* widget, const char* text) {
        // A wait after each character lets the idle work, such as the input assist, run between
        // keys as it does with real typing.
        for (const char* c = text; *c; ++c) {
            QTest::keyClicks(widget, QString(QLatin1Char(*c)));
            idle();
        }
    }

    void focus(tsk::EditorView& pane) {
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, QPoint(80, 5));
        idle();
    }

    // Lets the idle pass run, as it does after every input.
    void settle() {
        // Scheduled by hand because a selection set directly on the control is not an input event.
        frame().idleNotifier().schedule();
        idle();
    }

    void putCaret(tsk::EditorView& pane, int offset) {
        pane.control().SetSel(offset, offset);
        pane.control().ScrollCaret();
        pane.refresh();
        settle();
    }

private slots:
    void init() { QVERIFY(dir_.isValid()); }
    void cleanup() { app_.reset(); }

    void theSecondPaneIsAFullView_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("log");
        QTest::newRow("split row") << int(Qt::Key_1) << false;
        QTest::newRow("split column") << int(Qt::Key_2) << false;
        QTest::newRow("log row") << int(Qt::Key_L) << true;
        QTest::newRow("log column") << int(Qt::Key_K) << true;
    }

    void theSecondPaneIsAFullView() {
        QFETCH(int, key);
        QFETCH(bool, log);
        writeFile(path("doc.log"), "This is pTeX\r\n! Undefined control sequence.\r\n");
        tsk::EditorView* first = open("doc.tex", tableAndLines(80));
        QVERIFY(first);
        command(first, Qt::Key(key));
        QVERIFY(panes().isSplit());
        // With a log open, the second pane is the text pane, as the log takes the first place. The
        // rows of the data table can therefore share the checks below, and none of them should
        // find it read-only.
        auto* second = qobject_cast<tsk::EditorView*>(panes().widget(1));
        QVERIFY(second);
        QCOMPARE(second->control().IsReadOnly(), false);
        focus(*second);
        QCOMPARE(&frame().activeView(), second);

        // Line numbers.
        QCOMPARE(second->lineNumberMode(), 1);
        QVERIFY(gutterHasNumbers(*second));

        // The status bar shows this pane's caret.
        const int caret = int(second->control().LineIndex(30)) + 3;
        putCaret(*second, caret);
        QVERIFY(statusTexts(frame()).contains(
            QString::fromStdString(tsk::StatusTexts::Position(false, 30, 3, caret, caret))));

        // Ctrl+3 switches this pane's numbers.
        command(second, Qt::Key_3);
        QCOMPARE(second->lineNumberMode(), 0);
        command(second, Qt::Key_3);
        QCOMPARE(second->lineNumberMode(), 1);

        // The input assist opens its list here.
        putCaret(*second, second->control().LineIndex(5));
        type(second, "\\se");
        auto* popup = second->findChild<tsk::CompletionListPopup*>();
        QVERIFY(popup && popup->isVisible());
        QTest::keyClick(second, Qt::Key_Escape);
        idle();
        QVERIFY(second->hasFocus());

        // A tab width changed here reaches the other text pane.
        if (!log) {
            frame().action("TabStops")->trigger();
            QCOMPARE(second->tabWidth(), 4);
            // The active pane has the new width at once; the other one takes it over in the idle
            // pass.
            settle();
            QCOMPARE(first->tabWidth(), 4);
        }

        // The calculation commands act on this pane's selection.
        QVERIFY(frame().router().execute("CalcModeSwitch"));
        idle();
        QVERIFY(second->calcMode());
        const QByteArray before = textOf(*second);
        // Selects the cells "1" and "2" of row r1. In the table as built above, that is offsets 11
        // to 14.
        second->control().SetSel(int(before.indexOf("1\t2")), int(before.indexOf("2\t\r")) + 1);
        // The selection was set directly, so the release of Shift that would end a selection made
        // by keyboard is sent separately.
        QTest::keyRelease(second, Qt::Key_Shift);
        QVERIFY(frame().router().execute("CalcSumRowsRight"));
        // The sum 1 + 2 goes into a new cell to the right of the selected ones, in front of the
        // line break.
        QVERIFY(textOf(*second).contains("r1\t1\t2\t3.0\t\r\n"));
    }

    void theRowSplitShowsTheTextWithoutAGap_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("wrapped text") << QStringLiteral("rows.tex");
        QTest::newRow("calculation mode") << QStringLiteral("rows.vud");
    }

    void theRowSplitShowsTheTextWithoutAGap() {
        QFETCH(QString, name);
        tsk::EditorView* top = open(name, tableAndLines(200));
        QVERIFY(top);
        // The caret on the top line stays in the top pane, so that no pane
        // scrolls to show it.
        putCaret(*top, top->control().LineIndex(100));
        top->control().LineScroll(0, 100 - top->control().GetFirstVisibleLine());
        command(top, Qt::Key_1);
        tsk::EditorView* bottom = panes().secondPane();
        QVERIFY(bottom);
        // A line cut off at the bottom edge of the upper pane counts as shown there, so the lower
        // pane begins with the one after it.
        QCOMPARE(bottom->control().GetFirstVisibleLine(), lastVisibleLine(*top) + 1);
    }

    void theLogPaneShowsTheLogsEnd_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("log row") << int(Qt::Key_L);
        QTest::newRow("log column") << int(Qt::Key_K);
    }

    void theLogPaneShowsTheLogsEnd() {
        QFETCH(int, key);
        QByteArray logText;
        for (int i = 1; i <= 300; ++i)
            logText += "log line " + QByteArray::number(i) + "\r\n";
        // No line break at the end, so the last line index is this line and not an empty one after
        // it.
        logText += "Output written on doc.dvi (1 page, 228 bytes).";
        writeFile(path("doc.log"), logText);
        tsk::EditorView* view = open("doc.tex", "text\r\n");
        QVERIFY(view);
        command(view, Qt::Key(key));
        tsk::EditorView* log = panes().logPane();
        QVERIFY(log);
        const int last = log->control().GetLineCount() - 1;
        QCOMPARE(lastWholeLine(*log), last);
        // A compile brings the new log's end into view the same way.
        panes().showLog(logText.repeated(2).toStdString());
        panes().scrollLogToEnd();
        QCOMPARE(lastWholeLine(*log), log->control().GetLineCount() - 1);
        // Makes sure that the pane really scrolled and the log did not simply fit.
        QVERIFY(log->control().GetFirstVisibleLine() > 0);
    }

    void registeringATexFileColoursAtOnce() {
        writeFile(path("main.tex"), "main");
        tsk::EditorView* view = open("notes.txt", "\\section{a}\r\n");
        QVERIFY(view);
        QVERIFY(!view->displaySettings().texAware);
        // The answer must be ready before the command runs, since the command asks for the file
        // while it executes.
        prompter_.fileChoices = {stdPath("main.tex")};
        QVERIFY(frame().router().execute("RegisterTeXFile"));
        // The open notes.txt changes its display without being opened again.
        QVERIFY(view->displaySettings().texAware);
    }
};

QTEST_MAIN(PaneViewsTest)
#include "PaneViewsTest.moc"
