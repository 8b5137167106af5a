/*
 * Starts the application on an empty file, switches its document to the encoding under test and
 * compares the control's raw bytes after each edit. The application is held in a field while the
 * tests work through a plain pointer to its view, which is valid until cleanup destroys the
 * application after each test. Input takes three routes: a key press that carries its text, an
 * input-method commit, and key clicks for the caret and shortcuts. Each is followed by a short
 * wait in which pending events can run.
 */
#include "AppTestSupport.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QTemporaryDir>

// Typing, input-method commits and preedit, caret steps, undo and the
// clipboard on a document held as Shift_JIS and on one held as UTF-8.

namespace {

// In C++20 a u8 literal consists of char8_t and does not convert to const char*, hence the cast.
// The bytes stay the same, up to the first zero.
QByteArray utf8(const char8_t* text) {
    return QByteArray(reinterpret_cast<const char*>(text));
}

tsk::TextEncoding encodingOf(bool utf8Document) {
    return utf8Document ? tsk::TextEncoding::Utf8() : tsk::TextEncoding::ShiftJis();
}

} // namespace

class EncodedEditingTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    std::unique_ptr<tsk::TsumikageApp> app_;

    // An empty ASCII document held in `encoding`, focused.
    tsk::EditorView* start(tsk::TextEncoding encoding) {
        const QString file = dir_.filePath(QStringLiteral("edit.txt"));
        writeFile(file, QByteArray());
        app_ = startActiveApp({QFile::encodeName(file).toStdString()}, prompter_,
                              dir_.filePath(QStringLiteral("settings.json")));
        if (!app_)
            return nullptr;
        // Switched while the document is still empty, so there is no text to carry over.
        app_->frame().document().SetTextEncoding(encoding);
        return &app_->frame().view();
    }

    QByteArray text() const {
        return QByteArray::fromStdString(app_->frame().view().control().GetWindowText());
    }

    static void typeKey(QWidget& view, const QString& text) {
        // The key code is 0, so the character can come only from the event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(&view, &press);
        QTest::qWait(5);
    }

    static void commit(QWidget& view, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&view, &event);
        QTest::qWait(5);
    }

    static void press(QWidget& view, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&view, key, modifiers);
        QTest::qWait(5);
    }

private slots:
    void init() { QFile::remove(dir_.filePath(QStringLiteral("settings.json"))); }
    void cleanup() { app_.reset(); }

    void typingStepsAndUndo_data() {
        QTest::addColumn<bool>("utf8Document");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("afterBackspace");
        // 𠮷 has no Shift_JIS form: the Shift_JIS document refuses it.
        QTest::newRow("Shift_JIS") << false << QByteArray("a\x82\xa0") << QByteArray("\x82\xa0");
        // The text is 1 + 3 + 4 bytes. Left passes the 4 bytes of "𠮷", then Backspace removes the
        // 3 of "あ". In the row above, Left passes "あ" and Backspace removes the "a".
        QTest::newRow("UTF-8") << true << utf8(u8"aあ𠮷") << utf8(u8"a𠮷");
    }

    void typingStepsAndUndo() {
        QFETCH(bool, utf8Document);
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, afterBackspace);
        tsk::EditorView* view = start(encodingOf(utf8Document));
        QVERIFY(view);
        typeKey(*view, QStringLiteral("a"));
        commit(*view, QStringLiteral("あ"));
        typeKey(*view, QStringLiteral("𠮷"));
        QCOMPARE(text(), typed);

        // Left steps over the last character whole; Backspace takes the one
        // before it whole.
        press(*view, Qt::Key_Left);
        press(*view, Qt::Key_Backspace);
        QCOMPARE(text(), afterBackspace);

        // Undo brings back just what Backspace removed, and redo takes it away again.
        press(*view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), typed);
        press(*view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(text(), afterBackspace);
    }

    void preeditAboveTheFirstPlaneShowsInPlace() {
        tsk::EditorView* view = start(tsk::TextEncoding::Utf8());
        QVERIFY(view);
        commit(*view, QStringLiteral("ab"));
        // Puts the caret between "a" and "b", so the composition has text on both sides.
        press(*view, Qt::Key_Left);
        QInputMethodEvent compose(QStringLiteral("𠮷野"), {});
        QApplication::sendEvent(view, &compose);
        const tsk::DisplayRow& row = view->displayList().rows.front().row;
        // The row is UTF-16: "a" is at index 0, the two halves of "𠮷" at 1 and 2, "野" at 3 and "b"
        // at 4.
        QCOMPARE(QString::fromStdU16String(row.text), QStringLiteral("a𠮷野b"));
        // Both halves of 𠮷 at one place; 野 right of it.
        QCOMPARE(row.x[1], row.x[2]);
        QVERIFY(row.x[3] > row.x[2]);
        // The composition is only displayed; the document changes with the commit below.
        QCOMPARE(text(), QByteArray("ab"));

        commit(*view, QStringLiteral("𠮷野"));
        QCOMPARE(text(), utf8(u8"a𠮷野b"));
    }

    void clipboardIsExactWithinAnEncodingAndUnicodeAcross() {
        tsk::EditorView* view = start(tsk::TextEncoding::Utf8());
        QVERIFY(view);
        commit(*view, QStringLiteral("𠮷é"));
        press(*view, Qt::Key_Return);
        commit(*view, QStringLiteral("あ"));
        QCOMPARE(text(), utf8(u8"𠮷é\r\nあ"));
        press(*view, Qt::Key_A, Qt::ControlModifier);
        press(*view, Qt::Key_C, Qt::ControlModifier);
        // The clipboard text has a bare line feed where the document holds CR LF, and pasting
        // below gives CR LF again.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("𠮷é\nあ"));
        press(*view, Qt::Key_End, Qt::ControlModifier);
        press(*view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text(), utf8(u8"𠮷é\r\nあ𠮷é\r\nあ"));

        // A Shift_JIS document takes the Unicode text, and refuses it whole
        // when it holds characters Shift_JIS lacks.
        app_->frame().document().SetTextEncoding(tsk::TextEncoding::ShiftJis());
        press(*view, Qt::Key_A, Qt::ControlModifier);
        press(*view, Qt::Key_Delete);
        press(*view, Qt::Key_V, Qt::ControlModifier);
        // "あ" alone would fit, but "𠮷" and "é" do not, so nothing at all is pasted.
        QCOMPARE(text(), QByteArray());
        QApplication::clipboard()->setText(QStringLiteral("あい"));
        press(*view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("\x82\xa0\x82\xa2"));
    }
};

QTEST_MAIN(EncodedEditingTest)
#include "EncodedEditingTest.moc"
