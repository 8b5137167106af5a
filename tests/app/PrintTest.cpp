/*
 * Runs the print, preview, page setup and printer font commands in a real window and checks the
 * PDF, the document text, the settings and the caret afterwards. A test opens a document with
 * open(), registers an answer for the coming dialog with whenShown() or one of its wrappers, and
 * only then runs the command, because a modal dialog blocks until it is answered. The answer comes
 * from a timer that runs inside the dialog's own event loop. Printed files are read back through
 * external programs, and cleanup() resets the timer, the dialog count and the application between
 * tests.
 */
#include "AppTestSupport.h"
#include "EncodingTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "print/PrintController.h"
#include "sjis/Cp932Codec.h"
#include "view/EditorView.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

// Printing through the window's commands into real PDF files, read back with
// pdftotext, and the print preview's pages.
class PrintTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;
    // Declared after the prompter it uses, so it is destroyed first even if cleanup() has not run.
    std::unique_ptr<tsk::TsumikageApp> app_;
    // At most one watch exists at a time. It goes on running after an answer, so one registration
    // can serve several dialogs in a row.
    QTimer* modalWatch_ = nullptr;
    // Counts answered dialogs since the last cleanup(), across all registrations within a test.
    int modalsSeen_ = 0;

    QString path(const QString& name) const { return dir_.filePath(name); }

    static QByteArray sjis(const QString& text) {
        return QByteArray::fromStdString(
            tsk::Cp932Codec::instance().fromUtf8(text.toStdString()).bytes);
    }

    // Writes the document and the settings before the application starts. Without a settings
    // argument the file is reset to an empty object, so nothing stored by an earlier test remains.
    // Returns null when the application does not start.
    tsk::EditorView* open(const QString& name, const QByteArray& bytes,
                          const QByteArray& settings = "{}") {
        writeFile(path(name), bytes);
        writeFile(path("settings.json"), settings);
        app_ = startActiveApp({QFile::encodeName(path(name)).toStdString()}, prompter_,
                              path("settings.json"));
        if (!app_)
            return nullptr;
        // A fixed window size keeps the number of visible lines, and with it the scroll positions
        // the preview test compares, independent of stored or default window sizes.
        app_->frame().resize(800, 600);
        QTest::qWait(20);
        return &app_->frame().view();
    }

    tsk::PrintController& printing() {
        return *app_->frame().findChild<tsk::PrintController*>("PrintController");
    }

    void command(const char* key) {
        app_->frame().action(key)->trigger();
        QTest::qWait(20);
    }

    // Hands every modal dialog of type T that opens to `answer`.
    template <typename T>
    void whenShown(std::function<void(T*)> answer) {
        // Replaces the previous answer, so only the latest one is active. Do not call this from
        // inside an answer: it would delete the timer whose slot is still running.
        delete modalWatch_;
        modalWatch_ = new QTimer(this);
        modalWatch_->setInterval(10);
        connect(modalWatch_, &QTimer::timeout, this, [this, answer] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            // The cast gives null both when no modal dialog is open and when it is of another
            // type, and the watch then simply waits for the next tick.
            if (!dialog || dialog->property("answered").toBool())
                return;
            // Marked before the answer runs, so a later tick that still finds this dialog open
            // neither answers nor counts it twice. The mark belongs to the dialog object, so a
            // newly created dialog is answered again.
            dialog->setProperty("answered", true);
            ++modalsSeen_;
            answer(dialog);
        });
        modalWatch_->start();
    }

    // Prints the document through the Print command into `pdf`.
    void printTo(const QString& pdf) {
        // This is the controller's own printer, not a copy, so the output file set here is the one
        // the Print command uses once the dialog is accepted.
        QPrinter& printer = printing().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        whenShown<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        command("Print");
    }

    static QString pdfText(const QString& pdf) {
        QProcess process;
        // -layout keeps columns side by side in one text row, which the two-column test needs, and
        // "-" sends the text to standard output. If the program is missing or takes over 20
        // seconds, the result is empty and the checks for expected text fail.
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
        if (!process.waitForFinished(20000))
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The raw bytes in the document's own encoding, so comparisons also notice a change of
    // encoding.
    static QByteArray textOf(tsk::EditorView& view) {
        return QByteArray::fromStdString(view.control().GetWindowText());
    }

    // Waits for the preview's pages, then lets `act` look at them.
    void whenPreviewShown(std::function<void(QPrintPreviewWidget*)> act) {
        whenShown<QPrintPreviewDialog>([act](QPrintPreviewDialog* dialog) {
            auto* widget = dialog->findChild<QPrintPreviewWidget*>();
            // The preview builds its pages after the dialog opens, so the page count can still be
            // 0 at the first tick.
            QTRY_VERIFY(widget->pageCount() > 0);
            QTest::qWait(50);
            act(widget);
            // Closes the preview only after `act` has seen it. This ends the modal loop and lets
            // the waiting command return.
            dialog->reject();
        });
    }

private slots:
    void cleanup() {
        // The watch goes first, so no tick can reach the application while it is being taken down.
        // QtTest also calls this after a failed or skipped test.
        delete modalWatch_;
        modalWatch_ = nullptr;
        modalsSeen_ = 0;
        app_.reset();
    }

    void japaneseTextPrintsInTwoColumns() {
        QByteArray text;
        // The numbers are padded to three digits (L001 to L150), so that each label is unique and
        // can be matched by a fixed pattern.
        for (int i = 1; i <= 150; ++i)
            text +=
                sjis(QStringLiteral("L%1 日本語の行です").arg(i, 3, 10, QLatin1Char('0'))) + "\r\n";
        tsk::EditorView* view =
            open("doc.tex", text, R"({"Settings": {"ColNum": 2, "PrintMargin": 2}})");
        QVERIFY(view);
        QString pdf = path("doc.pdf");
        printTo(pdf);
        QCOMPARE(modalsSeen_, 1);
        QVERIFY(QFile::exists(pdf));
        QString printed = pdfText(pdf);
        QVERIFY2(printed.contains(QStringLiteral("L001 日本語の行です")), qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("L150 日本語の行です")));
        // The first row of the second column stands beside the first row.
        QRegularExpressionMatch beside =
            QRegularExpression(QStringLiteral("L001 日本語の行です +L(\\d{3}) 日本語"))
                .match(printed);
        QVERIFY2(beside.hasMatch(), qPrintable(printed.left(2000)));
        // With two columns, the number beside L001 is the first line of the second column. A value
        // above 10 shows that the first column was filled downwards, not that lines alternate
        // between left and right, which would give 2.
        QVERIFY(beside.captured(1).toInt() > 10);
        QVERIFY(prompter_.messages.empty());
    }

    void calculationModePrintsWithoutCommentLines() {
        const QByteArray original = "% table of sums\r\n1\t2\r\n%hidden note\r\n3\t4\r\n";
        tsk::EditorView* view = open("table.vud", original);
        QVERIFY(view);
        // A selection that is not at the start, to see whether inserting the settings line
        // disturbs it.
        view->control().SetSel(5, 9);
        printTo(path("table.pdf"));
        // The line expected at the top of a calculation document that had none, filled with the
        // values in force under empty settings. It starts with %, so it is itself left out of the
        // printout.
        const QByteArray line = sjis(QStringLiteral(
            "% TAB=8\tFont=0\tCOL=1\tMargin=1\t印刷設定：表幅・フォント・段組・余白\t% "
            "行は印刷されません。\r\n"));
        QCOMPARE(textOf(*view), line + original);
        // The unmodified document is saved with its settings line at once.
        QCOMPARE(readFile(path("table.vud")), line + original);
        QVERIFY(!app_->document().IsModified());
        // Compared as plain offsets: the selection is again 5 to 9, although the text has moved
        // down by the length of the inserted line.
        QCOMPARE(view->control().GetSel(), (tsk::TextSelection{5, 9}));
        // The tab between the cells comes out as a run of blanks, so the patterns accept one or
        // more.
        QString printed = pdfText(path("table.pdf"));
        QVERIFY2(printed.contains(QRegularExpression("1 +2")), qPrintable(printed));
        QVERIFY(printed.contains(QRegularExpression("3 +4")));
        QVERIFY(!printed.contains("TAB="));
        QVERIFY(!printed.contains("table of sums"));
        QVERIFY(!printed.contains("hidden"));
    }

    void modifiedCalculationDocumentKeepsItsFileUntilSaved() {
        // The document already has a settings line in a shorter form, without the Font field. It
        // must be replaced and not joined by a second one, and its TAB=4 must survive.
        const QByteArray original = "%TAB=4\tCOL=1\t\r\n1\t2\r\n";
        tsk::EditorView* view = open("old.vud", original);
        QVERIFY(view);
        view->control().SetSel(int(original.size()), int(original.size()));
        // Typing makes the document modified before the command runs. That is the difference from
        // the test above: the new settings line then stays in the editor and the file on disk is
        // left as it was.
        QTest::keyClicks(view, "5");
        whenPreviewShown([](QPrintPreviewWidget*) {});
        command("PrintPreview");
        QCOMPARE(modalsSeen_, 1);
        QVERIFY(textOf(*view).startsWith("% TAB=4\tFont=0\tCOL=1\t"));
        QVERIFY(textOf(*view).endsWith("\r\n1\t2\r\n5"));
        QVERIFY(!textOf(*view).contains("%TAB=4"));
        QCOMPARE(readFile(path("old.vud")), original);
        QVERIFY(app_->document().IsModified());
    }

    void previewOpensAtTheFirstVisibleLineAndLeavesTheCaretOnThePageShown() {
        QByteArray text;
        for (int i = 1; i <= 600; ++i)
            text += "line " + QByteArray::number(i) + "\r\n";
        tsk::EditorView* view = open("long.tex", text);
        QVERIFY(view);
        tsk::TextControl& control = view->control();
        // Scrolls without moving the caret, so the page at which the preview opens must come from
        // the first visible line.
        control.LineScroll(0, 300);
        const int firstVisible = control.LineIndex(control.GetFirstVisibleLine());
        int opened = 0;
        QStringList status;
        whenPreviewShown([&](QPrintPreviewWidget* widget) {
            // Read while the preview is open, because the status text is gone again once the
            // command has returned.
            status = statusTexts(app_->frame());
            opened = widget->currentPage();
            // Turns one page on before closing. QPrintPreviewWidget counts pages from 1, so
            // `opened` above 1 already means that it did not open at the start of the document.
            widget->setCurrentPage(opened + 1);
        });
        command("PrintPreview");
        QVERIFY(opened > 1);
        QVERIFY(status.contains(QStringLiteral("プレビューモード")));
        QVERIFY(!statusTexts(app_->frame()).contains(QStringLiteral("プレビューモード")));
        const int caret = control.GetSel().start;
        QCOMPARE(control.GetSel().end, caret);
        QVERIFY(caret > firstVisible);
        // Going from the caret to its line and back gives the same offset only when the caret is
        // at the start of a line.
        QCOMPARE(control.LineIndex(control.LineFromChar(caret)), caret);
        QCOMPARE(control.GetFirstVisibleLine(), control.LineFromChar(caret));
        // The page shown is the page of the new top line: opening again shows it.
        int reopened = 0;
        whenPreviewShown(
            [&reopened](QPrintPreviewWidget* widget) { reopened = widget->currentPage(); });
        command("PrintPreview");
        QCOMPARE(reopened, opened + 1);
        // Closing on the page it opened at leaves the caret alone.
        QCOMPARE(control.GetSel().start, caret);
    }

    void marginAndColumnCommands() {
        tsk::EditorView* view = open("doc.tex", "text\r\n");
        QVERIFY(view);
        // One registration answers every preview in this test, since the watch keeps running
        // between the commands.
        whenPreviewShown([](QPrintPreviewWidget*) {});
        command("PrintMargin1");
        // Leaves the 10 ms watch time for several ticks, so a preview that opened late would still
        // be counted.
        QTest::qWait(50);
        // PrintMargin1 opens no preview here, while each of the three commands after it opens one,
        // PrintColumns1 included. The count therefore goes 0, 1, 2, 3.
        QCOMPARE(modalsSeen_, 0);
        command("PrintMargin3");
        QCOMPARE(modalsSeen_, 1);
        // Read with a default of 0, so the 3 can only come from a stored value.
        QCOMPARE(app_->frame().settings().GetProfileInt("Settings", "PrintMargin", 0), 3);
        QCOMPARE(view->printMargin(), 3);
        QVERIFY(app_->frame().action("PrintMargin3")->isChecked() ||
                app_->frame().router().state("PrintMargin3").checked);
        command("PrintColumns1");
        QCOMPARE(modalsSeen_, 2);
        command("PrintColumns4");
        QCOMPARE(modalsSeen_, 3);
        QCOMPARE(app_->frame().settings().GetProfileInt("Settings", "ColNum", 0), 4);
        QVERIFY(app_->frame().router().state("PrintColumns4").checked);
        QVERIFY(!app_->frame().router().state("PrintColumns1").checked);
    }

    void printSetupChangesThePaperOfTheNextPrintout() {
        QVERIFY(open("doc.tex", "text\r\n"));
        whenShown<QPageSetupDialog>([](QPageSetupDialog* dialog) {
            // The button is found by its object name inside Qt's own dialog, so this depends on
            // Qt's widget dialog being shown and not a native one.
            dialog->findChild<QRadioButton*>(QStringLiteral("landscape"))->click();
            dialog->accept();
        });
        command("PrintSetup");
        QCOMPARE(modalsSeen_, 1);
        QCOMPARE(printing().printer().pageLayout().orientation(), QPageLayout::Landscape);
    }

    // A font with 𠮷 (TeX Live's Harano Aji, made known to this process) as
    // the printer font: the settings for open(); empty when it is missing.
    static QByteArray printerFontWithBeyondJisX0208() {
        QProcess which;
        which.start(QStringLiteral("kpsewhich"), {QStringLiteral("HaranoAjiGothic-Regular.otf")});
        if (!which.waitForFinished(20000))
            return {};
        // kpsewhich ends the path with a line break, which has to go before the file can be
        // opened. Empty output becomes id -1, the same value Qt returns for a font it cannot load,
        // so one check covers both.
        QString file = QString::fromUtf8(which.readAllStandardOutput()).trimmed();
        int id = file.isEmpty() ? -1 : QFontDatabase::addApplicationFont(file);
        if (id < 0)
            return {};
        QString family = QFontDatabase::applicationFontFamilies(id).value(0);
        // The height is in printer units of 600 to the inch, so 100 units are a sixth of an inch,
        // or 12 points. The family name is the one Qt reports, because the file name need not
        // match it.
        return QStringLiteral(R"({"PrintFont": {"Height": -100, "Weight": 400, "FaceName": "%1"}})")
            .arg(family)
            .toUtf8();
    }

    // The fonts a PDF embeds, as pdffonts lists them.
    static QString pdfFonts(const QString& pdf) {
        QProcess process;
        process.start(QStringLiteral("pdffonts"), {pdf});
        if (!process.waitForFinished(20000))
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // A UTF-8 document with characters beyond Shift_JIS prints them, wrapped
    // by the column's width, and the job carries its UTF-8 file name. Qt's
    // PDF writer maps only characters up to U+FFFF back to text, so pdftotext
    // shows 𠮷 and 😀 as blanks: the characters between them are counted
    // instead, and the emoji's own font (the fallback) must be embedded.
    void utf8TextPrintsEveryCharacter() {
        QByteArray settings = printerFontWithBeyondJisX0208();
        if (settings.isEmpty())
            QSKIP("no font with U+20BB7 (TeX Live's Harano Aji fonts)");
        tsk::EditorView* view = open(QStringLiteral("𠮷野家.tex"), "x", settings);
        QVERIFY(view);
        QString longLine;
        // Forty groups, each with exactly one あ. As 𠮷 and 😀 read back as blanks, counting あ is
        // what shows that no group was lost in wrapping.
        for (int i = 0; i < 40; ++i)
            longLine += QStringLiteral("𠮷😀あ");
        holdText(app_->frame(), tsk::TextEncoding::Utf8(),
                 QStringLiteral("𠮷野家で😀を買う\r\n①髙é ｶﾀｶﾅ\r\n") + longLine + "\r\n");
        QVERIFY(view->control().IsWordWrap());
        QString pdf = path(QStringLiteral("𠮷野家.pdf"));
        printTo(pdf);
        QCOMPARE(modalsSeen_, 1);
        QCOMPARE(printing().printer().docName(), QStringLiteral("𠮷野家.tex"));
        QString printed = pdfText(pdf);
        // The emoji is expected as blanks, hence the " +" between the two words.
        QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("野家で +を買う"))),
                 qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("①髙é ｶﾀｶﾅ")), qPrintable(printed));
        // The long line wraps into rows of whole characters: every "あ" is
        // printed, with the room of two wide characters before each.
        QStringList rows;
        for (const QString& row : printed.split(QLatin1Char('\n')))
            if (row.contains(QStringLiteral("あ")))
                rows << row;
        QVERIFY2(rows.size() >= 2, qPrintable(printed));
        // The rows are joined before counting, so the total does not depend on where the lines
        // were broken.
        QCOMPARE(rows.join(QString()).count(QStringLiteral("あ")), 40);
        QVERIFY2(rows.first().contains(QRegularExpression(QStringLiteral("^ +あ +あ"))),
                 qPrintable(rows.first()));
        QString fonts = pdfFonts(pdf);
        QVERIFY2(fonts.contains(QStringLiteral("HaranoAjiGothic")), qPrintable(fonts));
        QVERIFY2(fonts.contains(QStringLiteral("DejaVuSans")), qPrintable(fonts));
        QVERIFY(prompter_.messages.empty());
    }

    // The settings line a calculation document gets is written in its own
    // encoding: UTF-8 stays UTF-8.
    void utf8CalculationDocumentGetsAUtf8SettingsLine() {
        tsk::EditorView* view = open(QStringLiteral("sums.vud"), "x");
        QVERIFY(view);
        // Makes sure that the file name alone has switched calculation mode on; without it no
        // settings line would be expected below.
        QVERIFY(view->calcMode());
        holdText(app_->frame(), tsk::TextEncoding::Utf8(), QStringLiteral("①\t😀\r\n"));
        printTo(path(QStringLiteral("sums.pdf")));
        const QByteArray line =
            QStringLiteral(
                "% TAB=8\tFont=0\tCOL=1\tMargin=1\t印刷設定：表幅・フォント・段組・余白\t% "
                "行は印刷されません。\r\n")
                .toUtf8();
        QCOMPARE(textOf(*view), line + QStringLiteral("①\t😀\r\n").toUtf8());
        QString printed = pdfText(path(QStringLiteral("sums.pdf")));
        QVERIFY2(printed.contains(QStringLiteral("①")), qPrintable(printed));
        QVERIFY2(pdfFonts(path(QStringLiteral("sums.pdf"))).contains(QStringLiteral("DejaVuSans")),
                 "the emoji's font is embedded");
        QVERIFY(!printed.contains("TAB="));
    }

    void printerFontIsKeptInPrinterUnits() {
        tsk::EditorView* view = open("doc.tex", "text\r\n");
        QVERIFY(view);
        // Height 0 means that no printer font has been chosen yet, so the value checked at the end
        // must come from the dialog.
        QCOMPARE(view->printLogFont().height, 0);
        // Watches for QDialog, the common base, because the command shows two dialogs in turn: the
        // font dialog is accepted with a new font, and the one after it is just closed. Hence the
        // count of 2 below.
        whenShown<QDialog>([](QDialog* dialog) {
            if (auto* fonts = qobject_cast<QFontDialog*>(dialog)) {
                QFont chosen(QStringLiteral("IPAGothic"));
                chosen.setPixelSize(24);
                fonts->setCurrentFont(chosen);
                fonts->accept();
            } else {
                dialog->reject();
            }
        });
        command("PrinterFont");
        QTRY_COMPARE(modalsSeen_, 2);
        // 24 screen pixels are 150 units of a 600-unit inch.
        const int expected = -24 * tsk::PagePrinter::kResolution / view->logicalDpiY();
        QCOMPARE(view->printLogFont().height, expected);
        QCOMPARE(app_->frame().settings().GetProfileInt("PrintFont", "Height", 0), expected);
    }
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
