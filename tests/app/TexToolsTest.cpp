/*
 * Drives the whole application through its keys and menu commands to check encoding conversion,
 * TeX comment commands, master file registration and the web search. A test calls open() first: it
 * writes the document and new settings, starts the application and keeps it in app_, which text(),
 * indicator() and run() dereference. Answers to dialogs are queued in prompter_ before the command
 * that asks for them, and its recorded messages are compared afterwards. The temporary directory
 * is shared by the tests, while cleanup() ends the application after each one.
 */
#include "AppTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "frame/MenuIndicators.h"
#include "settings/SettingsStore.h"
#include "tex/EncodingTags.h"
#include "view/EditorView.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "日本語" in Shift-JIS and in UTF-8.
const QByteArray kSjis("\x93\xfa\x96\x7b\x8c\xea");
// Three bytes for each character against two in kSjis, so a comparison with the wrong constant
// also differs in length.
const QByteArray kUtf8("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e");

} // namespace

class TexToolsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    // Declared after dir_ and prompter_, so it is destroyed before the prompter and the files it
    // was started with.
    std::unique_ptr<tsk::TsumikageApp> app_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    std::string stdPath(const char* name) const {
        return QFile::encodeName(path(name)).toStdString();
    }

    // The returned view belongs to the application in app_, so a pointer from an earlier call must
    // not be used after the next one. Calling it again within a test amounts to a restart with new
    // settings.
    tsk::EditorView* open(const char* name, const QByteArray& bytes, int english = 0) {
        writeFile(path(name), bytes);
        // Drops what an earlier open() left, such as the language or a registered master file.
        QFile::remove(path("settings.json"));
        {
            // The block ends this store's life before the application is started on the same file.
            tsk::SettingsStore settings(stdPath("settings.json"));
            settings.WriteProfileInt("Settings", "English", english);
            // UTF-8 files are converted into Shift_JIS here.
            settings.WriteProfileInt("Settings", "Utf8Native", 0);
        }
        app_ = startActiveApp({stdPath(name)}, prompter_, path("settings.json"));
        if (!app_)
            return nullptr;
        QTest::qWait(10);
        return &app_->frame().view();
    }

    QByteArray text() const {
        return QByteArray::fromStdString(app_->frame().view().control().GetWindowText());
    }
    QString indicator(int slot) const { return tsk::MenuIndicators::of(app_->frame()).text(slot); }
    // QVERIFY2 leaves just this helper when the action is missing; the calling test goes on to its
    // next check. The command goes through the router instead of the QAction, whose lookup merely
    // proves that the key exists.
    void run(const char* key) {
        QAction* action = app_->frame().action(key);
        QVERIFY2(action, key);
        app_->frame().router().execute(key);
    }

private slots:
    void cleanup() { app_.reset(); }

    void utf8FileIsConvertedShownAndSavedBackAsUtf8() {
        tsk::EditorView* view = open("u.tex", kUtf8 + "\n");
        QVERIFY(view);
        // The control holds Shift-JIS with CR LF although the file has UTF-8 with a lone LF.
        QCOMPARE(text(), kSjis + "\r\n");
        QCOMPARE(indicator(tsk::MenuIndicators::kEncoding), QStringLiteral("UTF-8"));
        // The conversion on loading must not count as an edit.
        QVERIFY(!app_->document().IsModified());
        view->typeBytes("x");
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
        // The caret starts at offset 0, so "x" comes first. Saving reverses both conversions:
        // UTF-8 again, and LF without CR.
        QCOMPARE(readFile(path("u.tex")), "x" + kUtf8 + "\n");
        QVERIFY(prompter_.messages.empty());
    }

    void encodingSaveAndItsIndicator() {
        QVERIFY(open("s.tex", kSjis + "\r\n"));
        QCOMPARE(indicator(tsk::MenuIndicators::kEncoding), QStringLiteral("Shift_JIS"));
        QVERIFY(app_->frame().router().state("SaveEuc").enabled);
        run("SaveEuc");
        // The characters keep two bytes each but change codes, 93 FA becoming C6 FC for the first,
        // and CR LF is written as LF.
        QCOMPARE(readFile(path("s.tex")), QByteArray("\xc6\xfc\xcb\xdc\xb8\xec\n"));
        QCOMPARE(indicator(tsk::MenuIndicators::kEncoding), QStringLiteral("EUC-JP"));
        QCOMPARE(tsk::EncodingTags::process().current, std::string("EUC-JP"));
    }

    void encodingMenusAreJapaneseOnly() {
        QVERIFY(open("a.tex", "a"));
        QStringList titles;
        for (QAction* entry : app_->frame().menuBar()->actions()[0]->menu()->actions()) {
            // Plain entries have no submenu, and the encoding choices are looked for among submenu
            // titles.
            if (entry->menu())
                titles << entry->text();
        }
        QVERIFY(titles.contains(QStringLiteral("文字コードを指定して開き直す")));
        QVERIFY(titles.contains(QStringLiteral("文字コードを指定して別名保存")));
        QVERIFY(open("b.tex", "b", 1));
        for (QAction* entry : app_->frame().menuBar()->actions()[0]->menu()->actions())
            QVERIFY(!entry->menu() || !entry->text().contains(QStringLiteral("文字コード")));
    }

    // The selection runs from offset 0 to 8, the start of "ef" (two lines of four bytes each). A
    // line touched just at its first column still gets its "%%". One Ctrl+Z must take back all
    // three prefixes together.
    void commentAndUndoInOneStep() {
        tsk::EditorView* view = open("c.tex", "ab\r\ncd\r\nef");
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::qWait(10);
        run("CommentSelection");
        QCOMPARE(text(), QByteArray("%%ab\r\n%%cd\r\n%%ef"));
        QTest::qWait(10);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("ab\r\ncd\r\nef"));
    }

    // A line goes when "%" is its very first character, so " %c" stays because of its leading
    // space. "%d" has no line end of its own; the CR LF before it goes with it, leaving "b\r\n
    // %c".
    void removeCommentLinesIsOneUndoStep() {
        tsk::EditorView* view = open("r.tex", "%a\r\nb\r\n %c\r\n%d");
        QVERIFY(view);
        prompter_.answers = {tsk::Answer::Ok};
        run("RemoveCommentLines");
        QCOMPARE(prompter_.messages,
                 std::vector<std::string>{"コメント行（% で始まる行）を全て削除します。"});
        QCOMPARE(text(), QByteArray("b\r\n %c"));
        QVERIFY(app_->document().IsModified());
        QTest::qWait(10);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), QByteArray("%a\r\nb\r\n %c\r\n%d"));
    }

    void registerAndReleaseAnotherFile() {
        writeFile(path("main.tex"), "main");
        QVERIFY(open("chapter.tex", "chapter"));
        QVERIFY(!app_->frame().router().state("ReleaseTeXFile").enabled);
        // Queued in advance as the answer to the file dialog that RegisterTeXFile opens.
        prompter_.fileChoices = {stdPath("main.tex")};
        run("RegisterTeXFile");
        QCOMPARE(indicator(tsk::MenuIndicators::kMasterFile), QStringLiteral("main.tex"));
        QVERIFY(app_->frame().router().state("ReleaseTeXFile").enabled);

        // open() deletes the settings, so the registration made above is gone and the indicator is
        // empty.
        QVERIFY(open("chapter.tex", "chapter"));
        QCOMPARE(indicator(tsk::MenuIndicators::kMasterFile), QString());
        // The entry is keyed by the chapter's full path and holds the master's. Writing it through
        // the running application's store and then opening the document shows that the master is
        // looked up on opening.
        app_->settings().WriteProfileString("TeXFile", stdPath("chapter.tex"), stdPath("main.tex"));
        QVERIFY(app_->frame().openDocumentFile(stdPath("chapter.tex")));
        QCOMPARE(indicator(tsk::MenuIndicators::kMasterFile), QStringLiteral("main.tex"));
        run("ReleaseTeXFile");
        QCOMPARE(indicator(tsk::MenuIndicators::kMasterFile), QString());
        // Getting the default "none" back shows that the entry no longer supplies the master's
        // path.
        QCOMPARE(app_->settings().GetProfileString("TeXFile", stdPath("chapter.tex"), "none"),
                 std::string("none"));
    }

    // The script writes its argument count and then each argument on its own line. The leading "1"
    // therefore proves that the address arrived as one argument, despite the quotes, "&" and "#"
    // in the selection.
    void ctrlGSearchesTheSelection() {
        writeFile(path("opener.sh"),
                  "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"${0%/*}/argv\"\n");
        QFile::setPermissions(path("opener.sh"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TSUMIKAGE_OPEN", QFile::encodeName(path("opener.sh")));
        tsk::EditorView* view = open("w.tex", "a \"b\"&#\r\n" + kSjis);
        QVERIFY(view);
        // Nothing is selected yet, and the command needs a selection.
        QVERIFY(!app_->frame().router().state("SearchWeb").enabled);
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::qWait(10);
        QTest::keyClick(view, Qt::Key_G, Qt::ControlModifier);
        // The script runs as a separate process, so the comparison is retried until its file
        // appears. CR LF becomes %0D%0A, and the Shift-JIS characters are sent as percent-encoded
        // UTF-8.
        QTRY_COMPARE(readFile(path("argv")),
                     QByteArray("1\nhttps://www.google.com/search?q=a%20%22b%22%26%23%0D%0A"
                                "%E6%97%A5%E6%9C%AC%E8%AA%9E\n"));
        qunsetenv("TSUMIKAGE_OPEN");
    }
};

QTEST_MAIN(TexToolsTest)
#include "TexToolsTest.moc"
