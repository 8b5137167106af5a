/*
 * Opens a document, splits the window with key shortcuts and checks how text, focus, undo and word
 * wrap pass between the panes. open() keeps the app in app_, so the view pointer it returns stays
 * valid until cleanup() resets it; panes() needs an open app. With two text panes, edits stay in
 * the pane where they were typed until the other one is clicked, so tests compare the panes before
 * and after a click. command() sends a Ctrl shortcut and then waits, which lets the layout and the
 * focus settle before the next check.
 */
#include "AppTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "panes/PaneSplitter.h"
#include "view/EditorView.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class PaneSplitTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    // Declared after dir_, so it is destroyed first and the files outlast the app that has them
    // open.
    std::unique_ptr<tsk::TsumikageApp> app_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    tsk::EditorView* open(const char* name, const QByteArray& bytes) {
        writeFile(path(name), bytes);
        app_ = startActiveApp({QFile::encodeName(path(name)).toStdString()}, prompter_,
                              dir_.filePath("settings.json"));
        if (!app_)
            return nullptr;
        // A fixed size, so that pane heights do not depend on the screen or on a size stored by an
        // earlier test.
        app_->frame().resize(800, 600);
        idle();
        return &app_->frame().view();
    }

    static void idle() { QTest::qWait(20); }

    tsk::PaneSplitter& panes() { return *tsk::PaneSplitter::of(app_->frame()); }

    void command(QWidget* widget, Qt::Key key) {
        QTest::keyClick(widget, key, Qt::ControlModifier);
        idle();
    }

    static QByteArray textOf(tsk::EditorView& view) {
        return QByteArray::fromStdString(view.control().GetWindowText());
    }

    static QByteArray numberedLines(int count) {
        QByteArray text;
        for (int i = 1; i <= count; ++i)
            text += "line " + QByteArray::number(i) + "\r\n";
        return text;
    }

    // Answers the Line Jump dialog that the next command opens.
    void answerLineJump(const QString& line) {
        // Call this before sending the command: the modal dialog holds up the key click that opens
        // it, so only a timer running in the dialog's own event loop can fill it in. The line is
        // captured by value because this method has returned by then. The dialog must be up when
        // the timer fires, as the lambda looks for its fields in the active modal widget.
        QTimer::singleShot(50, [line] {
            auto* edit = QApplication::activeModalWidget()->findChild<QLineEdit*>("LineNumber");
            edit->setText(line);
            QApplication::activeModalWidget()
                ->findChild<QCheckBox*>("LogicalLine")
                ->setChecked(true);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }

private slots:
    void cleanup() { app_.reset(); }

    void logColumnTogglesAndTheTextPaneKeepsTheEdits() {
        writeFile(path("doc.log"), "This is pTeX\r\n! Undefined control sequence.\r\nl.2\r\n");
        tsk::EditorView* view = open("doc.tex", "\\documentclass{jarticle}\r\n");
        QVERIFY(view);
        command(view, Qt::Key_K);
        QVERIFY(panes().logPane());
        // The log takes the first place in the splitter and pushes the text pane to the second.
        QCOMPARE(panes().widget(0), panes().logPane());
        QVERIFY(panes().logPane()->control().IsReadOnly());
        QVERIFY(textOf(*panes().logPane()).contains("Undefined control sequence"));
        QVERIFY(view->hasFocus());
        QVERIFY(!app_->document().IsModified());
        // Goes in at the start of the text, where the caret is after opening. The edit is made
        // while the log is shown, so the checks below prove that closing the log neither drops it
        // nor loses the modified flag.
        QTest::keyClicks(view, "%x");
        idle();
        command(view, Qt::Key_K);
        QVERIFY(!panes().isSplit());
        QCOMPARE(textOf(*view), QByteArray("%x\\documentclass{jarticle}\r\n"));
        QVERIFY(app_->document().IsModified());
        command(view, Qt::Key_S);
        QCOMPARE(readFile(path("doc.tex")), QByteArray("%x\\documentclass{jarticle}\r\n"));
    }

    void aMissingLogShowsNothing() {
        // No test writes a nolog.log. The directory is shared by the tests of this class, so a log
        // under that name would break this one.
        tsk::EditorView* view = open("nolog.tex", "text\r\n");
        QVERIFY(view);
        command(view, Qt::Key_L);
        QVERIFY(!panes().isSplit());
    }

    void theOtherRowPaneTakesTheEditedTextWhenClicked() {
        tsk::EditorView* view = open("rows.tex", numberedLines(80));
        QVERIFY(view);
        command(view, Qt::Key_1);
        QVERIFY(panes().hasRows());
        tsk::EditorView* bottom = panes().secondPane();
        QCOMPARE(textOf(*bottom), textOf(*view));
        QVERIFY(!app_->document().IsModified());
        // The click makes the lower pane the active one; the typing that follows belongs to it
        // alone.
        QTest::mouseClick(bottom, Qt::LeftButton, {}, QPoint(60, 5));
        idle();
        QTest::keyClicks(bottom, "ABC");
        idle();
        QVERIFY(textOf(*bottom).contains("ABC"));
        // The upper pane still shows the old text here. It catches up only when it is clicked, not
        // with each key.
        QVERIFY(!textOf(*view).contains("ABC"));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(60, 5));
        idle();
        QVERIFY(view->hasFocus());
        QCOMPARE(textOf(*view), textOf(*bottom));
        QVERIFY(app_->document().IsModified());
        // Saving writes the active pane's text.
        command(view, Qt::Key_S);
        QVERIFY(readFile(path("rows.tex")).contains("ABC"));
        command(view, Qt::Key_1);
        QVERIFY(!panes().isSplit());
        QVERIFY(textOf(*view).contains("ABC"));
    }

    void bothRowPanesShareOneUndoHistory() {
        tsk::EditorView* view = open("undo.tex", numberedLines(80));
        QVERIFY(view);
        const QByteArray original = textOf(*view);
        command(view, Qt::Key_1);
        tsk::EditorView* bottom = panes().secondPane();
        QTest::mouseClick(bottom, Qt::LeftButton, {}, QPoint(60, 5));
        idle();
        QTest::keyClicks(bottom, "A");
        idle();
        QTest::keyClicks(bottom, "B");
        idle();
        command(bottom, Qt::Key_Z);
        // The numbered lines hold no capital letters, so an "A" can only be the typed one. Undo
        // has taken back "B" and nothing more.
        QVERIFY(textOf(*bottom).contains("A"));
        QVERIFY(!textOf(*bottom).contains("AB"));
        QCOMPARE(textOf(*view), original);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(60, 5));
        idle();
        QCOMPARE(textOf(*view), textOf(*bottom));
        // This undo runs in the upper pane but takes back the "A" typed in the lower one. With it
        // the text is as it was opened, so the document no longer counts as modified.
        command(view, Qt::Key_Z);
        QCOMPARE(textOf(*view), original);
        QVERIFY(!app_->document().IsModified());
        QTest::mouseClick(bottom, Qt::LeftButton, {}, QPoint(60, 5));
        idle();
        QCOMPARE(textOf(*bottom), original);
    }

    void lineJumpWorksOnTheTextPaneWhileTheLogIsActive() {
        writeFile(path("jump.log"), numberedLines(30));
        tsk::EditorView* view = open("jump.tex", numberedLines(60));
        QVERIFY(view);
        command(view, Qt::Key_L);
        QVERIFY(panes().logPane());
        panes().logPane()->setFocus();
        idle();
        answerLineJump(QStringLiteral("40"));
        command(panes().logPane(), Qt::Key_J);
        // Offscreen, the window stays inactive after the dialog; the text pane
        // is the one that gets the focus back.
        QCOMPARE(app_->frame().focusWidget(), view);
        int caret = view->control().GetSel().start;
        QCOMPARE(caret, int(view->control().Text().find("line 40\r\n")));
        QCOMPARE(panes().logPane()->control().GetSel().start, 0);

        app_->frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app_->frame()));
        answerLineJump(QStringLiteral("999"));
        command(view, Qt::Key_J);
        // A number past the last line puts the caret at the end of the text.
        QCOMPARE(view->control().GetSel().start, view->control().GetWindowTextLength());
    }

    void aNumberDoubleClickedInTheLogSelectsThatLine() {
        writeFile(path("click.log"), "on input line 12.\r\n");
        tsk::EditorView* view = open("click.tex", numberedLines(20));
        QVERIFY(view);
        command(view, Qt::Key_K);
        tsk::EditorView* log = panes().logPane();
        QVERIFY(log);
        std::optional<tsk::TextPoint> number = log->control().PosFromChar(15);
        QVERIFY(number);
        QPoint at(number->x + 1, number->y + 3);
        QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, at);
        idle();
        QCOMPARE(QByteArray::fromStdString(view->control().GetSelText()),
                 QByteArray("line 12\r\n"));
        QCOMPARE(app_->frame().focusWidget(), view);
    }

    void aColumnSplitTurnsWrapOffUntilItCloses() {
        tsk::EditorView* view = open("cols.tex", numberedLines(10));
        QVERIFY(view);
        // Wrap has to be on to begin with, or its return after the split closes would prove
        // nothing.
        QVERIFY(view->control().IsWordWrap());
        command(view, Qt::Key_2);
        QVERIFY(panes().hasColumns());
        QVERIFY(!view->control().IsWordWrap());
        QVERIFY(!panes().secondPane()->control().IsWordWrap());
        command(view, Qt::Key_2);
        QVERIFY(!panes().isSplit());
        QVERIFY(view->control().IsWordWrap());
        QVERIFY(!app_->document().IsModified());
    }
};

QTEST_MAIN(PaneSplitTest)
#include "PaneSplitTest.moc"
