/*
 * Sends made-up input method events to a real editor window and checks the text, the laid-out rows
 * and the caret that come of them. A test starts the application on a small temporary file,
 * reaches the view through the frame and then calls compose for text still being converted or
 * commit for finished text. The document is read back from the control and the picture on screen
 * from the display list, because a composition shows in the second and not in the first. The tests
 * share one folder and one prompter, so the settings file is removed before each of them.
 */
#include "AppTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QtTest>

namespace {

using Attributes = QList<QInputMethodEvent::Attribute>;

const QColor kClauseBackground(255, 200, 0);

// "にほんご" as an input method shows it while converting: all of it
// underlined, the first clause "にほ" highlighted, the caret after "にほん".
Attributes composingAttributes() {
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QTextCharFormat clause;
    clause.setBackground(kClauseBackground);
    // Start and length count UTF-16 units of the preedit: 0, 4 covers the four kana and 0, 2 the
    // first two. For Cursor the 1 is no extent in the text; a length other than zero asks for a
    // visible caret.
    return {{QInputMethodEvent::TextFormat, 0, 4, underline},
            {QInputMethodEvent::TextFormat, 0, 2, clause},
            {QInputMethodEvent::Cursor, 3, 1, {}}};
}

void compose(QWidget& view, const QString& preedit, const Attributes& attributes) {
    QInputMethodEvent event(preedit, attributes);
    // sendEvent returns after the view has handled the event, so callers can check the result at
    // once.
    QApplication::sendEvent(&view, &event);
}

void commit(QWidget& view, const QString& text) {
    // The preedit of this event is empty, so a commit also ends a composition in progress.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&view, &event);
}

// The result points into the view's display list, so copy what is needed before the next edit, as
// the wrap test does with row.y.
const tsk::DisplayListRow* rowStartingWith(const tsk::EditorView& view, char16_t unit) {
    for (const tsk::DisplayListRow& row : view.displayList().rows) {
        if (!row.row.text.empty() && row.row.text.front() == unit)
            return &row;
    }
    return nullptr;
}

} // namespace

class InputMethodTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    std::unique_ptr<tsk::TsumikageApp> startWith(const QByteArray& text) {
        QString file = dir_.filePath(QStringLiteral("ime.txt"));
        writeFile(file, text);
        return startActiveApp({QFile::encodeName(file).toStdString()}, prompter_,
                              dir_.filePath(QStringLiteral("settings.json")));
    }

private slots:
    void init() { QFile::remove(dir_.filePath(QStringLiteral("settings.json"))); }

    void preeditStandsInsideTheLineWithClauseAndCaret() {
        auto app = startWith("ab\r\ncd");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        // The caret goes between a and b, so the preedit has text on both sides.
        view.control().SetSel(1, 1);
        view.refresh();
        const int bBefore = view.displayList().rows.front().row.x[1];
        compose(view, QStringLiteral("にほんご"), composingAttributes());

        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()), QByteArray("ab\r\ncd"));
        const tsk::DisplayRow& row = view.displayList().rows.front().row;
        QCOMPARE(QString::fromStdU16String(row.text), QStringLiteral("aにほんごb"));
        // x[i] is the left edge of unit i. With a at 0 and four kana at 1 to 4, b has moved from
        // index 1 to 5.
        QVERIFY(row.x[5] > bBefore); // the rest of the line moved right

        QRect cursor = static_cast<QWidget&>(view).inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The query answers in the view's coordinates and the row in the viewport's, hence the
        // subtraction. Index 4 is one unit for a plus the caret's 3 in the preedit.
        QCOMPARE(cursor.x() - view.viewport()->geometry().x(), row.x[4]);
        QCOMPARE(cursor.y() - view.viewport()->geometry().y(), row.y);

        QImage shot = view.viewport()->grab().toImage();
        // The image is in device pixels, the row in logical ones.
        const int dpr = int(shot.devicePixelRatio());
        QCOMPARE(shot.pixelColor((row.x[1] + 1) * dpr, (row.y + 1) * dpr), kClauseBackground);
        // Index 3 is the first kana after the clause, so the highlight must have ended there.
        QVERIFY(shot.pixelColor((row.x[3] + 1) * dpr, (row.y + 1) * dpr) != kClauseBackground);

        // An empty preedit without a commit string cancels the composition.
        compose(view, QString(), {});
        QCOMPARE(QString::fromStdU16String(view.displayList().rows.front().row.text),
                 QStringLiteral("ab"));
    }

    void preeditWrapsTheRestOfTheLine() {
        auto app = startWith("z");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QVERIFY(view.control().IsWordWrap());
        const int width = view.control().GetRect().right - view.control().GetRect().left;
        // Fills the line to one letter short of full. At a width of 605 and 8 per letter, 75 fit
        // and 74 are written; the 13 pixels left are too few for four kana.
        const int fitting = width / view.control().GetMetrics().charWidth(u'a');
        view.control().SetWindowText(std::string(std::size_t(fitting - 1), 'a') + "\r\nz");
        view.refresh();
        const tsk::DisplayListRow* before = rowStartingWith(view, u'z');
        QVERIFY(before);
        const int zBefore = before->row.y;
        compose(view, QStringLiteral("にほんご"), composingAttributes());
        const tsk::DisplayListRow* after = rowStartingWith(view, u'z');
        QVERIFY(after);
        QCOMPARE(after->row.y, zBefore + view.control().GetMetrics().lineHeight());
    }

    void commitFollowsInsertAndOverwriteMode() {
        auto app = startWith("abcdef\r\nx");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        commit(view, QStringLiteral("日本"));
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // letters a to f are such digits.
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()),
                 QByteArray("\x93\xfa\x96\x7b"
                            "abcdef\r\nx"));
        view.control().SetWindowText("abcdef\r\nx");
        QTest::keyClick(&view, Qt::Key_Insert);
        // The two characters take four bytes in Shift_JIS and replace the four letters abcd.
        commit(view, QStringLiteral("日本"));
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()),
                 QByteArray("\x93\xfa\x96\x7b"
                            "ef\r\nx"));
        QCOMPARE(view.control().GetSel().start, 4);
        // Six bytes now meet only ef. Overwriting stops at the line end, so the line break and the
        // x stay.
        commit(view, QStringLiteral("語です"));
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()),
                 QByteArray("\x93\xfa\x96\x7b\x8c\xea\x82\xc5\x82\xb7\r\nx"));
    }

    void indicatorShowsWhetherTheInputMethodComposes() {
        auto app = startWith("x");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        auto* indicator = app->frame().findChild<QLabel*>(QStringLiteral("InputMethodIndicator"));
        QVERIFY(indicator);
        QCOMPARE(indicator->text(), QStringLiteral("[A]"));
        compose(view, QStringLiteral("に"), {});
        QCOMPARE(indicator->text(), QStringLiteral("「あ」"));
        commit(view, QStringLiteral("に"));
        // The label is read after both the commit and a plain key, so the test leaves open which
        // of them turns it back.
        QTest::keyClicks(&view, "a");
        QCOMPARE(indicator->text(), QStringLiteral("[A]"));
    }

    void downAfterACommitKeepsTheCommitsColumn() {
        auto app = startWith("aaaaaaaaaa\r\naaaaaaaaaa\r\n");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        // Sets a column before the commit; Down must go by the column after the commit, not by
        // this one.
        QTest::keyClick(&view, Qt::Key_Right);
        commit(view, QStringLiteral("日本"));
        const int committedX = view.control().GetCaretRect().left;
        QTest::keyClick(&view, Qt::Key_Down);
        QVERIFY(view.control().LineFromChar(view.control().GetSel().start) == 1);
        // Wide and narrow letters need not line up exactly, so less than one narrow letter of
        // difference is accepted.
        QVERIFY2(std::abs(view.control().GetCaretRect().left - committedX) <
                     view.control().GetMetrics().charWidth(u'a'),
                 qPrintable(QStringLiteral("%1 vs %2")
                                .arg(view.control().GetCaretRect().left)
                                .arg(committedX)));
    }
};

QTEST_MAIN(InputMethodTest)
#include "InputMethodTest.moc"
