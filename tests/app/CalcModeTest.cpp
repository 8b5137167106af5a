/*
 * Drives the table calculation mode in a running editor. Tests write a small table to a temporary
 * folder, start the app on it and act through mouse, keys, the context menu or the command router;
 * they then check the control's raw bytes, the saved file, command states or recorded messages. A
 * command that opens a modal dialog blocks until it closes, so its answer is queued on a timer
 * beforehand. The folder and the prompter are shared: init removes the settings file and
 * startActive resets the prompter, so a test needing other settings writes them before starting
 * the app.
 */
#include "AppTestSupport.h"
#include "CalcTestSupport.h"
#include "RecordingPrompter.h"
#include "TsumikageApp.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <map>

namespace {

// Four rows, every cell closed by a tab; the last row has an empty cell.
const QByteArray kTable("x\ta\tb\t\r\n"
                        "r1\t1\t2\t\r\n"
                        "r2\t3\t4\t\r\n"
                        "r3\t5\t\t\r\n");

} // namespace

class CalcModeTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so each test function gives its table a file name of its
    // own.
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Returns null when the app does not start or its window does not become active; callers check
    // that first. The settings variable is set before the app is built, and the app is handed the
    // address of prompter_, so it has to be destroyed before this object.
    std::unique_ptr<tsk::TsumikageApp> startActive(const QString& file) {
        prompter_ = RecordingPrompter();
        qputenv("TSUMIKAGE_SETTINGS", QFile::encodeName(dir_.filePath("settings.json")));
        auto app = std::make_unique<tsk::TsumikageApp>(
            std::vector<std::string>{QFile::encodeName(file).toStdString()}, &prompter_);
        if (!app->InitInstance())
            return nullptr;
        app->frame().activateWindow();
        if (!QTest::qWaitForWindowActive(&app->frame()))
            return nullptr;
        app->frame().view().setFocus();
        return app;
    }

    static void idle() { QTest::qWait(20); }

    // Triggers the right-click menu's entry labelled `label`; returns
    // whether it was there and enabled.
    static bool chooseFromContextMenu(tsk::EditorView& view, const QString& label) {
        // A disabled entry is listed with " (off)" behind its label, as the menu tests below
        // expect, so an exact match means an enabled one.
        return contextMenu(view, label).contains(label);
    }

    // Fills the fields of the next modal dialog by object name and presses OK.
    static void answerNextDialog(std::map<QString, QString> fields) {
        // Has to be queued before the command that opens the dialog: the zero timer then fires
        // inside the dialog's own event loop. The lambda keeps its own copy of the fields, as the
        // parameter is gone by then. A combo box takes its value as an index, a name that fits
        // neither kind of field is skipped, and without a modal dialog nothing happens.
        QTimer::singleShot(0, [fields] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (const auto& [name, value] : fields) {
                if (auto* edit = dialog->findChild<QLineEdit*>(name))
                    edit->setText(value);
                else if (auto* box = dialog->findChild<QComboBox*>(name))
                    box->setCurrentIndex(value.toInt());
            }
            dialog->accept();
        });
    }

private slots:
    // Qt Test calls this before each test function and each data row, so a stored language or line
    // number setting does not carry over.
    void init() { QFile::remove(dir_.filePath("settings.json")); }

    void rowSumsFromTheContextMenuAreOneUndoStep() {
        writeFile(path("table.vud"), kTable);
        auto app = startActive(path("table.vud"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QVERIFY(view.calcMode());
        // From the "1" of row 1 to the tab closing the empty cell of row 3
        // (columns 1 and 2).
        const int start = int(kTable.indexOf("1\t2"));
        // The start is searched as "1\t2" because a plain "1" would match the label "r1" first.
        // This match begins at 30, the tab closing the "5" cell; adding 2 puts the end at 32,
        // behind the tab of the empty cell.
        const int end = int(kTable.indexOf("\t\t\r\n")) + 2;
        dragSelect(view, start, end);
        QCOMPARE(view.control().GetSel().start, start);
        QCOMPARE(view.control().GetSel().end, end);
        idle();

        QVERIFY(chooseFromContextMenu(view, QStringLiteral("和・右＝行の和を後ろ（右）へ")));
        // The empty cell of row 3 adds nothing, so 5 gives 5.0. The header row lies outside the
        // selection but gets a new cell as well, which keeps the columns aligned.
        const QByteArray summed("x\ta\tb\t\x8d\x87\x8c\x76\t\r\n"
                                "r1\t1\t2\t3.0\t\r\n"
                                "r2\t3\t4\t7.0\t\r\n"
                                "r3\t5\t\t5.0\t\r\n");
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()), summed);
        QVERIFY(app->document().IsModified());
        QVERIFY(app->frame().router().execute("FileSave"));
        QCOMPARE(readFile(path("table.vud")), summed);
        QVERIFY(prompter_.messages.empty());

        if (!app->frame().router().handles("Undo"))
            QSKIP("The view has no undo command yet");
        // The command wrote into all four rows, so one undo that restores the exact table shows it
        // was a single step.
        QVERIFY(app->frame().router().execute("Undo"));
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()), kTable);
        QVERIFY(app->frame().router().execute("FileSave"));
        QCOMPARE(readFile(path("table.vud")), kTable);
    }

    void enableRulesFollowTheRecordedArea() {
        writeFile(path("rules.vud"), kTable);
        auto app = startActive(path("rules.vud"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        // One column of three rows: column results and column transforms only.
        const int start = int(kTable.indexOf("1\t2"));
        const int end = int(kTable.indexOf("5\t")) + 1;
        dragSelect(view, start, end);
        QStringList texts = contextMenu(view);
        QVERIFY(texts.contains(QStringLiteral("和・右＝行の和を後ろ（右）へ (off)")));
        QVERIFY(texts.contains(QStringLiteral("和・下＝列の和を下へ")));
        QVERIFY(texts.contains(QStringLiteral("列を一次変換 Y=aX+b し、後ろ（右）へ")));
        QVERIFY(texts.contains(QStringLiteral("行を一次変換 Y=aX+b し、下へ (off)")));
        QVERIFY(texts.contains(QStringLiteral("2列を四則計算し、結果を後ろ(右）へ")));
        QVERIFY(texts.contains(QStringLiteral("表の範囲選択")));
        QCOMPARE(texts.last(), QStringLiteral("表計算モードの解除"));
    }

    void englishMenuHasNoRangePick() {
        writeFile(dir_.filePath("settings.json"), R"({"Settings":{"English":1}})");
        writeFile(path("english.vud"), kTable);
        auto app = startActive(path("english.vud"));
        QVERIFY(app);
        QStringList texts = contextMenu(app->frame().view());
        QVERIFY(texts.contains(QStringLiteral("Sum of Row to Right (off)")));
        QVERIFY(texts.contains(QStringLiteral("Linear Trans. \"A->C, B->D\" to Bottom")));
        QVERIFY(!texts.contains(QStringLiteral("表の範囲選択")));
        QCOMPARE(texts.last(), QStringLiteral("Off the Calculation Mode"));
    }

    void shiftReleaseRecordsTheSelection() {
        writeFile(path("shift.vud"), kTable);
        auto app = startActive(path("shift.vud"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        // Selected in code, from column 0 of row 1 to column 0 of row 3; the Shift release that
        // follows is what has to record it as the area.
        view.control().SetSel(int(kTable.indexOf("r1")), int(kTable.indexOf("r3")));
        QTest::keyRelease(&view, Qt::Key_Shift);
        QVERIFY(app->frame().router().state("CalcSumColumnsBottom").enabled);
        QVERIFY(!app->frame().router().state("CalcScaleRowTop").enabled);
    }

    void invertedAreaDisablesSumsAndMeans() {
        writeFile(path("inverted.vud"), kTable);
        auto app = startActive(path("inverted.vud"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        // From column 2 of row 1 to column 1 of row 3.
        dragSelect(view, int(kTable.indexOf("2\t\r")), int(kTable.indexOf("5")));
        // A disabled command makes execute return false without a message. The area runs forwards
        // in the text, from 13 to 29, but backwards in columns, from 2 to 1.
        QVERIFY(!app->frame().router().execute("CalcSumColumnsBottom"));
        QVERIFY(!app->frame().router().execute("CalcMeanRowsLeft"));
        QVERIFY(prompter_.messages.empty());
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()), kTable);
    }

    void rangePickTakesTwoClicks() {
        writeFile(path("pick.vud"), kTable);
        auto app = startActive(path("pick.vud"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        app->frame().router().execute("CalcRangePick");
        const int start = int(kTable.indexOf("3\t4"));
        const int end = int(kTable.indexOf("4\t")) + 1;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointAt(view, start));
        // Position 0 lies above and to the left of the start at 20, so it is refused as the bottom
        // right corner. The pick goes on waiting, and the next click, at 23, completes it with the
        // old start.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointAt(view, 0));
        QCOMPARE(prompter_.messages, std::vector<std::string>{"終点（右下）を選び直して下さい。"});
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointAt(view, end));
        QCOMPARE(view.control().GetSel().start, start);
        QCOMPARE(view.control().GetSel().end, end);
        app->frame().router().execute("CalcSumRowsRight");
        QVERIFY(QByteArray::fromStdString(view.control().GetWindowText())
                    .contains("r2\t3\t4\t7.0\t\r\n"));
    }

    // Qt Test runs transformDialogValidatesIntegers once for each row added here.
    void transformDialogValidatesIntegers_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Japanese") << false;
        QTest::newRow("English") << true;
    }

    // The framework's validation text is Japanese in both interfaces.
    void transformDialogValidatesIntegers() {
        QFETCH(bool, english);
        tsk::SettingsStore(QFile::encodeName(dir_.filePath("settings.json")).toStdString())
            .WriteProfileInt("Settings", "English", english ? 1 : 0);
        writeFile(path("scale.vud"), "3\t\r\n5\t");
        auto app = startActive(path("scale.vud"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->findChild<QLineEdit*>("n")->setText(QString());
            dialog->accept();
            // Refused: the dialog is still open; now give real values.
            answerNextDialog({{"m", "1"}, {"n", "2"}, {"p", "1"}, {"q", "2"}});
        });
        // Blocks until the dialog closes, so both timers do their work inside this call. With 1/2
        // for both a and b, 3 becomes 2.0 and 5 becomes 3.0; nothing is selected, yet both rows
        // are transformed.
        app->frame().router().execute("CalcScaleColumnRight");
        QCOMPARE(prompter_.messages, std::vector<std::string>{"整数を入力してください。"});
        QCOMPARE(QByteArray::fromStdString(view.control().GetWindowText()),
                 QByteArray("3\t2.0\t\r\n5\t3.0\t"));
        QCOMPARE(app->settings().GetProfileInt("Settings", "Num", 1), 2);
    }

    void modeSwitchChangesWrapAndLineNumbers() {
        writeFile(path("plain.txt"), kTable);
        auto app = startActive(path("plain.txt"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QVERIFY(!view.calcMode());
        QVERIFY(view.wordWrap());
        // A .txt file opens outside the mode, unlike the .vud files above, so the switch is what
        // turns it on.
        app->frame().action("CalcModeSwitch")->trigger();
        QVERIFY(view.calcMode());
        QVERIFY(!view.wordWrap());
        QCOMPARE(view.lineNumberMode(), 1);
        QCOMPARE(app->settings().GetProfileInt("Settings", "Line", 0), 1);
        QCOMPARE(view.control().GetRect().top, view.control().GetMetrics().lineHeight());
        // The ruler row stays free when the window changes size.
        app->frame().resize(app->frame().width() - 40, app->frame().height() - 30);
        idle();
        QCOMPARE(view.control().GetRect().top, view.control().GetMetrics().lineHeight());
        QVERIFY(app->frame().action("CalcModeSwitch")->isChecked());
        QVERIFY(chooseFromContextMenu(view, QStringLiteral("表計算モードの解除")));
        QVERIFY(!view.calcMode());
        // Word wrap was on before the switch and has to come back when the mode is left.
        QVERIFY(view.wordWrap());
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(CalcModeTest)
#include "CalcModeTest.moc"
