/*
 * Tests sorting, ranking, area copying and table layout in a running editor, mostly by answering
 * the dialogs as a user would. A test queues its answer with onNextDialog and then runs the
 * command, which blocks until that answer closes the dialog; only afterwards are text and stored
 * settings compared. Undo and redo go through real key presses, which need an active, focused view
 * and up-to-date command states, both of which press takes care of. Dialog choices end up in the
 * settings file, so init deletes it to give the next test the defaults.
 */
#include "AppTestSupport.h"
#include "CalcTestSupport.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// The scores 70, 95, 80 are in neither rising nor falling order, so a sort in either direction
// would show.
const QByteArray kScores("n\tv\t\r\n"
                         "a\t70\t\r\n"
                         "b\t95\t\r\n"
                         "c\t80\t\r\n");

QByteArray textOf(tsk::EditorView& view) {
    return QByteArray::fromStdString(view.control().GetWindowText());
}

} // namespace

// The sorting, ranking, area and table commands of the calculation menus,
// driven through their menus and dialogs.
class CalcTableTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    RecordingPrompter prompter_;

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // The file has to exist before the start, since the app gets its path as an argument. Null
    // when the editor does not come up.
    std::unique_ptr<tsk::TsumikageApp> open(const char* name, const QByteArray& bytes) {
        writeFile(path(name), bytes);
        return startActiveApp({QFile::encodeName(path(name)).toStdString()}, prompter_,
                              dir_.filePath("settings.json"));
    }

    // Runs `answer` on the next modal dialog once it is shown (a menu may
    // open first), giving up after a few seconds.
    static void onNextDialog(std::function<void(QDialog&)> answer, int tries = 200) {
        // Looks every 10 ms, at most 201 times, so for about two seconds, and then stops without
        // failing the test. Each timer holds its own copy of `answer`, but what that captures by
        // reference must still exist; this holds while the test waits in the command that opened
        // the dialog.
        QTimer::singleShot(10, [answer, tries] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                answer(*dialog);
            else if (tries > 0)
                onNextDialog(answer, tries - 1);
        });
    }

    // Lets idle-time work (the commands' enabled states) run, as it does
    // between the user's keystrokes.
    static void idle() { QTest::qWait(20); }

    // Presses Ctrl + `key` in the view. Without a window manager nothing
    // gives the main window back its activation when a dialog closes, so the
    // test does.
    static void press(tsk::EditorView& view, Qt::Key key) {
        if (!view.hasFocus()) {
            view.window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(view.window()));
            view.setFocus();
        }
        // The undo and redo commands get their enabled state at idle time, so a key sent right
        // after a change could meet a command that is still disabled.
        idle();
        QTest::keyClick(&view, key, Qt::ControlModifier);
    }

    static void clickOk(QDialog& dialog) {
        // Clicks the button itself instead of calling accept, so the dialog closes only if its OK
        // button exists and is enabled.
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    static void typeInto(QDialog& dialog, const char* field, const QString& text) {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field));
        // Selecting the old value makes the typed keys replace it. Key events also pass the
        // field's validator, if it has one, which setText would not.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

private slots:
    void init() { QFile::remove(dir_.filePath("settings.json")); }

    void sortFromTheDialogUndoesInOneStep() {
        auto app = open("scores.vud", kScores);
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          pointAt(view, int(kScores.indexOf("70"))));
        QString shownFirst;
        QString shownLast;
        QString shownColumn;
        // The strings are filled while the dialog is alive and compared after it has closed, since
        // contextMenu returns only then.
        onNextDialog([&](QDialog& dialog) {
            shownColumn = dialog.findChild<QComboBox*>("column")->currentText();
            shownFirst = dialog.findChild<QLineEdit*>("first")->text();
            shownLast = dialog.findChild<QLineEdit*>("last")->text();
            QVERIFY(dialog.findChild<QCheckBox*>("descending")->isChecked());
            QVERIFY(dialog.findChild<QCheckBox*>("values")->isChecked());
            clickOk(dialog);
        });
        contextMenu(view, QStringLiteral("行の並べ替え"));
        // The click put the caret into the 70, in the second column of the second row; the
        // proposed rows 2 to 4 leave the header out of the sort.
        QCOMPARE(shownColumn, QStringLiteral("B"));
        QCOMPARE(shownFirst, QStringLiteral("2"));
        QCOMPARE(shownLast, QStringLiteral("4"));
        const QByteArray sorted("n\tv\t\r\n"
                                "b\t95\t\r\n"
                                "c\t80\t\r\n"
                                "a\t70\t\r\n");
        QCOMPARE(textOf(view), sorted);
        QVERIFY(app->document().IsModified());
        QCOMPARE(app->settings().GetProfileInt("Settings", "Down", -1), 1);

        // One Ctrl+Z has to bring back both the row order and the unmodified state, and one Ctrl+Y
        // the whole sort.
        press(view, Qt::Key_Z);
        QCOMPARE(textOf(view), kScores);
        QVERIFY(!app->document().IsModified());
        press(view, Qt::Key_Y);
        QCOMPARE(textOf(view), sorted);
    }

    void ascendingAsTextFromTheDialog() {
        auto app = open("text.vud", "x\t9\t\r\ny\t10\t\r\n");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        view.control().SetSel(2, 2);
        onNextDialog([](QDialog& dialog) {
            // Both boxes start checked, as no settings are stored, so a click clears each. As text
            // "10" comes before "9" because '1' sorts below '9'; by value the rows would stay as
            // they are.
            QTest::mouseClick(dialog.findChild<QCheckBox*>("descending"), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QCheckBox*>("values"), Qt::LeftButton);
            clickOk(dialog);
        });
        app->frame().router().execute("CalcSortRows");
        QCOMPARE(textOf(view), QByteArray("y\t10\t\r\nx\t9\t\r\n"));
        // The default of -1 tells a stored 0 from a key that was never written.
        QCOMPARE(app->settings().GetProfileInt("Settings", "Value", -1), 0);
    }

    void rankingInsertsSharedRanks() {
        auto app = open("rank.vud", "80\t\r\n95\t\r\n80\t\r\n70\t\r\n");
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        onNextDialog([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("順位付け・番号列の挿入"));
            QVERIFY(dialog.findChild<QCheckBox*>("rank")->isChecked());
            clickOk(dialog);
        });
        contextMenu(view, QStringLiteral("順位・番号列の挿入"));
        // The rows are sorted downwards and a rank column goes in front. The two 80s share rank 2,
        // and the 70 gets 4 because three values are larger. The single undo below takes back both
        // the sort and the new column.
        QCOMPARE(textOf(view), QByteArray("1\t95\t\r\n2\t80\t\r\n2\t80\t\r\n4\t70\t\r\n"));
        press(view, Qt::Key_Z);
        QCOMPARE(textOf(view), QByteArray("80\t\r\n95\t\r\n80\t\r\n70\t\r\n"));
    }

    void enableRulesFollowTheAreaAndTheClipboard() {
        auto app = open("rules.vud", kScores);
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QStringList texts = contextMenu(view);
        QVERIFY(texts.contains(QStringLiteral("上の範囲の貼付 (off)")));
        QVERIFY(texts.contains(QStringLiteral("偏差値　（列の選択範囲に対し、右へ） (off)")));
        QVERIFY(texts.contains(QStringLiteral("コピー/切取列の挿入")));
        QVERIFY(texts.contains(QStringLiteral("表の作成")));
        QVERIFY(texts.contains(QStringLiteral("表の幅の変更")));
        QCOMPARE(texts.last(), QStringLiteral("表計算モードの解除"));

        // The values of column B, rows 2 to 4: one column, three rows.
        dragSelect(view, int(kScores.indexOf("70")), int(kScores.indexOf("80")) + 2);
        // Besides listing the entries this triggers the copy, which is what enables CalcPasteArea
        // below; the text itself must not change.
        texts = contextMenu(view, QStringLiteral("選択範囲のコピー"));
        QVERIFY(texts.contains(QStringLiteral("偏差値　（列の選択範囲に対し、右へ）")));
        QVERIFY(texts.contains(QStringLiteral("選択範囲の削除")));
        QVERIFY(texts.contains(QStringLiteral("選択範囲へ空白セルの挿入")));
        QVERIFY(texts.contains(QStringLiteral("コピー/切取列の挿入 (off)")));
        QVERIFY(texts.contains(QStringLiteral("表の作成 (off)")));
        QVERIFY(app->frame().router().state("CalcPasteArea").enabled);
        QCOMPARE(textOf(view), kScores);
    }

    void mainMenuHoldsTableCreationAndWidth() {
        auto app = open("menu.txt", "x");
        QVERIFY(app);
        QMenu* popup = nullptr;
        for (QAction* entry : app->frame().menuBar()->actions()) {
            if (entry->text() == QStringLiteral("表計算 (&C)"))
                popup = entry->menu();
        }
        QVERIFY(popup);
        QStringList texts;
        for (QAction* entry : popup->actions())
            texts << entry->text();
        QVERIFY(texts.contains(QStringLiteral("表の作成")));
        QVERIFY(texts.contains(QStringLiteral("表の幅の変更")));

        // Made outside the mode too: the caret's line, one empty line, the
        // header and the numbered rows.
        onNextDialog([](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("表の作成"));
            typeInto(dialog, "rows", QStringLiteral("2"));
            typeInto(dialog, "columns", QStringLiteral("3"));
            QTest::mouseClick(dialog.findChild<QCheckBox*>("header"), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QRadioButton*>("numbers1"), Qt::LeftButton);
            clickOk(dialog);
        });
        app->frame().action("CalcMakeTable")->trigger();
        // The row numbers take a column of their own: the 3 columns asked for and the numbers give
        // the headers A to D and four tabs in each row.
        QCOMPARE(textOf(app->frame().view()),
                 QByteArray("x\r\n\r\nA\tB\tC\tD\t\r\n1\t\t\t\t\r\n2\t\t\t\t\r\n"));
        QCOMPARE(app->settings().GetProfileInt("Settings", "No", -1), 1);
        QCOMPARE(app->settings().GetProfileInt("Settings", "ABC", -1), 1);
    }

    void tableWidthInEnglish() {
        writeFile(dir_.filePath("settings.json"), R"({"Settings":{"English":1}})");
        writeFile(path("wide.vud"), kScores);
        auto app = startActiveApp({QFile::encodeName(path("wide.vud")).toStdString()}, prompter_,
                                  dir_.filePath("settings.json"));
        QVERIFY(app);
        tsk::EditorView& view = app->frame().view();
        QString shown;
        onNextDialog([&shown](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Change Tab Stops"));
            auto* width = dialog.findChild<QComboBox*>("width");
            shown = width->currentText();
            // Index 2 is the entry for 12 characters. The control counts tab stops in quarters of
            // a character, so the 12 shows up there as 48.
            width->setCurrentIndex(2);
            clickOk(dialog);
        });
        contextMenu(view, QStringLiteral("Change the Table Width"));
        QCOMPARE(shown, QStringLiteral("8"));
        QCOMPARE(view.tabWidth(), 12);
        QCOMPARE(view.control().GetTabStops(), 48);
        QCOMPARE(app->settings().GetProfileInt("Settings", "RetuHaba", 0), 12);
    }
};

// The class is declared in this .cpp file, so its moc output has to be included here as well.
QTEST_MAIN(CalcTableTest)
#include "CalcTableTest.moc"
