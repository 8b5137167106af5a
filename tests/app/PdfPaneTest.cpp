// The PDF pane beside the text: the toggle, the PDF commands ending in the
// pane, and both directions of synchronisation with TeX Live's platex.
#include "pdf/PdfPane.h"

#include "AppTestSupport.h"
#include "CommandRouter.h"
#include "RecordingPrompter.h"
#include "TexTestFiles.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/FrameBars.h"
#include "frame/MainFrame.h"
#include "pdf/PdfPageView.h"
#include "settings/SettingsStore.h"
#include "tex/LibSyncTex.h"
#include "tex/TexController.h"
#include "view/EditorView.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

constexpr const char* kMain = "\\documentclass{jarticle}\n"
                              "\\begin{document}\n"
                              "一ページ目の段落です。\n"
                              "\n"
                              "\\input{第二章}\n"
                              "\\newpage\n"
                              "二ページ目の段落です。\n"
                              "\\newpage\n"
                              "三ページ目の段落です。\n"
                              "\\end{document}\n";

constexpr const char* kChapter = "% 入力ファイル\n"
                                 "\n"
                                 "入力ファイルの段落です。\n";

// The UTF-8 twin for uplatex, with characters Shift_JIS lacks; the \input
// file is plain ASCII, so that it opens alike however UTF-8 files open.
constexpr const char* kUtf8Main = "\\documentclass{ujarticle}\n"
                                  "\\begin{document}\n"
                                  "一ページ目の段落です。𠮷\n"
                                  "\n"
                                  "\\input{第二章}\n"
                                  "\\newpage\n"
                                  "二ページ目の段落です。髙①\n"
                                  "\\newpage\n"
                                  "三ページ目の段落です。😀\n"
                                  "\\end{document}\n";

constexpr const char* kAsciiChapter = "% input file\n"
                                      "\n"
                                      "The paragraph of the input file.\n";

} // namespace

// The folder and the prompter live as long as the whole test object, so files and recorded
// messages carry over from one test function to the next. Each test function starts its own
// application.
class PdfPaneTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // Never cleared between tests: the exact comparison of messages in aBrokenPdfIsReported() also
    // relies on the test before it having raised none.
    RecordingPrompter prompter_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    // One settings file per test function, so a pane switched on in one test does not appear in
    // another. The rows of a data-driven test share the name, and therefore the file.
    QString settingsFile() const {
        return path(QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".json"));
    }
    // Opens a fresh store on the file, so it sees what has really been written while the
    // application is still running. The default of -1 tells a missing key from a stored 0.
    int setting(const char* key) {
        tsk::SettingsStore store(QFile::encodeName(settingsFile()).toStdString());
        return store.GetProfileInt("Settings", key, -1);
    }
    void writeSetting(const char* key, int value) {
        tsk::SettingsStore store(QFile::encodeName(settingsFile()).toStdString());
        store.WriteProfileInt("Settings", key, value);
    }
    std::unique_ptr<tsk::TsumikageApp> start(const QString& file) {
        return startActiveApp({QFile::encodeName(file).toStdString()}, prompter_, settingsFile());
    }

    static QDockWidget* dock(tsk::TsumikageApp& app) {
        return app.frame().findChild<QDockWidget*>(QStringLiteral("PdfPaneDock"));
    }
    // Dereferences the search result directly, so it needs a frame that already owns a PdfPane.
    static tsk::PdfPane& pane(tsk::TsumikageApp& app) {
        return *app.frame().findChild<tsk::PdfPane*>();
    }
    static bool syncTex(tsk::TsumikageApp& app) {
        return app.frame().findChild<tsk::TexController*>()->tools().syncTex();
    }
    // The opener starts without being waited for: give it time to write.
    bool viewerStarted() const {
        // A check that no viewer started also takes the full 300 ms. Nothing here deletes
        // opened.txt, so once a viewer has started, every later call in the same run returns true.
        QTest::qWait(300);
        return QFile::exists(path(QStringLiteral("opened.txt")));
    }

    // The sample: three pages in a folder with a Japanese name, one
    // paragraph of page 1 from an \input file.
    QString writeSample() {
        // mkdir() merely returns false when the folder is already there. Both sources are written
        // again on each call, so a test gets them unedited even after another one saved changes.
        QDir(dir_.path()).mkdir(QStringLiteral("日本語の原稿"));
        writeFile(path(QStringLiteral("日本語の原稿/第二章.tex")), shiftJis(kChapter));
        QString main = path(QStringLiteral("日本語の原稿/本文.tex"));
        writeFile(main, shiftJis(kMain));
        return main;
    }

    // The UTF-8 sample for uplatex in a folder of its own; the document opens
    // as plain ASCII and then takes its UTF-8 text, as a UTF-8 file opens.
    QString writeUtf8Sample() {
        QDir(dir_.path()).mkdir(QStringLiteral("資料"));
        writeFile(path(QStringLiteral("資料/第二章.tex")), kAsciiChapter);
        QString main = path(QStringLiteral("資料/論文.tex"));
        writeFile(main, "\\documentclass{ujarticle}\n");
        // Goes into the file that start() hands to the application, so it has to be written before
        // the application starts.
        tsk::SettingsStore store(QFile::encodeName(settingsFile()).toStdString());
        store.WriteProfileString("Settings", "TeX", std::string("uplatex"));
        return main;
    }

    // Puts the same text on disk, where the TeX programs read it, and into the editor. The two
    // must agree line by line, or the line numbers from synchronisation would point to the wrong
    // rows.
    static void holdUtf8(tsk::TsumikageApp& app, const QString& main) {
        writeFile(main, kUtf8Main);
        std::string crlf;
        for (const char* c = kUtf8Main; *c; ++c)
            crlf += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
        app.document().SetTextEncoding(tsk::TextEncoding::Utf8());
        app.frame().view().setDocumentText(crlf);
        // Setting the text may leave the document marked as modified. Clearing the mark is right
        // because the file already holds this text, and it keeps a question about saving out of
        // the compile.
        app.document().SetModifiedFlag(false);
    }

    // The sample with the pane on, after TeX-PDF (Ctrl+D); nothing when it
    // did not end in the pane.
    std::unique_ptr<tsk::TsumikageApp> startCompiled(bool utf8 = false) {
        // The sample and both settings must exist before start(), since the application is given
        // the finished files. The UTF-8 text follows only afterwards, because it needs a running
        // editor.
        QString main = utf8 ? writeUtf8Sample() : writeSample();
        writeSetting("PdfPane", 1);
        writeSetting("PdfNeShow", 1);
        auto app = start(main);
        if (!app)
            return nullptr;
        if (utf8)
            holdUtf8(*app, main);
        // The result is checked straight after the key without waiting, so this counts on the
        // command returning only when the TeX programs have finished and the pane has loaded the
        // PDF.
        QTest::keyClick(&app->frame().view(), Qt::Key_D, Qt::ControlModifier);
        // Cuts the four characters of ".tex": 本文.tex gives 本文.synctex.gz, the synchronisation data
        // beside the PDF.
        QString sync = main.left(main.size() - 4) + QStringLiteral(".synctex.gz");
        bool compiled = QFile::exists(sync) && pane(*app).pageCount() == 3;
        // The move is required: with a plain app the conditional expression would try to copy a
        // unique_ptr, which does not compile.
        return compiled ? std::move(app) : nullptr;
    }

    // Commands are enabled again at idle time after a program ran.
    static void trigger(tsk::TsumikageApp& app, const char* key) {
        // QTRY_VERIFY keeps the event loop running until the action is enabled. On a timeout it
        // fails the test and leaves only this helper, so the calling test function still runs on.
        QAction* action = app.frame().action(key);
        QTRY_VERIFY(action->isEnabled());
        action->trigger();
    }

    static void placeCaretOnLine(tsk::EditorView& view, int line) {
        int offset = view.control().LineIndex(line - 1);
        view.control().SetSel(offset, offset);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        useRecordingOpener(dir_.path());
    }

    void toggleShowsThePaneAndSynchronisedCompiles() {
        QString tex = path(QStringLiteral("toggle.tex"));
        writeFile(tex, shiftJis(kMain));
        auto app = start(tex);
        QVERIFY(app);
        QAction* toggle = app->frame().action("PdfPreview");
        QVERIFY(toggle);
        QCOMPARE(toggle->text(), QStringLiteral("PDF プレビュー\tCtrl+5"));
        QVERIFY(app->frame().bars().texToolBar()->actions().contains(toggle));
        QCOMPARE(app->frame().action("ShowInPdf")->text(),
                 QStringLiteral("PDF の対応位置へ\tCtrl+6"));
        QVERIFY(!dock(*app)->isVisible());
        QVERIFY(!syncTex(*app));

        QTest::keyClick(&app->frame().view(), Qt::Key_5, Qt::ControlModifier);
        QVERIFY(dock(*app)->isVisible());
        QVERIFY(syncTex(*app));
        QCOMPARE(setting("PdfPane"), 1);
        QVERIFY(app->frame().router().state("PdfPreview").checked);

        toggle->trigger();
        QVERIFY(!dock(*app)->isVisible());
        QVERIFY(!syncTex(*app));
        QCOMPARE(setting("PdfPane"), 0);

        // The choice outlives the window.
        toggle->trigger();
        // The first application is destroyed before the second is built. Assigning directly would
        // construct the new one while the old one still used the same settings file.
        app.reset();
        app = start(tex);
        QVERIFY(app);
        QVERIFY(dock(*app)->isVisible());
        QVERIFY(syncTex(*app));
    }

    // A PDF that cannot be read: the message, an empty pane, and a forward
    // search that finds nothing to search in.
    void aBrokenPdfIsReported() {
        QString tex = path(QStringLiteral("broken.tex"));
        writeFile(tex, shiftJis(kMain));
        writeFile(path(QStringLiteral("broken.pdf")), "%PDF-1.4 cut short");
        auto app = start(tex);
        QVERIFY(app);
        // The broken PDF already lies beside the source, so switching the pane on is enough to
        // load it and raise the message.
        app->frame().action("PdfPreview")->trigger();
        QCOMPARE(prompter_.messages, std::vector<std::string>{"PDF file が開けません！"});
        QCOMPARE(pane(*app).pageCount(), 0);
        trigger(*app, "ShowInPdf");
        // Still one message: the forward search without a loaded PDF stays silent instead of
        // repeating the error.
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
    }

    void compilesIntoThePaneKeepingPageAndZoom() {
        if (texLiveMissing())
            QSKIP("TeX Live (platex, dvipdfmx) is not installed");
        auto app = startCompiled();
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        tsk::PdfPane& shown = pane(*app);
        tsk::PdfPageView& pages = shown.view();
        QVERIFY(!viewerStarted());
        pages.zoomIn();
        // Pages count from 0, so this is the middle one of three. A reload that fell back to the
        // first page or jumped to the last would both be noticed, and the zoom step does the same
        // for a reset zoom.
        pages.goToPage(1);
        QCOMPARE(pages.currentPage(), 1);
        qreal zoom = pages.shownZoom();

        // A fourth page: the pane reads the new PDF and stays where it was.
        placeCaretOnLine(view, 10);
        // The caret is at the start of \end{document}, so the new page lands inside the document
        // body.
        view.control().ReplaceSel(shiftJis("\\newpage\n四ページ目の段落です。\n").toStdString());
        // The document is now modified, so the compile asks first. Yes saves it, which the cleared
        // modified flag and the fourth page then confirm.
        prompter_.answers = {tsk::Answer::Yes};
        QTest::keyClick(&view, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!app->document().IsModified());
        QCOMPARE(shown.pageCount(), 4);
        QCOMPARE(pages.currentPage(), 1);
        QCOMPARE(pages.shownZoom(), zoom);

        trigger(*app, "ShowPdf");
        trigger(*app, "TexPdf");
        QVERIFY(!viewerStarted());
        QCOMPARE(shown.shownFile(), path(QStringLiteral("日本語の原稿/本文.pdf")));
    }

    void showInPdfAndBackToTheSource_data() {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("folder");
        // Has to stay the first row: both rows share one settings file, and the uplatex choice
        // written for the UTF-8 row could otherwise carry over to this one.
        QTest::newRow("Shift_JIS") << false << QStringLiteral("日本語の原稿/本文");
        QTest::newRow("UTF-8") << true << QStringLiteral("資料/論文");
    }

    void showInPdfAndBackToTheSource() {
        QFETCH(bool, utf8);
        QFETCH(QString, folder);
        bool uplatexMissing = QStandardPaths::findExecutable(QStringLiteral("uplatex")).isEmpty();
        if (texLiveMissing() || (utf8 && uplatexMissing))
            QSKIP("TeX Live (platex, uplatex, dvipdfmx) is not installed");
        auto app = startCompiled(utf8);
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        tsk::PdfPageView& pages = pane(*app).view();

        // Forward: the caret's line on page 3, then Ctrl+click on page 2's line.
        pages.goToPage(0);
        placeCaretOnLine(view, 9);
        trigger(*app, "ShowInPdf");
        QCOMPARE(pages.currentPage(), 2);
        QVERIFY(pages.marking());
        auto lineSeven = view.control().PosFromChar(view.control().LineIndex(6) + 2);
        QVERIFY(lineSeven);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          QPoint(lineSeven->x, lineSeven->y + 2));
        QCOMPARE(view.control().LineFromChar(view.control().ActiveOffset()), 6);
        QCOMPARE(pages.currentPage(), 1);

        // Inverse: Ctrl+click on the \input file's paragraph opens that file
        // with the caret on its line.
        QString chapter =
            path(folder.section(QLatin1Char('/'), 0, 0) + QStringLiteral("/第二章.tex"));
        tsk::LibSyncTex sync(
            QFile::encodeName(path(folder + QStringLiteral(".pdf"))).toStdString());
        auto spot = sync.pdfSpot(QFile::encodeName(chapter).toStdString(), 3);
        QVERIFY(spot);
        QCOMPARE(spot->page, 1);
        pages.goToPage(0);
        QRect page = pages.pageRect(0);
        // Pixels per PDF point at the current zoom. A page 1190 pixels wide and 595 points across
        // gives 2, so a spot at left 100 with width 50 has its centre at 125 points, 250 pixels
        // from the page's left edge.
        qreal scale = page.width() / pages.document()->pagePointSize(0).width();
        QPoint target = page.topLeft() + QPointF((spot->left + spot->width / 2) * scale,
                                                 (spot->top + spot->height / 2) * scale)
                                             .toPoint();
        QTest::mouseClick(pages.viewport(), Qt::LeftButton, Qt::ControlModifier, target);
        QCOMPARE(QString::fromStdString(app->document().GetPathName()),
                 QString::fromUtf8(QFile::encodeName(chapter)));
        tsk::TextControl& control = app->frame().view().control();
        QCOMPARE(control.LineFromChar(control.ActiveOffset()), 2);
        // The pane keeps the document's PDF while the \input file is open.
        QCOMPARE(pane(*app).pageCount(), 3);
    }
};

QTEST_MAIN(PdfPaneTest)
#include "PdfPaneTest.moc"
