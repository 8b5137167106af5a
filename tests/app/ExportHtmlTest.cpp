/*
 * Runs the HTML export from the window and compares the page on disk, the document left in the
 * editor and the questions asked. prepare() must come before the app is created, because it sets
 * up the settings file, the opener script and the variables that point to them; start() does both
 * and then hooks into the recent-file list. An export writes the page next to the source and goes
 * through it in the editor, and the return flag decides whether the source comes back silently or
 * after a question.
 */
#include "AppTestSupport.h"
#include "EncodingTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds the expected page byte for byte, odd spaces included, since tests compare it with the
// whole file. The charset is fixed, so it suits Shift_JIS documents only. headComment brings its
// own line end or is empty.
QByteArray pageOf(const QByteArray& headComment, const QByteArray& title,
                  const QByteArray& bodyOpening, const QByteArray& body) {
    return headComment +
           "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
           "\"http://www.w3.org/TR/html4/strict.dtd\"> \r\n <html>\r\n <head>\r\n   <meta "
           "content=\"text/html; charset=Shift-JIS\" http-equiv=\"content-type\">\r\n   <title>" +
           title + "</title>\r\n </head>\r\n " + bodyOpening + body + "\r\n<br>\r\n </body></html>";
}

// "結果" in Shift-JIS.
const QByteArray kResults("\x8c\x8b\x89\xca");
// Each line takes another path through the export: the % line becomes a comment ahead of the
// doctype, \title= gives the title with ".html" added, \h2 becomes a heading, and the last line
// passes unchanged.
const QByteArray kSource = "%note\r\n\\title=" + kResults + "\r\n\\h2 Results\r\nHello";
const QByteArray kPage = pageOf("<!-- %note -->\r\n", kResults + ".html", "<body>\r\n",
                                "<h2> Results<br> </h2>\r\nHello");

const char* const kReturnQuestion =
    "表示を元のファイルに戻しますか？\nどちらも履歴から開き直すことができます。\n「はい」を押すと、"
    "このメッセージは2度と表示されず、ファイルの表示も元のままとなります。\n再びメッセージを表示し"
    "たければ「ﾍﾙﾌﾟ」の「設定」からできます。";

} // namespace

class ExportHtmlTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    // Filled by the hook that start() installs, so it holds only paths that joined the list after
    // startup.
    std::vector<std::string> recent_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    std::string stdPath(const char* name) const {
        return QFile::encodeName(path(name)).toStdString();
    }

    // A fresh settings file, with the return flag given, and an opener that
    // writes down what it was asked to open.
    void prepare(int returnFlag) {
        QFile::remove(path("settings.json"));
        // The opener appends to this log, so lines of an earlier test have to go.
        QFile::remove(path("opened.log"));
        qputenv("TSUMIKAGE_SETTINGS", QFile::encodeName(path("settings.json")));
        // With 1 the export returns to the source without asking; with 0 it asks first.
        tsk::SettingsStore(stdPath("settings.json")).WriteProfileInt("Settings", "YNC", returnFlag);
        // The script writes its first argument to opened.log in its own directory, one line per
        // call, so a second call would show as a second line.
        writeFile(path("opener.sh"),
                  "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.log\"\n");
        // A newly written file is not executable, and the script is to be run as a program.
        QFile::setPermissions(path("opener.sh"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TSUMIKAGE_OPEN", QFile::encodeName(path("opener.sh")));
    }

    std::unique_ptr<tsk::TsumikageApp> start(const char* file, int returnFlag = 1) {
        prepare(returnFlag);
        prompter_ = RecordingPrompter();
        recent_.clear();
        auto app = std::make_unique<tsk::TsumikageApp>(std::vector<std::string>{stdPath(file)},
                                                       &prompter_);
        // InitInstance() runs before the hook below is set, so the opening of the source itself is
        // not recorded.
        if (!app->InitInstance())
            return nullptr;
        // Every path that joins the recent-file list, in order.
        tsk::Document& document = app->document();
        // The handler already there is kept and called after recording, so the app's own
        // recent-file list goes on working.
        document.onRecentFile = [this, previous = document.onRecentFile](const std::string& p) {
            recent_.push_back(p);
            previous(p);
        };
        return app;
    }

    static std::string text(tsk::TsumikageApp& app) {
        return app.frame().view().control().GetWindowText();
    }

private slots:
    // Runs before every test and data row. A page or backup left by an earlier one could otherwise
    // satisfy a check, or cause a backup that the test does not expect.
    void init() {
        for (const char* name :
             {"paper.tex", "paper.html", "paper.html.bak", "table.vud", "table.html"})
            QFile::remove(path(name));
    }

    void exportsAndReturnsToTheDocument() {
        writeFile(path("paper.tex"), kSource);
        auto app = start("paper.tex");
        QVERIFY(app);
        app->frame().action("ExportHtml")->trigger();

        QCOMPARE(readFile(path("paper.html")), kPage);
        // The opener is a separate process, so its log may appear some time after the export
        // returns.
        QTRY_COMPARE(readFile(path("opened.log")), QFile::encodeName(path("paper.html")) + "\n");
        QCOMPARE(QByteArray::fromStdString(text(*app)), kSource);
        QCOMPARE(app->document().GetPathName(), stdPath("paper.tex"));
        QVERIFY(!app->document().IsModified());
        // The page joins first and the source again after it, which shows that the export opens
        // the page and then goes back.
        QCOMPARE(recent_, (std::vector<std::string>{stdPath("paper.html"), stdPath("paper.tex")}));
        QCOMPARE(readFile(path("paper.tex")), kSource);
        QVERIFY(prompter_.messages.empty());
    }

    // The same document as Shift_JIS and as UTF-8 text: the page is written
    // in the document's encoding and names it as its charset.
    void pageIsInTheDocumentsEncoding_data() {
        QTest::addColumn<tsk::TextEncoding>("encoding");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("body");
        // In Shift_JIS the second byte of 表 and of ソ is 0x5C, the code of the backslash that
        // starts commands. An export going byte by byte would see a command in the middle of a
        // character.
        const char* kanji = "\\h2 結果①\r\n{\\r 表示}ソ髙";
        const char* kanjiBody =
            "<h2> 結果①<br> </h2>\r\n<span style=\"color: rgb(252, 40, 104); \"> 表示</span>ソ髙";
        for (tsk::TextEncoding encoding :
             {tsk::TextEncoding::ShiftJis(), tsk::TextEncoding::Utf8()})
            QTest::newRow(rowName(encoding, "kanji").constData())
                << encoding << QString::fromUtf8(kanji) << QString::fromUtf8(kanjiBody);
        // Shift_JIS has no codes for 𠮷, 😀 or é, so this row exists for UTF-8 only.
        QTest::newRow("beyond shift_jis UTF-8")
            << tsk::TextEncoding::Utf8() << QStringLiteral("𠮷と😀\r\n\\h3 café")
            << QStringLiteral("𠮷と😀<br> \r\n<h3> café</h3>");
    }

    void pageIsInTheDocumentsEncoding() {
        QFETCH(tsk::TextEncoding, encoding);
        QFETCH(QString, source);
        QFETCH(QString, body);
        // The content does not matter, since holdText() replaces both text and encoding once the
        // app runs.
        writeFile(path("paper.tex"), "x");
        auto app = start("paper.tex");
        QVERIFY(app);
        holdText(app->frame(), encoding, source);
        // With the document marked as modified, the export would first ask about the unsaved
        // changes.
        app->document().SetModifiedFlag(false);
        app->frame().action("ExportHtml")->trigger();

        // The page's charset is spelled with a hyphen, unlike the encoding's own name Shift_JIS.
        const QByteArray charset = encoding.isUtf8() ? "UTF-8" : "Shift-JIS";
        QByteArray page = readFile(path("paper.html"));
        QVERIFY2(page.contains("charset=" + charset + "\""), page.constData());
        QVERIFY2(page.contains("<title>paper.html</title>"), page.constData());
        // The page is written with the document's line ends: LF for a UTF-8
        // document whose file had none.
        QVERIFY2(
            page.replace("\r\n", "\n").contains(inEncoding(encoding, body).replace("\r\n", "\n")),
            page.constData());
        QCOMPARE(QByteArray::fromStdString(text(*app)), inEncoding(encoding, source));
        QVERIFY(app->document().textEncoding() == encoding);
        QVERIFY(prompter_.messages.empty());
    }

    void askedAfterResetAndNoStaysOnThePage() {
        writeFile(path("paper.tex"), kSource);
        auto app = start("paper.tex");
        QVERIFY(app);
        // start() sets the flag to 1, so it is the reset that makes the question come back.
        app->frame().action("ResetHtmlMessage")->trigger();
        QCOMPARE(app->settings().GetProfileInt("Settings", "YNC", 1), 0);

        prompter_.answers = {tsk::Answer::No};
        app->frame().action("ExportHtml")->trigger();
        QCOMPARE(prompter_.messages, std::vector<std::string>{kReturnQuestion});
        QCOMPARE(readFile(path("paper.html")), kPage);
        // After No the editor holds the page itself, under the page's path, and the flag stays 0
        // so that the next export asks again.
        QCOMPARE(QByteArray::fromStdString(text(*app)), kPage);
        QCOMPARE(app->document().GetPathName(), stdPath("paper.html"));
        QCOMPARE(app->settings().GetProfileInt("Settings", "YNC", 1), 0);
        QCOMPARE(readFile(path("paper.tex")), kSource);
    }

    void yesReturnsAndStopsAsking() {
        writeFile(path("paper.tex"), kSource);
        auto app = start("paper.tex", 0);
        QVERIFY(app);
        prompter_.answers = {tsk::Answer::Yes};
        app->frame().action("ExportHtml")->trigger();
        QCOMPARE(prompter_.messages, std::vector<std::string>{kReturnQuestion});
        QCOMPARE(QByteArray::fromStdString(text(*app)), kSource);
        QCOMPARE(app->document().GetPathName(), stdPath("paper.tex"));
        // The default passed here is 0, so reading 1 proves that the value was really stored.
        QCOMPARE(app->settings().GetProfileInt("Settings", "YNC", 0), 1);

        // The count covers both exports: still one message means that the second one did not ask.
        app->frame().action("ExportHtml")->trigger();
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
    }

    void unsavedChangesRefusedStopTheExport() {
        writeFile(path("paper.tex"), kSource);
        auto app = start("paper.tex");
        QVERIFY(app);
        // Typing leaves an unsaved change, so the one question here is about saving and not about
        // returning; the flag is 1. No ends the export before a page is written, and the typed
        // text stays in the editor.
        app->frame().view().typeBytes("x");
        prompter_.answers = {tsk::Answer::No};
        app->frame().action("ExportHtml")->trigger();
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        QVERIFY(!QFile::exists(path("paper.html")));
        QCOMPARE(QByteArray::fromStdString(text(*app)), "x" + kSource);
        QVERIFY(app->document().IsModified());
    }

    void anExistingPageIsKeptAsBackup() {
        writeFile(path("paper.tex"), kSource);
        writeFile(path("paper.html"), "old page");
        auto app = start("paper.tex");
        QVERIFY(app);
        app->frame().action("ExportHtml")->trigger();
        QCOMPARE(readFile(path("paper.html")), kPage);
        QCOMPARE(readFile(path("paper.html.bak")), QByteArray("old page"));
    }

    void calculationDocumentsGetTables() {
        // Lines with tabs become table rows, and the last line, which has none, follows the table
        // as text. Without a \title= line the page takes its file name as title.
        writeFile(path("table.vud"), "1\t2\r\n3\t4\r\nend");
        auto app = start("table.vud");
        QVERIFY(app);
        app->frame().action("ExportHtml")->trigger();
        QCOMPARE(readFile(path("table.html")),
                 pageOf("", "table.html", "<body>\r\n",
                        "<table border=\"1\" cellpadding=\"2\" cellspacing=\"2\">\r\n <tbody>\r\n"
                        "  <tr>\r\n   <td>1</td>\r\n     <td>2</td>\r\n    </tr>\r\n    <tr>\r\n"
                        "      <td>3</td>\r\n     <td>4</td>\r\n    </tr>\r\n   </tbody>\r\n"
                        " </table>\r\n <br>end"));
        // Coming back from the page must also bring back calculation mode.
        QVERIFY(app->frame().view().calcMode());
    }

    void altHExports() {
        writeFile(path("paper.tex"), kSource);
        auto app = start("paper.tex");
        QVERIFY(app);
        // start() does not activate the window in this class, and the shortcut needs an active
        // window with focus in the view.
        app->frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app->frame()));
        app->frame().view().setFocus();
        QTest::keyClick(&app->frame().view(), Qt::Key_H, Qt::AltModifier);
        QCOMPARE(readFile(path("paper.html")), kPage);
        QCOMPARE(app->document().GetPathName(), stdPath("paper.tex"));

        // From the find bar too: the Help menu's mnemonic does not take it.
        QFile::remove(path("paper.html"));
        QTest::keyClick(&app->frame().view(), Qt::Key_F, Qt::ControlModifier);
        // Ctrl+F has to move the focus to a field of the find bar; if it stayed in the view, the
        // second half would only repeat the first.
        QWidget* field = QApplication::focusWidget();
        QVERIFY(field && field != &app->frame().view());
        QTest::keyClick(field, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(readFile(path("paper.html")), kPage);
    }

    // Each line break grows by "<br> ", so a text near the editor's limit
    // makes a page beyond it; the page is written whole all the same.
    void pageLongerThanTheEditorLimit() {
        QByteArray source;
        // Stops at 166,667 lines of 6 bytes, which is 1,000,002 bytes and still below the limit of
        // 1,048,575. Five more bytes per line break bring the body to 1,833,337 bytes.
        while (source.size() < 1000000)
            source += "line\r\n";
        writeFile(path("paper.tex"), source);
        auto app = start("paper.tex");
        QVERIFY(app);
        app->frame().action("ExportHtml")->trigger();
        QByteArray page = readFile(path("paper.html"));
        QVERIFY(page.size() > 1048575);
        QVERIFY(page.endsWith("line<br> \r\n\r\n<br>\r\n </body></html>"));
        // Counting the breaks shows that no line is lost in the middle, which the check of the
        // page's end would not notice.
        QCOMPARE(page.count("line<br> \r\n"), source.count("\r\n"));
        QCOMPARE(QByteArray::fromStdString(text(*app)), source);
        // The limit must be back at its usual value once the source is in the editor again.
        QCOMPARE(app->frame().view().control().GetLimitText(), 1048575);
        QVERIFY(prompter_.messages.empty());
    }

    void englishInterfaceHasNoExport() {
        writeFile(path("paper.tex"), kSource);
        // start() cannot be used: it calls prepare(), which deletes the settings file, and then
        // creates the app at once. The English setting has to be written between those two steps.
        prepare(1);
        tsk::SettingsStore(stdPath("settings.json")).WriteProfileInt("Settings", "English", 1);
        prompter_ = RecordingPrompter();
        tsk::TsumikageApp app({stdPath("paper.tex")}, &prompter_);
        QVERIFY(app.InitInstance());
        // The action still exists and can be triggered, but with no handler behind it nothing is
        // written.
        QVERIFY(!app.frame().router().handles("ExportHtml"));
        QVERIFY(!app.frame().router().handles("ResetHtmlMessage"));
        app.frame().action("ExportHtml")->trigger();
        QVERIFY(!QFile::exists(path("paper.html")));
    }
};

QTEST_MAIN(ExportHtmlTest)
#include "ExportHtmlTest.moc"
