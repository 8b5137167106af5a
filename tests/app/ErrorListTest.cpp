// The error list after a real platex compile, Next and Previous Error, and
// the document outline.
#include "AppTestSupport.h"
#include "TexTestFiles.h"
#include "document/Document.h"
#include "errors/ErrorListController.h"
#include "errors/ErrorListPane.h"
#include "outline/OutlineController.h"
#include "outline/OutlinePane.h"
#include "panes/PaneSplitter.h"
#include "settings/SettingsStore.h"
#include "tex/ConsolePane.h"

#include <QAction>
#include <QDockWidget>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

namespace {

int caretLine(tsk::EditorView& view) {
    const std::string& text = view.control().Text();
    int offset = view.control().ActiveOffset();
    return 1 + int(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Answers TeX's error prompt with Return, as often as it stops there.
class PromptAnswerer : public QObject {
public:
    // The console is held by reference and must outlive this object. The connection has this
    // object as its context, so it ends when the answerer goes out of scope.
    explicit PromptAnswerer(tsk::ConsolePane& console) {
        connect(&timer_, &QTimer::timeout, this, [&console] {
            // An enabled input line alone only says that input is possible; the output must also
            // end in "? ", which is how TeX's error prompt ends.
            if (console.inputLine()->isEnabled() &&
                console.outputText().endsWith(QLatin1String("? ")))
                QTest::keyClick(console.inputLine(), Qt::Key_Return);
        });
        // Polls every 20 ms while the event loop runs, which the QTRY macros in the tests take
        // care of.
        timer_.start(20);
    }

private:
    QTimer timer_;
};

const char* const kMaster = "\\documentclass{jarticle}\n"
                            "\\begin{document}\n"
                            "\\section{はじめに}\n"
                            "本文。\n"
                            "\\input{chap}\n"
                            "See \\ref{nowhere}.\n"
                            "\\end{document}\n";

const char* const kChapter = "\\section{第二節}\n"
                             "二行目\n"
                             "三行目\n"
                             "四行目\n"
                             "五行目\n"
                             "六行目\n"
                             "七行目に誤り \\badcommand (括弧\n"
                             "八行目\n";

} // namespace

// Each test that runs starts its own app on files in the shared directory and looks up the
// controllers and panes as children of the main frame. Compiling runs outside the test, so its
// results are awaited with QTRY macros, while effects that must be there at once use plain checks.
class ErrorListTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    // Named after the running test function, so settings saved by one test do not reach another.
    // It has to be called from within a test.
    QString settingsFile() const {
        return path(QString::fromLatin1(QTest::currentTestFunction()) + ".json");
    }
    std::unique_ptr<tsk::TsumikageApp> start(const QString& file) {
        return startActiveApp({QFile::encodeName(file).toStdString()}, prompter_, settingsFile());
    }
    static std::string pathOf(const QString& file) { return QFile::encodeName(file).toStdString(); }

private slots:
    // A failure here makes Qt Test skip the tests, which could not write their files without the
    // directory.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void compileFillsTheListAndNextErrorOpensTheInputFile() {
        if (texLiveMissing())
            QSKIP("TeX Live is not installed");
        QDir(dir_.path()).mkdir(QStringLiteral("err"));
        QString master = path(QStringLiteral("err/main.tex"));
        QString chapter = path(QStringLiteral("err/chap.tex"));
        writeFile(master, shiftJis(kMaster));
        writeFile(chapter, shiftJis(kChapter));
        auto app = start(master);
        QVERIFY(app);
        tsk::MainFrame& frame = app->frame();
        auto* list = frame.findChild<tsk::ErrorListController*>();
        QVERIFY(list);
        QVERIFY(!list->shown());

        // Has to be in place before the compile starts: TeX stops at the undefined command and
        // waits for input, and without the Return the run would not end.
        PromptAnswerer answerer(*frame.findChild<tsk::ConsolePane*>());
        frame.action("TexCompile")->trigger();

        // The list fills once the log is read, errors first, and shows itself.
        QTRY_VERIFY(!list->entries().empty());
        QTRY_VERIFY(list->shown());
        const tsk::LogEntry& first = list->entries().front();
        QCOMPARE(first.kind, tsk::LogEntryKind::Error);
        QCOMPARE(first.file, pathOf(chapter));
        QCOMPARE(first.line, 7);
        QCOMPARE(first.message, std::string("Undefined control sequence."));
        // Only the error's place at the front is fixed. The reference entry is searched for by
        // kind, file and line, since other warnings may stand before it.
        bool reference = std::any_of(list->entries().begin(), list->entries().end(),
                                     [&](const tsk::LogEntry& entry) {
                                         return entry.kind == tsk::LogEntryKind::Reference &&
                                                entry.file == pathOf(master) && entry.line == 6;
                                     });
        QVERIFY(reference);
        // Row n of the pane shows entry n of the list; the steps below use an entry's index to
        // find its row.
        QCOMPARE(list->pane().topLevelItemCount(), int(list->entries().size()));
        QCOMPARE(list->pane().topLevelItem(0)->text(0), QStringLiteral("エラー"));
        // The file column shows the bare name, though the entry holds the full path.
        QCOMPARE(list->pane().topLevelItem(0)->text(1), QStringLiteral("chap.tex"));
        QCOMPARE(list->pane().topLevelItem(0)->text(2), QStringLiteral("7"));
        QCOMPARE(list->dock().windowTitle(),
                 QStringLiteral("エラーと警告 (%1)").arg(list->entries().size()));

        // F8: Next Error opens the \input file at line 7 and tells the message.
        QTest::keyClick(&frame.view(), Qt::Key_F8);
        QTRY_COMPARE(app->document().GetPathName(), pathOf(chapter));
        QCOMPARE(caretLine(frame.view()), 7);
        QVERIFY(frame.statusBar()->currentMessage().contains(
            QStringLiteral("Undefined control sequence.")));
        // The master's list stays while its \input file is open.
        QCOMPARE(list->entries().front().file, pathOf(chapter));

        // Shift+F8 from the first entry wraps to the last one.
        QTest::keyClick(&frame.view(), Qt::Key_F8, Qt::ShiftModifier);
        const tsk::LogEntry& last = list->entries().back();
        QVERIFY(frame.statusBar()->currentMessage().contains(QString::fromStdString(last.message)));
        QCOMPARE(list->pane().currentItem(),
                 list->pane().topLevelItem(int(list->entries().size()) - 1));

        // Enter on the reference row puts the caret on its line in the master.
        int row = 0;
        // This ends within the list because the reference entry was verified above.
        while (list->entries()[std::size_t(row)].kind != tsk::LogEntryKind::Reference)
            ++row;
        list->pane().setCurrentItem(list->pane().topLevelItem(row));
        list->pane().setFocus();
        QTest::keyClick(&list->pane(), Qt::Key_Return);
        QTRY_COMPARE(app->document().GetPathName(), pathOf(master));
        QCOMPARE(caretLine(frame.view()), 6);
    }

    // The UTF-8 twin: the first line chooses uplatex, which reads the document
    // as UTF-8 with characters Shift_JIS lacks; its UTF-8 log reaches the
    // console, the log pane and the list as it is, and the jump lands on the
    // error's line.
    void utf8CompileListsTheErrorAndJumpsToItsLine() {
        // uplatex is looked for on its own, since a TeX installation may come without it.
        if (texLiveMissing() || QStandardPaths::findExecutable(QStringLiteral("uplatex")).isEmpty())
            QSKIP("TeX Live (uplatex) is not installed");
        const std::string lines[] = {"% uplatex.exe",       "\\documentclass{ujarticle}",
                                     "\\begin{document}",   "% 😀 のコメント",
                                     "𠮷野家の髙橋さん①。", "髙橋 \\undefinedmacro ①",
                                     "\\end{document}"};
        std::string lf, crlf;
        for (const std::string& line : lines) {
            lf += line + "\n";
            crlf += line + "\r\n";
        }
        QDir(dir_.path()).mkdir(QStringLiteral("資料"));
        QString file = path(QStringLiteral("資料/論文.tex"));
        // The app starts on plain ASCII, which reads the same in either encoding; the real text
        // and its encoding are put in below.
        writeFile(file, "\\documentclass{ujarticle}\n");
        // An older log is there before the log pane opens, and the compile must bring the new log
        // into that same pane.
        writeFile(path(QStringLiteral("資料/論文.log")), "This is e-upTeX\n");
        auto app = start(file);
        QVERIFY(app);
        tsk::MainFrame& frame = app->frame();
        // The document as a UTF-8 file opens: its own bytes, CR LF inside.
        writeFile(file, QByteArray::fromStdString(lf));
        // The encoding is set before the UTF-8 bytes go in, and the modified flag is cleared last,
        // after both changes.
        app->document().SetTextEncoding(tsk::TextEncoding::Utf8());
        frame.view().setDocumentText(crlf);
        app->document().SetModifiedFlag(false);
        QTest::keyClick(&frame.view(), Qt::Key_K, Qt::ControlModifier);
        tsk::EditorView* log = tsk::PaneSplitter::of(frame)->logPane();
        QVERIFY(log);

        auto* console = frame.findChild<tsk::ConsolePane*>();
        PromptAnswerer answerer(*console);
        frame.action("TexCompile")->trigger();
        auto* list = frame.findChild<tsk::ErrorListController*>();
        QTRY_VERIFY(!list->entries().empty());
        const tsk::LogEntry& first = list->entries().front();
        QCOMPARE(first.file, pathOf(file));
        QCOMPARE(first.line, 6);
        QCOMPARE(first.message, std::string("Undefined control sequence."));
        QVERIFY(console->outputText().contains(QStringLiteral("l.6 髙橋 \\undefinedmacro")));
        QTRY_VERIFY(log->control().Text().find("l.6 髙橋 \\undefinedmacro") != std::string::npos);
        QVERIFY(log->control().encoding().isUtf8());

        frame.view().setFocus();
        QTest::keyClick(&frame.view(), Qt::Key_F8);
        tsk::TextControl& control = frame.view().control();
        QCOMPARE(caretLine(frame.view()), 6);
        QCOMPARE(std::size_t(control.ActiveOffset()), crlf.find("髙橋 \\undefinedmacro"));
        // The jump must leave the text as it was, CR LF included.
        QCOMPARE(control.Text(), crlf);
    }

    // Nothing has been compiled here, so the list is empty: F8 only writes to the status bar and
    // the document stays open.
    void nextErrorWithoutMessagesSaysSo() {
        QString file = path(QStringLiteral("clean.tex"));
        writeFile(file, shiftJis("\\documentclass{jarticle}\n"));
        auto app = start(file);
        QVERIFY(app);
        QTest::keyClick(&app->frame().view(), Qt::Key_F8);
        QCOMPARE(app->frame().statusBar()->currentMessage(),
                 QStringLiteral("エラーも警告もありません。"));
        QCOMPARE(app->document().GetPathName(), pathOf(file));
    }

    void outlineListsChaptersFollowsTheCaretAndJumps() {
        QDir(dir_.path()).mkdir(QStringLiteral("book"));
        QString master = path(QStringLiteral("book/book.tex"));
        writeFile(path(QStringLiteral("book/ch3.tex")),
                  shiftJis("\\chapter{第三章}\n\\section{まとめ}\n"));
        writeFile(master, shiftJis("\\documentclass{jbook}\n"
                                   "\\begin{document}\n"
                                   "\\chapter{第一章}\\label{ch:one}\n"
                                   "\\section{背景}\n"
                                   "\\begin{figure}\\caption{構成図}\\end{figure}\n"
                                   "\\chapter{第二章}\n"
                                   "\\subsection*{細目}\n"
                                   "\\input{ch3}\n"
                                   "\\end{document}\n"));
        auto app = start(master);
        QVERIFY(app);
        tsk::MainFrame& frame = app->frame();
        auto* outline = frame.findChild<tsk::OutlineController*>();
        QVERIFY(outline);
        QVERIFY(!outline->shown());
        QTest::keyClick(&frame.view(), Qt::Key_7, Qt::ControlModifier);
        QVERIFY(outline->shown());
        // A second store reads the file while the app still runs, so the setting must be saved
        // when the pane is shown and not only at exit.
        tsk::SettingsStore store(pathOf(settingsFile()));
        QCOMPARE(store.GetProfileInt("Settings", "Outline", 0), 1);

        tsk::OutlinePane& pane = outline->pane();
        // Two chapters from the master and one from the \input file, all on the same level.
        QCOMPARE(pane.topLevelItemCount(), 3);
        QCOMPARE(pane.topLevelItem(0)->text(0), QStringLiteral("第一章"));
        QCOMPARE(pane.topLevelItem(0)->childCount(), 2); // the label and the section
        // child(1) is the section, after the label; the figure hangs below the section and shows
        // its caption behind a prefix.
        QCOMPARE(pane.topLevelItem(0)->child(1)->child(0)->text(0), QStringLiteral("図: 構成図"));
        QCOMPARE(pane.topLevelItem(2)->text(0), QStringLiteral("第三章"));
        QCOMPARE(pane.topLevelItem(2)->child(0)->text(0), QStringLiteral("まとめ"));

        // A click on the second chapter puts the caret on its line.
        QTreeWidgetItem* second = pane.topLevelItem(1);
        // visualItemRect() gives no usable rectangle for an item out of sight, so the item is
        // scrolled into view before the click.
        pane.scrollToItem(second);
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, {},
                          pane.visualItemRect(second).center());
        QCOMPARE(caretLine(frame.view()), 6);
        // The entry the caret is in turns bold, possibly after a delay, hence the wait.
        QTRY_VERIFY(second->font(0).bold());
        QCOMPARE(pane.currentItem(), second);

        // Typing a section brings it into the outline after a pause.
        tsk::EditorView& view = frame.view();
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_Down);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("\\section{New}"));
        QApplication::sendEvent(&view, &commit);
        QTest::keyClick(&view, Qt::Key_Return);
        // Checked without waiting: right after typing, the tree must still be the old one, with
        // the subsection directly below the chapter.
        QCOMPARE(pane.topLevelItem(1)->child(0)->text(0), QStringLiteral("細目"));
        QTRY_COMPARE(pane.topLevelItem(1)->child(0)->text(0), QStringLiteral("New"));
        // The new section has taken the subsection as its child. Items are fetched from the pane
        // again, because pointers taken before the rebuild may no longer be valid.
        QCOMPARE(pane.topLevelItem(1)->child(0)->child(0)->text(0), QStringLiteral("細目"));
        QTRY_COMPARE(pane.currentItem(), pane.topLevelItem(1)->child(0)->child(0));

        // A click on the \input file's chapter opens that file.
        QTreeWidgetItem* third = pane.topLevelItem(2);
        // The typed section is unsaved; with the flag cleared, opening the other file has no
        // changes to ask about.
        app->document().SetModifiedFlag(false);
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, pane.visualItemRect(third).center());
        QTRY_COMPARE(app->document().GetPathName(), pathOf(path(QStringLiteral("book/ch3.tex"))));
    }
};

QTEST_MAIN(ErrorListTest)
#include "ErrorListTest.moc"
