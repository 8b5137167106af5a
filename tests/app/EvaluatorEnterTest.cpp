/*
 * Types lines into a running editor and checks what Return makes of them: a calculation ending in
 * "=" gets its result appended, and a line of x1 to x10 values is turned into the result of the
 * formula typed before it. Tests begin with start(), which renews the settings file and the
 * prompter before it creates the app, then send key events and compare the whole text and the
 * caret.
 */
#include "AppTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {} // namespace

class EvaluatorEnterTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    std::string stdPath(const char* name) const {
        return QFile::encodeName(path(name)).toStdString();
    }

    // Starts on `file` (a new document when empty) with the window active.
    std::unique_ptr<tsk::TsumikageApp> start(const char* file, int decimals = -1) {
        // The file and the variable naming it must be ready before the app is created. A negative
        // decimals value leaves the setting out, so the app's own default applies, which gives one
        // decimal as in 7.0.
        QFile::remove(path("settings.json"));
        qputenv("TSUMIKAGE_SETTINGS", QFile::encodeName(path("settings.json")));
        if (decimals >= 0)
            tsk::SettingsStore(stdPath("settings.json"))
                .WriteProfileInt("Settings", "Sho", decimals);
        prompter_ = RecordingPrompter();
        std::vector<std::string> arguments;
        if (*file)
            arguments.push_back(stdPath(file));
        auto app = std::make_unique<tsk::TsumikageApp>(arguments, &prompter_);
        if (!app->InitInstance())
            return nullptr;
        app->frame().activateWindow();
        if (!QTest::qWaitForWindowActive(&app->frame()))
            return nullptr;
        app->frame().view().setFocus();
        return app;
    }

    static void typeLine(tsk::EditorView& view, const char* line) {
        QTest::keyClicks(&view, QString::fromUtf8(line));
        QTest::keyClick(&view, Qt::Key_Return);
    }

    static QByteArray text(tsk::TsumikageApp& app) {
        return QByteArray::fromStdString(app.frame().view().control().GetWindowText());
    }
    // A selection that is not empty gives -1, which no expected offset equals, so a comparison
    // also proves that nothing is selected.
    static int caret(tsk::TsumikageApp& app) {
        tsk::TextSelection selection = app.frame().view().control().GetSel();
        return selection.start == selection.end ? selection.start : -1;
    }

private slots:
    void rewritesTheLineWithItsResult() {
        auto app = start("");
        QVERIFY(app);
        // Multiplication comes first: 1+6 is 7, where working from left to right would give 9. The
        // result line has 9 characters, so the caret after CR LF is at 11.
        typeLine(app->frame().view(), "1+2*3=");
        QCOMPARE(text(*app), QByteArray("1+2*3=7.0\r\n"));
        QCOMPARE(caret(*app), 11);
        QVERIFY(app->document().IsModified());
        QVERIFY(prompter_.messages.empty());
    }

    void linesWithoutEqualOrOperatorStayAsTyped() {
        auto app = start("");
        QVERIFY(app);
        typeLine(app->frame().view(), "1+2");
        typeLine(app->frame().view(), "5=");
        QCOMPARE(text(*app), QByteArray("1+2\r\n5=\r\n"));
    }

    void usesTheDecimalsSetting() {
        auto app = start("", 3);
        QVERIFY(app);
        // 2.5 is filled up with zeros to three decimals.
        typeLine(app->frame().view(), "10/4=");
        QCOMPARE(text(*app), QByteArray("10/4=2.500\r\n"));
    }

    void definitionsLineGivesTheFormulasResult() {
        auto app = start("");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        // With the values below this is 2*3+5 = 11. x10 must be read as one name: putting in x1
        // first would turn it into 20 and give 26.
        typeLine(view, "x1*x2+x10");
        const char* values = "x1=2, x2=3, x3=0, x4=0, x5=0, x6=0, x7=0, x8=0, x9=0, x10=5";
        typeLine(view, values);
        const QByteArray result = QByteArray("11.0, if ") + values + "\r\n";
        QCOMPARE(text(*app), "x1*x2+x10\r\n" + result + "\r\n");
        // The formula and its CR LF take 11 bytes, so the caret stands behind the result line.
        // Another CR LF still follows it, which is why the next step moves to the end of the text.
        QCOMPARE(caret(*app), 11 + int(result.size()));

        // The formula stays remembered for the next values.
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        typeLine(view, "x1=1, x2=1, x3=0, x4=0, x5=0, x6=0, x7=0, x8=0, x9=0, x10=1");
        QVERIFY(text(*app).endsWith("\r\n2.0, if x1=1, x2=1, x3=0, x4=0, x5=0, x6=0, x7=0, x8=0, "
                                    "x9=0, x10=1\r\n\r\n"));
        QVERIFY(prompter_.messages.empty());
    }

    void badExpressionShowsTheMessage() {
        auto app = start("");
        QVERIFY(app);
        // The message does not swallow the key: Return still breaks the line, and the caret goes
        // to 5+2 = 7.
        typeLine(app->frame().view(), "1+2)=");
        QCOMPARE(prompter_.messages, std::vector<std::string>{"( が足りません。"});
        QCOMPARE(text(*app), QByteArray("1+2)=\r\n"));
        QCOMPARE(caret(*app), 7);
    }

    void worksInCalculationModeOnTheLastCell() {
        // Only the last cell holds a calculation; the cells and tabs before it must stay as they
        // are.
        writeFile(path("sheet.vud"), "1\t2\t3+4=");
        auto app = start("sheet.vud");
        QVERIFY(app);
        QVERIFY(app->frame().view().calcMode());
        QTest::keyClick(&app->frame().view(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&app->frame().view(), Qt::Key_Return);
        QCOMPARE(text(*app), QByteArray("1\t2\t3+4=7.0\r\n"));
    }

    void readOnlyTextIsLeftAlone() {
        // The .log file opens read-only, so Return may neither add a result nor break the line.
        writeFile(path("run.log"), "1+1=");
        auto app = start("run.log");
        QVERIFY(app);
        QTest::keyClick(&app->frame().view(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&app->frame().view(), Qt::Key_Return);
        QCOMPARE(text(*app), QByteArray("1+1="));
    }
};

QTEST_MAIN(EvaluatorEnterTest)
#include "EvaluatorEnterTest.moc"
