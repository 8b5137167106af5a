// The TeX commands in the running window, with TeX Live's platex and dvipdfmx.
#include "AppTestSupport.h"
#include "CommandRouter.h"
#include "RecordingPrompter.h"
#include "TexTestFiles.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "settings/SettingsStore.h"
#include "tex/ConsolePane.h"
#include "tex/PdfPaperDialog.h"
#include "view/EditorView.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// The "-" sends the text to standard output instead of a file beside the PDF. If the tool fails or
// the PDF is missing, the result is empty and the caller's search for text fails.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Calls `act` once, from the event loop, as soon as `ready` holds: the way a
// user answers a dialog or the console while a command waits in its own loop.
class WhenReady : public QObject {
public:
    // Polls every 20 ms. Create it before triggering the command, because the trigger returns only
    // when the command is over, and the timer runs from the loops inside it.
    WhenReady(std::function<bool()> ready, std::function<void()> act)
        : ready_(std::move(ready)), act_(std::move(act)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!ready_())
                return;
            // Stopped first, since the action may close a dialog or open a question of its own;
            // the timer must not fire again in between.
            timer_.stop();
            done = true;
            act_();
        });
        timer_.start(20);
    }
    bool done = false;

private:
    std::function<bool()> ready_;
    std::function<void()> act_;
    QTimer timer_;
};

// The commands whose enabled state follows the document's extension. ChangeTeXCompiler is not
// among them and is checked separately as enabled for every name.
const char* const kTexKeys[] = {"TexPdfShow", "TexPdf",       "ShowPdf",         "TexCompile",
                                "ShowDvi",    "PdfPaperSize", "MakeIndexOptions"};

// The error comes after a page is out: a stopped first run leaves a new DVI.
constexpr const char* kLateErrorDocument = "\\documentclass{jarticle}\n"
                                           "\\begin{document}\n"
                                           "日本語\\clearpage\n"
                                           "誤り\\undefinedcommand\n"
                                           "\\end{document}\n";

// Here the error comes before any page is out, in contrast to the document above, so a stopped run
// has no finished page to turn into a PDF.
constexpr const char* kErrorDocument = "\\documentclass{jarticle}\n"
                                       "\\begin{document}\n"
                                       "誤り\\undefinedcommand\n"
                                       "\\end{document}\n";

} // namespace

class TexPipelineTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Only constructs the application. Tests that look at settings, menus or shortcuts need no
    // more; those that need a shown window use startActive().
    std::unique_ptr<tsk::TsumikageApp> start(const QString& file) {
        // Replaces the whole prompter, including answers set earlier, so a test must set its
        // answers after this call.
        prompter_ = RecordingPrompter();
        // One settings file per test function: a choice saved by one test does not reach another,
        // while the data rows of a single function, and a second start within it, share the file.
        QString settings = path(QString::fromLatin1(QTest::currentTestFunction()) + ".json");
        qputenv("TSUMIKAGE_SETTINGS", QFile::encodeName(settings));
        std::vector<std::string> arguments{QFile::encodeName(file).toStdString()};
        return std::make_unique<tsk::TsumikageApp>(arguments, &prompter_);
    }

    std::unique_ptr<tsk::TsumikageApp> startActive(const QString& file) {
        auto app = start(file);
        if (!app->InitInstance())
            return nullptr;
        app->frame().activateWindow();
        // Shortcuts and focus work only in an active window, so the tests that press keys cannot
        // go on without it. Callers see a failure as a null pointer.
        if (!QTest::qWaitForWindowActive(&app->frame()))
            return nullptr;
        app->frame().view().setFocus();
        return app;
    }

    // The paper-size dialog stays away, for the test that starts next.
    void skipPaperDialog() {
        // Has to build the same name as start() does, and be called before it, so that the
        // application finds the value when it loads its settings.
        QString settings = path(QString::fromLatin1(QTest::currentTestFunction()) + ".json");
        tsk::SettingsStore store(QFile::encodeName(settings).toStdString());
        store.WriteProfileInt("Settings", "PdfNeShow", 1);
    }

    // Dereferences the pane without a check, so it may be called only while the application and
    // its frame exist.
    static tsk::ConsolePane& console(tsk::TsumikageApp& app) {
        return *app.frame().findChild<tsk::ConsolePane*>();
    }

    // True once TeX waits at its error prompt.
    static std::function<bool()> atTexPrompt(tsk::TsumikageApp& app) {
        // Holds the application by reference and must not outlive it. Both conditions are needed:
        // the input line is enabled only during a run, and the trailing "? " shows that TeX is
        // waiting and not still printing.
        return [&app] {
            tsk::ConsolePane& pane = console(app);
            return pane.inputLine()->isEnabled() && pane.outputText().endsWith(QLatin1String("? "));
        };
    }

    // Sends finished text the way an input method does, since simulated key presses cannot produce
    // Japanese characters.
    static void commitJapanese(QWidget* view, const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(view, &commit);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // From here on, showing a PDF leaves its path in opened.txt in this directory, where the
        // tests read it back, instead of starting a viewer.
        useRecordingOpener(dir_.path());
    }

    void makesAndShowsThePdfOfTheEditedDocument() {
        if (texLiveMissing())
            QSKIP("TeX Live (platex, dvipdfmx) or pdftotext is not installed");
        // The document lies in a subfolder, so the checks below also show that the PDF is made
        // next to it and not in the current directory.
        QDir(dir_.path()).mkdir(QStringLiteral("paper"));
        QString tex = path(QStringLiteral("paper/report.tex"));
        writeFile(tex, shiftJis("\\documentclass{jarticle}\n"
                                "\\begin{document}\n"
                                "\\section{はじめに}\n"
                                "積影は日本語の文書を組みます。\n"
                                "\\end{document}\n"));
        auto app = startActive(tex);
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        // Ctrl+End reaches the empty line after \end{document}, and Up moves to the start of that
        // command. The new sentence therefore goes inside the document body and is typeset.
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Up);
        commitJapanese(&view, QStringLiteral("追記の文です。"));
        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(app->document().IsModified());

        // Set after startActive(), which cleared the prompter. Yes answers the question whether to
        // save the edited document before TeX reads it.
        prompter_.answers = {tsk::Answer::Yes};
        QString paperCaption;
        // The paper dialog runs its own loop inside the shortcut below, so the click on OK has to
        // be arranged before the key is pressed.
        WhenReady paper(
            [] { return qobject_cast<tsk::PdfPaperDialog*>(QApplication::activeModalWidget()); },
            [&paperCaption] {
                auto* dialog =
                    qobject_cast<tsk::PdfPaperDialog*>(QApplication::activeModalWidget());
                paperCaption = dialog->windowTitle();
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
        // Returns only when saving, the dialog, both programs and the request to show the PDF are
        // done, so most results can be checked without waiting.
        QTest::keyClick(&view, Qt::Key_D, Qt::ControlModifier);

        QVERIFY(paper.done);
        QCOMPARE(paperCaption, QStringLiteral("PDF 作成の用紙サイズ"));
        QCOMPARE(prompter_.messages.size(), std::size_t(1)); // the save question only
        QVERIFY(!app->document().IsModified());
        // The file has to be in Shift-JIS and hold the added line directly before \end{document},
        // which proves that the edit was saved ahead of the TeX run.
        QVERIFY(readFile(tex).contains(shiftJis("追記の文です。\n\\end{document}")));
        QString pdf = path(QStringLiteral("paper/report.pdf"));
        QVERIFY(QFile::exists(pdf));
        // pdftotext may break lines and set blanks where the layout does, so both are removed
        // before whole sentences are searched for.
        QString text = pdfText(pdf).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
        QVERIFY2(text.contains(QStringLiteral("積影は日本語の文書を組みます。")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("追記の文です。")));
        QVERIFY(text.contains(QStringLiteral("はじめに")));
        // Polled, because the opener is a program of its own and may write its file after the
        // command has returned.
        QTRY_COMPARE(QString::fromUtf8(readFile(path(QStringLiteral("opened.txt")))), pdf);
        // The save took the file's new time as ours: no question to reopen it.
        app->frame().checkExternalChange();
        QCOMPARE(prompter_.messages.size(), std::size_t(1));

        QString shown = console(*app).outputText();
        QVERIFY2(shown.contains(QLatin1String("platex report")), qPrintable(shown));
        QVERIFY(shown.contains(QLatin1String("pLaTeX")));
        QVERIFY(shown.contains(QLatin1String("dvipdfmx report")));
        QVERIFY(shown.contains(QLatin1String("report.pdf")));
    }

    void texCommandsOnlyForTexExtensions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        // The rule is narrower than ignoring case: all lower and all upper case count as TeX, but
        // the mixed "Tex" does not.
        QTest::newRow("tex") << "a.tex" << true;
        QTest::newRow("TEX") << "b.TEX" << true;
        QTest::newRow("Tex") << "c.Tex" << false;
        QTest::newRow("txt") << "d.txt" << false;
    }

    void texCommandsOnlyForTexExtensions() {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        writeFile(path(name), "\\relax\r\n");
        auto app = startActive(path(name));
        QVERIFY(app);
        for (const char* key : kTexKeys)
            QVERIFY2(app->frame().router().state(key).enabled == enabled, key);
        QVERIFY(app->frame().router().state("ChangeTeXCompiler").enabled);
        // For a TeX document the shortcuts below would start a real run, so only the names that
        // must be refused go on to press them.
        if (enabled)
            return;
        QTest::keyClick(&app->frame().view(), Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(&app->frame().view(), Qt::Key_T, Qt::ControlModifier);
        // An ignored shortcut must leave no trace: neither console output nor a question.
        QVERIFY(console(*app).outputText().isEmpty());
        QVERIFY(prompter_.messages.empty());
    }

    void errorPromptAnsweredWithXThroughTheConsole() {
        if (texLiveMissing())
            QSKIP("TeX Live (platex, dvipdfmx) or pdftotext is not installed");
        QString tex = path(QStringLiteral("broken.tex"));
        writeFile(tex, shiftJis(kErrorDocument));
        auto app = startActive(tex);
        QVERIFY(app);
        tsk::MainFrame& frame = app->frame();
        bool menusOff = false, viewOff = false, texOff = false;
        // The states are stored and checked after the run, because a failing QVERIFY inside the
        // callback would return only from the callback and leave TeX waiting for an answer.
        WhenReady answer(atTexPrompt(*app), [&] {
            menusOff = !frame.menuBar()->isEnabled();
            viewOff = !frame.view().isEnabled();
            texOff = !frame.router().state("TexPdfShow").enabled;
            // A shortcut of another command must not act meanwhile.
            QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
            QLineEdit* input = console(*app).inputLine();
            QTest::keyClicks(input, QStringLiteral("x"));
            QTest::keyClick(input, Qt::Key_Return);
        });
        // Comes back only after TeX has ended, which takes the answer typed by the callback above.
        frame.action("TexPdf")->trigger();

        QVERIFY(answer.done);
        QVERIFY(menusOff && viewOff && texOff);
        // Ctrl+N was pressed during the run. The unchanged path shows that no new document
        // replaced this one.
        QCOMPARE(QString::fromStdString(app->document().GetPathName()), tex);
        QVERIFY(prompter_.messages.empty());
        QVERIFY(!QFile::exists(path(QStringLiteral("broken.pdf"))));
        // TeX records the answer after its prompt in the log, so this proves that the typed x
        // reached the program and was not merely shown in the pane.
        QVERIFY(readFile(path(QStringLiteral("broken.log"))).contains("\n? x"));
        QString shown = console(*app).outputText();
        QVERIFY2(shown.contains(QLatin1String("Undefined control sequence")), qPrintable(shown));
        // The source is Shift-JIS, so finding this word in the pane also checks that the program's
        // output is decoded.
        QVERIFY(shown.contains(QStringLiteral("誤り")));
        QVERIFY(frame.menuBar()->isEnabled());
        QVERIFY(frame.view().isEnabled());
        QVERIFY(!console(*app).inputLine()->isEnabled());
    }

    // Stop ends the whole command, like x at TeX's prompt: no further
    // program, no message, no PDF shown.
    void stopEndsTheWholeCommand() {
        if (texLiveMissing())
            QSKIP("TeX Live (platex, dvipdfmx) or pdftotext is not installed");
        QString tex = path(QStringLiteral("late.tex"));
        // With a page already out, a DVI can exist when TeX is stopped. That makes this the harder
        // case: the command must still not go on to dvipdfmx.
        writeFile(tex, shiftJis(kLateErrorDocument));
        // Must come before startActive(). Otherwise the paper dialog would open and wait, with
        // nothing arranged to answer it.
        skipPaperDialog();
        auto app = startActive(tex);
        QVERIFY(app);
        WhenReady stop(atTexPrompt(*app), [&] { console(*app).stopButton()->click(); });
        app->frame().action("TexPdfShow")->trigger();

        QVERIFY(stop.done);
        QVERIFY(prompter_.messages.empty());
        QString shown = console(*app).outputText();
        QVERIFY2(!shown.contains(QLatin1String("dvipdfmx")), qPrintable(shown));
        QVERIFY(!QFile::exists(path(QStringLiteral("late.pdf"))));
        // Other tests use the same opened.txt, so its mere existence says nothing; only an entry
        // naming this document would be a failure.
        QVERIFY(!QFile::exists(path(QStringLiteral("opened.txt"))) ||
                !readFile(path(QStringLiteral("opened.txt"))).contains("late"));
        // Stopping must give the window back just as a normal end does, so that the command can be
        // started again.
        QVERIFY(app->frame().menuBar()->isEnabled());
        QVERIFY(app->frame().router().state("TexPdfShow").enabled);
    }

    void closingWhileAProgramRunsAsksToStopIt() {
        if (texLiveMissing())
            QSKIP("TeX Live (platex, dvipdfmx) or pdftotext is not installed");
        QString tex = path(QStringLiteral("closing.tex"));
        writeFile(tex, shiftJis(kLateErrorDocument));
        skipPaperDialog();
        auto app = startActive(tex);
        QVERIFY(app);
        tsk::MainFrame& frame = app->frame();
        bool stillRunning = false;
        WhenReady closeTwice(atTexPrompt(*app), [&] {
            // Used up in order: the first close is refused with No, the second confirmed with Yes.
            prompter_.answers = {tsk::Answer::No, tsk::Answer::Yes};
            frame.close();
            // After No the window must still be there and TeX must still be waiting at its prompt.
            stillRunning = console(*app).inputLine()->isEnabled() && frame.isVisible();
            frame.close();
        });
        frame.action("TexPdfShow")->trigger();

        QVERIFY(closeTwice.done);
        QVERIFY(stillRunning);
        // Polled, since the window may disappear only after the stopped command has unwound.
        QTRY_VERIFY(!frame.isVisible());
        // Yes ends everything at once: no further dialog, no dvipdfmx.
        const std::string question = "プログラムの実行中です。\n停止して終了しますか？";
        // Comparing the whole list shows that each close asked exactly once and that the stopped
        // command added no message of its own.
        QCOMPARE(prompter_.messages, (std::vector<std::string>{question, question}));
        QVERIFY(!console(*app).outputText().contains(QLatin1String("dvipdfmx")));
        QVERIFY(!QFile::exists(path(QStringLiteral("closing.pdf"))));
    }

    void startForgetsAPaperChoiceMeantUntilRestart() {
        writeFile(path(QStringLiteral("p.tex")), "");
        {
            // Written out by hand, but it has to equal the name start() derives from this
            // function; renaming the test means changing this string too.
            QString settings =
                path(QStringLiteral("startForgetsAPaperChoiceMeantUntilRestart.json"));
            tsk::SettingsStore store(QFile::encodeName(settings).toStdString());
            store.WriteProfileInt("Settings", "PdfNShow", 1);
            store.WriteProfileInt("Settings", "PdfSizeNo", 7);
        }
        // InitInstance() is not called, so the values must already be reset by construction.
        auto app = start(path(QStringLiteral("p.tex")));
        // The default of -1 tells a missing key from a stored 0, so these lines also prove that
        // the values were written. The size goes back from 7 to 1.
        QCOMPARE(app->settings().GetProfileInt("Settings", "PdfNShow", -1), 0);
        QCOMPARE(app->settings().GetProfileInt("Settings", "PdfNeShow", -1), 0);
        QCOMPARE(app->settings().GetProfileInt("Settings", "PdfSizeNo", -1), 1);
    }

    // The TeX menu's check item switches the content-based reruns.
    void quickCompileIsACheckItemOfTheTexMenu() {
        writeFile(path(QStringLiteral("q.tex")), "");
        auto app = start(path(QStringLiteral("q.tex")));
        tsk::MainFrame& frame = app->frame();
        QAction* quick = frame.action("QuickCompile");
        // A menu text may carry its shortcut after a tab, so only the part before the tab is
        // compared.
        QCOMPARE(quick->text().section(QLatin1Char('\t'), 0, 0),
                 QStringLiteral("変更があったときだけ再実行"));
        QVERIFY(!quick->statusTip().isEmpty());
        QVERIFY(frame.router().state("QuickCompile").checked);
        QMenu* texMenu = nullptr;
        // Finds the menu by its contents and not by its title; the check below that TexPdfShow is
        // in it too identifies it as the TeX menu.
        for (QAction* entry : frame.menuBar()->actions())
            if (entry->menu() && entry->menu()->actions().contains(quick))
                texMenu = entry->menu();
        QVERIFY(texMenu);
        QVERIFY(texMenu->actions().contains(frame.action("TexPdfShow")));

        quick->trigger();
        QVERIFY(!frame.router().state("QuickCompile").checked);
        QCOMPARE(app->settings().GetProfileInt("Settings", "QuickCompile", -1), 0);
        // The first application is gone before another store writes to the same settings file.
        app.reset();

        tsk::SettingsStore(
            QFile::encodeName(path(QStringLiteral("quickCompileIsACheckItemOfTheTexMenu.json")))
                .toStdString())
            .WriteProfileInt("Settings", "English", 1);
        auto english = start(path(QStringLiteral("q.tex")));
        QCOMPARE(english->frame().action("QuickCompile")->text(),
                 QStringLiteral("Rerun only on changes"));
        // The 0 stored by the first application must outlive both its end and the separate write
        // of the language setting.
        QVERIFY(!english->frame().router().state("QuickCompile").checked);
    }

    void accelerators() {
        writeFile(path(QStringLiteral("k.tex")), "");
        auto app = start(path(QStringLiteral("k.tex")));
        tsk::MainFrame& frame = app->frame();
        auto keys = [&frame](const char* key) { return frame.action(key)->shortcuts(); };
        // The lists are compared in order, so the first shortcut is also checked to be the first
        // one.
        QCOMPARE(keys("TexPdfShow"), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+D")),
                                                          QKeySequence(QStringLiteral("Ctrl+P"))}));
        QCOMPARE(keys("TexPdf"), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+T")),
                                                      QKeySequence(QStringLiteral("Ctrl+M"))}));
        // In Japanese Ctrl+P belongs to TexPdfShow, so ShowPdf has no shortcut. In English, below,
        // Ctrl+P moves to ShowPdf and TexPdfShow keeps Ctrl+D alone.
        QVERIFY(keys("ShowPdf").isEmpty());
        // The number kept in the action's data depends on the language as well: 32928 here and
        // 32930 in English for the same command.
        QCOMPARE(frame.action("TexPdfShow")->data().toInt(), 32928);
        app.reset();

        tsk::SettingsStore(
            QFile::encodeName(path(QStringLiteral("accelerators.json"))).toStdString())
            .WriteProfileInt("Settings", "English", 1);
        auto english = start(path(QStringLiteral("k.tex")));
        tsk::MainFrame& englishFrame = english->frame();
        QCOMPARE(englishFrame.action("ShowPdf")->shortcuts(),
                 QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+P"))});
        QCOMPARE(englishFrame.action("TexPdfShow")->shortcuts(),
                 QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+D"))});
        QCOMPARE(englishFrame.action("TexPdfShow")->data().toInt(), 32930);
    }
};

QTEST_MAIN(TexPipelineTest)
#include "TexPipelineTest.moc"
