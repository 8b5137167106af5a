// The colour dialog: its grid, the picker with the custom colours, the
// resets, the user strings, and the command in the menus of both languages.
#include "AppTestSupport.h"
#include "colors/ColorSettingsDialog.h"
#include "colors/ColorSwatch.h"
#include "settings/SettingsStore.h"

#include <QColorDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Runs `step` on the next modal dialog of type T once it is shown.
template <typename T>
void whenShown(std::function<void(T*)> step) {
    // A zero timer fires only when an event loop runs. The step must therefore be armed before the
    // call that opens the dialog, and it then runs inside the dialog's own loop.
    QTimer::singleShot(0, [step] {
        T* dialog = nullptr;
        // Polls until the active modal widget is a T. On a timeout the macro returns from the
        // lambda, so `step` is not run with a null dialog.
        QTRY_VERIFY((dialog = qobject_cast<T*>(QApplication::activeModalWidget())));
        step(dialog);
    });
}

// Answers the next colour picker: with a colour, or Cancel when invalid.
void answerPicker(const QColor& chosen, std::function<void(QColorDialog*)> mix = nullptr) {
    // `mix` runs before the choice is looked at, so a test can change or read the custom colours
    // even in a picker that it then cancels.
    whenShown<QColorDialog>([chosen, mix](QColorDialog* picker) {
        if (mix)
            mix(picker);
        if (!chosen.isValid())
            return picker->reject();
        picker->setCurrentColor(chosen);
        picker->accept();
    });
}

// Finds a child by object name. The result is null when no push button bears the name, and the
// tests use it unchecked.
QPushButton* button(QWidget& dialog, const QString& name) {
    return dialog.findChild<QPushButton*>(name);
}

// The edits are named by number, so id 1093 looks for "edit1093".
QLineEdit* edit(QWidget& dialog, int id) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("edit%1").arg(id));
}

// Text as an input method commits it.
void commitInput(QWidget* widget, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(widget, &commit);
}

// What a swatch shows in its middle.
QColor shownColor(QWidget& dialog, int id) {
    // Reads a painted pixel, not a stored value, so a swatch that was set but not repainted with
    // its new colour fails the comparison.
    QWidget* swatch = button(dialog, QStringLiteral("color%1").arg(id));
    QImage image = swatch->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The texts of the sunken labels and the edits, row by row, left to right;
// widgets whose middles are a few pixels apart share a row.
QStringList gridReadingOrder(QWidget& dialog) {
    // Each cell is the widget's middle and the string it is listed under. Middles are used because
    // labels and edits in one row may differ in height.
    std::vector<std::pair<QPoint, QString>> cells;
    // Maps to the dialog's coordinates, so that widgets with different parents can be compared.
    // The dialog must be an ancestor of the widget.
    auto middle = [&dialog](QWidget* widget) {
        return widget->mapTo(&dialog, widget->rect().center());
    };
    // The sunken frame tells the grid's character labels from other labels of the dialog.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->frameShadow() == QFrame::Sunken)
            cells.emplace_back(middle(label), label->text());
    }
    // Edits are listed by object name, so the order comes out the same whatever text they hold.
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
        cells.emplace_back(middle(field), field->objectName());
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        // Middles at y 50 and 53 count as one row and are ordered by x; at 50 and 56 the upper one
        // comes first. This relies on the grid's rows lying more than 4 pixels apart.
        if (qAbs(a.first.y() - b.first.y()) > 4)
            return a.first.y() < b.first.y();
        return a.first.x() < b.first.x();
    });
    QStringList order;
    for (const auto& cell : cells)
        order << cell.second;
    return order;
}

} // namespace

// Most tests build the dialog directly on a settings store; the last one reaches it through the
// application's menu command and checks what ends up in the settings file.
class ColorSettingsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString settingsPath() const { return dir_.filePath("settings.json"); }
    // Builds a new store on the same path at each call, so a test can look at the file's values
    // apart from a store that is already open.
    tsk::SettingsStore store() const { return tsk::SettingsStore(settingsPath().toStdString()); }

private slots:
    // Runs before each test function, so no test sees colours or a language left by another.
    void init() { QFile::remove(settingsPath()); }

    void gridFollowsThePaintingOrder() {
        tsk::SettingsStore settings = store();
        tsk::ColorSettingsDialog dialog(settings, false);
        dialog.show();
        // The layout has to be in place before positions and painted colours mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("色の設定　[テキスト・背景・文字]"));
        // Read row by row, the edit numbers run down the columns: 1093, 1094 and 1095 stand in
        // three successive rows, with 1096 to 1098 beside them. In the last two rows 1099 stands
        // above 1100.
        const QStringList expected{"$",        "%",        "\\",       "edit1093", "edit1096",
                                   "{",        "[",        "(",        "edit1094", "edit1097",
                                   "}",        "]",        ")",        "edit1095", "edit1098",
                                   "\\[",      "edit1099", "edit1101", "edit1103", "\\]",
                                   "edit1100", "edit1102", "edit1104"};
        QCOMPARE(gridReadingOrder(dialog), expected);
        // Each swatch stands right of its label on the same row.
        QLabel* dollar = nullptr;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            dollar = label->text() == "$" ? label : dollar;
        QWidget* swatch = button(dialog, "color1070");
        QVERIFY(swatch->x() > dollar->x());
        QVERIFY(qAbs(swatch->geometry().center().y() - dollar->geometry().center().y()) <= 2);
        // The settings file is absent here, so the swatches show the defaults.
        QCOMPARE(shownColor(dialog, 1070), QColor(255, 0, 0));
        QCOMPARE(shownColor(dialog, 1073), QColor(90, 220, 90));
        QCOMPARE(shownColor(dialog, 1106), QColor(255, 255, 255));
    }

    void pickerKeepsTheCustomColours() {
        tsk::SettingsStore settings = store();
        tsk::ColorSettingsDialog dialog(settings, true);
        dialog.show();
        // The user mixes a colour into custom slot 3 and chooses another.
        answerPicker(QColor(10, 20, 30),
                     [](QColorDialog*) { QColorDialog::setCustomColor(3, QColor(1, 2, 3)); });
        // The answer is armed before the click, because the checks that follow expect the picker
        // to be closed already.
        button(dialog, "color1070")->click();
        QCOMPARE(dialog.settings().colors.characters[0], tsk::Rgb(10, 20, 30));
        QCOMPARE(shownColor(dialog, 1070), QColor(10, 20, 30));
        // QColorDialog holds its custom colours for the whole process. The dialog has to copy the
        // slot back into its own settings after the picker closes.
        QCOMPARE(dialog.settings().customColors[3], tsk::Rgb(1, 2, 3));

        // The next picker offers it again, whatever another picker left;
        // Cancel leaves the slot as it was.
        QColorDialog::setCustomColor(3, Qt::white);
        QColor offered;
        answerPicker(QColor(),
                     [&offered](QColorDialog*) { offered = QColorDialog::customColor(3); });
        button(dialog, "color1081")->click();
        // The colour was read while the picker was open, so the dialog had put its own slots back
        // over the white before showing it.
        QCOMPARE(offered, QColor(1, 2, 3));
        QCOMPARE(dialog.settings().colors.userColors[0], tsk::ColorSet::kUserStringDefault);
    }

    void resetsWriteAtOnceAndOutliveCancel() {
        tsk::SettingsStore settings = store();
        settings.WriteProfileInt("ColorTB", "BackColor", 0x112233);
        settings.WriteProfileInt("Colors", "$", 0x445566);
        settings.WriteProfileString("Colors", "Str2", "\\item");
        settings.WriteProfileInt("ColorCust", "CstClr0", 0x778899);
        tsk::ColorSettingsDialog dialog(settings, false);
        // String n belongs to edit 1092 + n: "Str2" shows in 1094 and "Str12" in 1104.
        QCOMPARE(edit(dialog, 1094)->text(), QStringLiteral("\\item"));
        // Colours are stored with red in the lowest byte: 0x112233 is red 0x33, green 0x22, blue
        // 0x11.
        QCOMPARE(shownColor(dialog, 1106), QColor(0x33, 0x22, 0x11));

        // Resets the "Colors" section only. Getting back the fallbacks -1 and "gone" shows that
        // the keys were removed, not overwritten with default values.
        button(dialog, "button1109")->click();
        QCOMPARE(settings.GetProfileInt("Colors", "$", -1), -1);
        QCOMPARE(settings.GetProfileString("Colors", "Str2", "gone"), std::string("gone"));
        QCOMPARE(edit(dialog, 1094)->text(), QString());
        QCOMPARE(shownColor(dialog, 1070), QColor(255, 0, 0));
        QCOMPARE(settings.GetProfileInt("ColorTB", "BackColor", -1), 0x112233);
        // Resets the text and background colours and leaves the custom colours, which button 1108
        // clears below.
        button(dialog, "button1110")->click();
        QCOMPARE(settings.GetProfileInt("ColorTB", "BackColor", -1), -1);
        QCOMPARE(shownColor(dialog, 1106), QColor(255, 255, 255));
        QCOMPARE(settings.GetProfileInt("ColorCust", "CstClr0", -1), 0x778899);
        button(dialog, "button1108")->click();
        QCOMPARE(settings.GetProfileInt("ColorCust", "CstClr0", -1), -1);
        dialog.reject();

        // The resets went to the store at once, so a new dialog starts from the defaults although
        // the first one was rejected.
        tsk::ColorSettingsDialog again(settings, false);
        QCOMPARE(again.settings().colors, tsk::ColorSet());
        QCOMPARE(again.settings().customColors[0], tsk::ColorSettings::kCustomDefault);
    }

    void userStringsAreTypedAsTextAndKeptAsShiftJis() {
        tsk::SettingsStore settings = store();
        settings.WriteProfileString("Colors", "Str12", "\xed\x40"); // a character with two codes
        tsk::ColorSettingsDialog dialog(settings, false);
        dialog.show();
        QLineEdit* first = edit(dialog, 1093);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Backslash);
        commitInput(first, QStringLiteral("ソ"));
        commitInput(first, QStringLiteral("é"));
        // "é" has no Shift_JIS form and is left out, while the text before it stays.
        QCOMPARE(first->text(), QStringLiteral("\\ソ"));
        QCOMPARE(edit(dialog, 1104)->text(), QStringLiteral("\u7e8a"));
        dialog.accept();
        // The second byte of "ソ" is 5C, the same as a backslash. The result is one typed backslash
        // followed by one two-byte character.
        QCOMPARE(dialog.settings().colors.userStrings[0], std::string("\\\x83\x5c"));
        // The untouched edit keeps its stored bytes. Encoding its shown text again could yield the
        // character's other code.
        QCOMPARE(dialog.settings().colors.userStrings[11], std::string("\xed\x40"));
    }

    void commandInBothLanguagesWritesAndSendsTheHint() {
        for (bool english : {false, true}) {
            // init() runs once for the whole function, so the second language needs its own clean
            // file. The language is written before the application starts, since the menus are
            // checked right after.
            QFile::remove(settingsPath());
            store().WriteProfileInt("Settings", "English", english ? 1 : 0);
            RecordingPrompter prompter;
            auto app = startActiveApp({}, prompter, settingsPath());
            QVERIFY(app);
            QAction* command = app->frame().action("SetColor");
            QVERIFY(command);
            QCOMPARE(command->text(),
                     english ? QStringLiteral("Set Color") : QStringLiteral("色の設定"));
            // The command's number depends on the language too, not just its text.
            QCOMPARE(command->data().toInt(), english ? 32921 : 32920);
            QMenu* viewMenu = nullptr;
            for (QAction* menu : app->frame().menuBar()->actions())
                viewMenu =
                    menu->text() == (english ? "View (&V)" : "表示 (&V)") ? menu->menu() : viewMenu;
            QVERIFY(viewMenu && viewMenu->actions().contains(command));

            // The spy has to be listening before the command is triggered, as it records only
            // later signals.
            QSignalSpy hints(&app->frame().view(), &tsk::EditorView::hintReceived);
            // Two dialogs are nested here: this step runs in the settings dialog, and arms the
            // picker's answer before clicking the swatch that opens the picker.
            whenShown<tsk::ColorSettingsDialog>([english](tsk::ColorSettingsDialog* dialog) {
                QCOMPARE(dialog->windowTitle(),
                         english ? QStringLiteral("Set Colors")
                                 : QStringLiteral("色の設定　[テキスト・背景・文字]"));
                answerPicker(QColor(0, 0, 128));
                button(*dialog, "color1105")->click();
                dialog->accept();
            });
            command->trigger();
            QCOMPARE(store().GetProfileInt("ColorTB", "TextColor", -1), int(tsk::Rgb(0, 0, 128)));
            // Accepting writes the custom colours as well, including slot 15, which nobody
            // changed.
            QCOMPARE(store().GetProfileInt("ColorCust", "CstClr15", -1), 0xffffff);
            QVERIFY(hints.contains(QVariantList{333}));
        }
    }
};

QTEST_MAIN(ColorSettingsTest)
#include "ColorSettingsTest.moc"
