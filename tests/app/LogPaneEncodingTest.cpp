// The log pane beside a Shift_JIS and a UTF-8 document: each log is shown in
// its own encoding, and a line number double-clicked in it selects that line
// of the text.
#include "AppTestSupport.h"
#include "RecordingPrompter.h"
#include "TexTestFiles.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "panes/PaneSplitter.h"
#include "view/EditorView.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

struct LogRow {
    const char* name;
    tsk::TextEncoding encoding;
    QByteArray log;     // as TeX wrote it
    QByteArray shown;   // a part of it the pane holds
    std::string marked; // the text's lines start with this
};

QByteArray utf8(const char* text) {
    return QByteArray(text);
}

std::vector<LogRow> logRows() {
    const char* log = "This is e-upTeX\n! Undefined control sequence.\nl.12 髙橋\\oops\n";
    // Each row pairs a log with document text in the same encoding. The Shift_JIS marker holds 髙,
    // which CP932 has but plain JIS X 0208 lacks; the UTF-8 marker uses characters beyond U+FFFF,
    // which take four bytes each. A step that counts characters where bytes are meant, or converts
    // through the wrong table, would then select the wrong text.
    return {{"Shift_JIS", tsk::TextEncoding::ShiftJis(), shiftJis(log), shiftJis("l.12 髙橋"),
             tsk::Cp932Codec::instance().fromUtf8("髙橋").bytes},
            {"UTF-8", tsk::TextEncoding::Utf8(), utf8(log), utf8("l.12 髙橋"), "𠮷😀"}};
}

} // namespace

class LogPaneEncodingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void eachLogIsShownInItsEncodingAndItsLineNumbersJump() {
        for (const LogRow& row : logRows()) {
            // Each row gets its own directory, so that doc.log lies beside the doc.tex it belongs
            // to, and its own settings file, so that nothing stored for one encoding reaches the
            // next.
            QDir(dir_.path()).mkdir(QString::fromLatin1(row.name));
            QString file = path(QStringLiteral("%1/doc.tex").arg(row.name));
            writeFile(file, "\\documentclass{jarticle}\r\n");
            writeFile(path(QStringLiteral("%1/doc.log").arg(row.name)), row.log);
            auto app = startActiveApp({QFile::encodeName(file).toStdString()}, prompter_,
                                      path(QStringLiteral("%1.json").arg(row.name)));
            QVERIFY2(app, row.name);
            tsk::EditorView& view = app->frame().view();
            std::string text;
            for (int line = 1; line <= 20; ++line)
                text += row.marked + " line " + std::to_string(line) + "\r\n";
            // The encoding is set before the text, since the marker bytes are already in that
            // encoding.
            app->document().SetTextEncoding(row.encoding);
            view.setDocumentText(text);
            // Cleared here so that the check at the end of the loop sees only changes made by
            // opening the log and jumping.
            app->document().SetModifiedFlag(false);

            QTest::keyClick(&view, Qt::Key_K, Qt::ControlModifier);
            tsk::EditorView* log = tsk::PaneSplitter::of(app->frame())->logPane();
            QVERIFY2(log, row.name);
            QCOMPARE(log->control().encoding(), row.encoding);
            const std::string& shown = log->control().Text();
            auto number = shown.find(row.shown.toStdString());
            QVERIFY2(number != std::string::npos, row.name);

            // The match starts at "l.12", so 3 bytes further on is the "2": the double-click falls
            // inside the number.
            std::optional<tsk::TextPoint> at = log->control().PosFromChar(int(number) + 3);
            QVERIFY(at);
            QPoint point(at->x + 1, at->y + 3);
            QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, point);
            QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, point);
            QTest::qWait(20);
            // The selection takes in the line's CR LF as well as its text.
            QCOMPARE(view.control().GetSelText(), row.marked + " line 12\r\n");
            QVERIFY(!app->document().IsModified());
        }
    }
};

QTEST_MAIN(LogPaneEncodingTest)
#include "LogPaneEncodingTest.moc"
