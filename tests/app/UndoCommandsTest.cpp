/*
 * Checks undo and redo through real key presses: where one step ends and the next begins, which
 * selection comes back, and how the modified flag follows the saved step. open() starts the
 * application on a new file and keeps it in app_, on which text() and enabled() depend. press()
 * and type() let the event queue drain after each key, because steps and the enabled state of
 * commands are checked as they stand between a user's keystrokes. Sending keys without that pause
 * would test something else.
 */
#include "AppTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {} // namespace

class UndoCommandsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    // Declared last, so it is destroyed before the prompter and the directory it was started with.
    std::unique_ptr<tsk::TsumikageApp> app_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Opens `bytes` as a file in an active window with the text focused.
    tsk::EditorView* open(const char* name, const QByteArray& bytes) {
        writeFile(path(name), bytes);
        app_ = startActiveApp({QFile::encodeName(path(name)).toStdString()}, prompter_,
                              dir_.filePath("settings.json"));
        if (!app_)
            return nullptr;
        idle();
        return &app_->frame().view();
    }

    // Lets the event queue drain, so that idle-time work runs as it does
    // between the user's keystrokes.
    static void idle() { QTest::qWait(10); }

    // Returns after the idle wait, so a check right after it sees the state the key led to.
    void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(widget, key, modifiers);
        idle();
    }

    // Waits after each character, which makes each one an undo step of its own: "abc" takes three
    // undos. The text must be ASCII or Latin-1, since each byte is turned into one character.
    void type(QWidget* widget, const char* text) {
        for (const char* c = text; *c; ++c) {
            QTest::keyClicks(widget, QString(QLatin1Char(*c)));
            idle();
        }
    }

    QByteArray text() const {
        return QByteArray::fromStdString(app_->frame().view().control().GetWindowText());
    }

    // The key must name an existing action, as the result is used directly.
    bool enabled(const char* key) const { return app_->frame().action(key)->isEnabled(); }

private slots:
    void cleanup() { app_.reset(); }

    // The texts go from "" through "a" and "ab" to "abc". The third undo reaches the loaded state,
    // which is the saved one, so the modified flag clears and no further undo is offered.
    void threeUndosBringBackTheEmptyUnmodifiedDocument() {
        tsk::EditorView* view = open("empty.tex", "");
        QVERIFY(view);
        QVERIFY(!enabled("Undo"));
        type(view, "abc");
        QCOMPARE(text(), QByteArray("abc"));
        QVERIFY(app_->document().IsModified());
        press(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("ab"));
        press(view, Qt::Key_Z, Qt::ControlModifier);
        press(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray());
        QVERIFY(!app_->document().IsModified());
        QVERIFY(!enabled("Undo"));
        QVERIFY(enabled("Redo"));
    }

    // Typing after an undo doesn't discard the later steps. Two undos lead back to "a", and "x"
    // then takes the place of the second step, "ab". Redo goes on to the third step and brings
    // back its whole text, "abc", rather than adding "c" to "ax".
    void redoStillReachesTheThirdStepAfterTyping() {
        tsk::EditorView* view = open("redo.tex", "");
        QVERIFY(view);
        type(view, "abc");
        press(view, Qt::Key_Z, Qt::ControlModifier);
        press(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("a"));
        type(view, "x");
        QCOMPARE(text(), QByteArray("ax"));
        QVERIFY(enabled("Redo"));
        press(view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("abc"));
        QVERIFY(!enabled("Redo"));
    }

    // Qt Test runs the test below once for each row. The column names must match those in QFETCH,
    // and the enums travel as int and are cast back there.
    void cutIsOneStepAndUndoRestoresTextAndSelection_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifier");
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
    }

    void cutIsOneStepAndUndoRestoresTextAndSelection() {
        QFETCH(int, key);
        QFETCH(int, modifier);
        tsk::EditorView* view = open("cut.tex", "hello world");
        QVERIFY(view);
        press(view, Qt::Key_End, Qt::ControlModifier);
        // Five steps back from the end, 11, select "world" as the range 6 to 11, which the undo
        // must restore.
        for (int i = 0; i < 5; ++i)
            press(view, Qt::Key_Left, Qt::ShiftModifier);
        press(view, Qt::Key(key), Qt::KeyboardModifiers(modifier));
        QCOMPARE(text(), QByteArray("hello "));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("world"));
        QVERIFY(app_->document().IsModified());
        press(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("hello world"));
        QCOMPARE(view->control().GetSel(), (tsk::TextSelection{6, 11}));
        // One undo is enough to reach the loaded text, so the cut added a single step.
        QVERIFY(!app_->document().IsModified());
        QVERIFY(!enabled("Undo"));
    }

    // Bytes without a Unicode form, and NEC/IBM duplicate codes that share one.
    void copyAndPasteKeepEveryByte() {
        // The literal is split before "b" because a hex escape takes in all the hex digits that
        // follow, and "\x7Fb" would be read as one escape.
        const QByteArray bytes("a\xED\x40\x87\x90\x80\xFF\x81\x7F"
                               "b");
        tsk::EditorView* view = open("bytes.tex", bytes);
        QVERIFY(view);
        press(view, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        press(view, Qt::Key_C, Qt::ControlModifier);
        // The clipboard also offers a text form, which other programs can paste.
        QVERIFY(QApplication::clipboard()->text().startsWith(QLatin1Char('a')));
        // Drops the selection and puts the caret at the end, so the paste adds to the text instead
        // of replacing it.
        press(view, Qt::Key_End, Qt::ControlModifier);
        press(view, Qt::Key_V, Qt::ControlModifier);
        // A round trip through Unicode text couldn't give these bytes back, so equality shows that
        // the paste took the original bytes.
        QCOMPARE(text(), bytes + bytes);
        // Text put there by another program is pasted as text.
        QApplication::clipboard()->setText(QStringLiteral("c"));
        idle();
        press(view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text(), bytes + bytes + "c");
    }

    // Steps are "x", "x1", "x12" and "x123", with the save made at "x12". The flag is clear just
    // at that step: undoing to it clears the flag, going further back sets it, and two redos from
    // "x" clear it again.
    void undoPastTheSavedStepSetsTheModifiedFlag() {
        tsk::EditorView* view = open("saved.tex", "x");
        QVERIFY(view);
        press(view, Qt::Key_End, Qt::ControlModifier);
        type(view, "12");
        press(view, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!app_->document().IsModified());
        type(view, "3");
        QVERIFY(app_->document().IsModified());
        press(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("x12"));
        QVERIFY(!app_->document().IsModified());
        press(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("x1"));
        QVERIFY(app_->document().IsModified());
        // The step loaded from disk stopped being the saved one.
        press(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("x"));
        QVERIFY(app_->document().IsModified());
        press(view, Qt::Key_Y, Qt::ControlModifier);
        press(view, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!app_->document().IsModified());
    }

    // The caret moves to 1 and the selection grows to the range 1 to 3, so Backspace removes "bc".
    // The undo must bring back that range along with the text.
    void backspaceOverASelectionIsAStep() {
        tsk::EditorView* view = open("erase.tex", "abcdef");
        QVERIFY(view);
        press(view, Qt::Key_Right);
        press(view, Qt::Key_Right, Qt::ShiftModifier);
        press(view, Qt::Key_Right, Qt::ShiftModifier);
        press(view, Qt::Key_Backspace);
        QCOMPARE(text(), QByteArray("adef"));
        press(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("abcdef"));
        QCOMPARE(view->control().GetSel(), (tsk::TextSelection{1, 3}));
    }

    void typingOverASelectionAndPastingAreSteps() {
        tsk::EditorView* view = open("over.tex", "abcdef");
        QVERIFY(view);
        press(view, Qt::Key_Right, Qt::ShiftModifier);
        press(view, Qt::Key_Right, Qt::ShiftModifier);
        type(view, "X");
        QCOMPARE(text(), QByteArray("Xcdef"));
        QApplication::clipboard()->setText(QStringLiteral("12"));
        // Gives the application a turn to notice the new clipboard contents before the paste.
        idle();
        press(view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("X12cdef"));
        // The paste and the typed "X" are taken back one at a time, so the paste didn't merge with
        // the typing before it.
        press(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("Xcdef"));
        press(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("abcdef"));
        // The undone step was typed over a selection, so the range 0 to 2 comes back too.
        QCOMPARE(view->control().GetSel(), (tsk::TextSelection{0, 2}));
    }

    void readOnlyTextOffersNoUndo() {
        tsk::EditorView* view = open("run.log", "log text");
        QVERIFY(view);
        QVERIFY(view->control().IsReadOnly());
        // Selects one character, so that the cut has something it could remove.
        press(view, Qt::Key_Right, Qt::ShiftModifier);
        press(view, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("log text"));
        QVERIFY(!app_->document().IsModified());
        // The refused cut must not leave an empty step behind.
        QVERIFY(!enabled("Undo"));
    }
};

// Supplies main() with a QApplication. The .moc file is included after it because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(UndoCommandsTest)
#include "UndoCommandsTest.moc"
