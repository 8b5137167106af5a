/*
 * Opens files of known bytes in a running application window, then checks the bytes the editor
 * holds, the encoding the indicator names and what is written back to disk. open() writes the file
 * and starts the app on it; text() and indicator() read from that app, so a test has to call
 * open() first. The prompter records messages and hands out queued answers, so an answer must be
 * queued before the step that asks. cleanup() drops the app and the messages between tests, while
 * the directory stays.
 */
#include "AppTestSupport.h"
#include "document/Document.h"
#include "frame/MenuIndicators.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <utime.h>

// The encoding commands and conversions as the user meets them in the window,
// with the real nkf.
class EncodingCommandsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    // Declared after prompter_, so it is destroyed before the prompter it was started with.
    std::unique_ptr<tsk::TsumikageApp> app_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    tsk::EditorView* open(const char* name, const QByteArray& bytes) {
        writeFile(path(name), bytes);
        app_ = startActiveApp({QFile::encodeName(path(name)).toStdString()}, prompter_,
                              dir_.filePath("settings.json"));
        if (!app_)
            return nullptr;
        QTest::qWait(10);
        return &app_->frame().view();
    }

    QByteArray text() const {
        return QByteArray::fromStdString(app_->frame().view().control().GetWindowText());
    }

    // Gives the file a time after the one the editor knows.
    void touchLater(const char* name) {
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(path(name)).constData(), &info), 0);
        struct utimbuf times {
            // utime() works in whole seconds, and a write soon after opening may fall in the same
            // second; ten seconds more makes the change certain to show.
            info.st_atime, info.st_mtime + 10
        };
        QCOMPARE(::utime(QFile::encodeName(path(name)).constData(), &times), 0);
    }

    QString indicator() const {
        return tsk::MenuIndicators::of(app_->frame()).text(tsk::MenuIndicators::kEncoding);
    }

private slots:
    void cleanup() {
        // The app goes first, so a message raised while it closes is cleared too.
        app_.reset();
        prompter_.messages.clear();
    }

    // nkf takes these half-width katakana for EUC-JP; the document says
    // otherwise, and typing and saving keeps it Shift_JIS.
    void declaredShiftJisIsKeptAsItIs() {
        const QByteArray kana("% !TeX encoding = Shift_JIS\r\n\xb1\xb2\xb3\xb4\r\n");
        tsk::EditorView* view = open("kana.tex", kana);
        QVERIFY(view);
        QCOMPARE(text(), kana);
        QCOMPARE(indicator(), QStringLiteral("Shift_JIS"));
        view->control().SetSel(0, 0);
        QTest::keyClicks(view, "x");
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(readFile(path("kana.tex")), "x" + kana);
        QCOMPARE(prompter_.messages, std::vector<std::string>{});
    }

    void declarationTheBytesDoNotFitIsReported() {
        const QByteArray sjis("% !TeX encoding = UTF-8\r\n\x93\xfa\x96\x7b\r\n");
        // 0x93 is a continuation byte in UTF-8 and cannot start a character, so the declaration
        // cannot hold.
        tsk::EditorView* view = open("sjis.tex", sjis);
        QVERIFY(view);
        QCOMPARE(text(), sjis);
        QCOMPARE(indicator(), QStringLiteral("Shift_JIS"));
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QVERIFY(prompter_.messages[0].find("% !TeX encoding = UTF-8") != std::string::npos);
    }

    void utf16FileOpensAndReloadsWritable() {
        // The length is given because the text contains zero bytes. FF FE is the little-endian
        // byte order mark, followed by U+65E5, U+672C, CR and LF.
        const QByteArray utf16("\xff\xfe\xe5\x65\x2c\x67\x0d\x00\x0a\x00", 10);
        tsk::EditorView* view = open("w.tex", utf16);
        QVERIFY(view);
        QCOMPARE(text(), QByteArray("\x93\xfa\x96\x7b\r\n"));
        QVERIFY(!view->control().IsReadOnly());
        QCOMPARE(prompter_.messages, std::vector<std::string>{});

        // mid(2) leaves out the second byte order mark, so the file grows to two lines behind a
        // single mark.
        writeFile(path("w.tex"), utf16 + utf16.mid(2));
        touchLater("w.tex");
        prompter_.answers.push_back(tsk::Answer::Yes);
        app_->document().CheckExternalChange();
        QCOMPARE(text(), QByteArray("\x93\xfa\x96\x7b\r\n\x93\xfa\x96\x7b\r\n"));
        QVERIFY(!view->control().IsReadOnly());
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
    }

    void shiftJisSaveBringsTheWidenedKanaIntoTheEditorAsOneStep() {
        tsk::EditorView* view = open("k.tex", "\x93\xfa\xb1\xb2\r\nend\r\n");
        QVERIFY(view);
        // Offset 4 lies behind both half-width kana: two bytes of kanji and one for each kana.
        // Widening makes the kana two bytes each, yet the caret keeps the number 4, now between
        // them.
        view->control().SetSel(4, 4);
        QVERIFY(app_->frame().router().execute("SaveSjis"));
        QCOMPARE(readFile(path("k.tex")), QByteArray("\x93\xfa\x83\x41\x83\x43\r\nend\r\n"));
        QCOMPARE(text(), readFile(path("k.tex")));
        QCOMPARE(view->control().GetSel().start, 4);
        QVERIFY(!app_->document().IsModified());
        // A single undo has to bring back both kana.
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("\x93\xfa\xb1\xb2\r\nend\r\n"));
    }

    void reopenAsksBeforeUnsavedChangesGo() {
        tsk::EditorView* view = open("e.tex", "\xc6\xfc\xcb\xdc\n");
        QVERIFY(view);
        QTest::keyClicks(view, "x");
        QVERIFY(app_->document().IsModified());
        prompter_.answers.push_back(tsk::Answer::Cancel);
        QVERIFY(app_->frame().router().execute("ReopenEuc"));
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QVERIFY(text().startsWith("x"));
    }
};

QTEST_MAIN(EncodingCommandsTest)
#include "EncodingCommandsTest.moc"
