// The paper-size and MakeIndex dialogs in both languages.
#include "tex/MakeIndexOptionsDialog.h"
#include "tex/PdfPaperDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Looks for a label whose entire text matches, so trailing blanks in the expected texts count.
bool showsText(const QWidget& dialog, const QString& text) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

} // namespace

class TexDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void paperBoxesExcludeEachOther() {
        // The three values are untilRestart, fromNow and size, in the order in which data() is
        // checked below.
        tsk::PdfPaperDialog dialog({1, 0, 4}, false);
        QVERIFY(dialog.untilRestartBox()->isChecked());
        QVERIFY(!dialog.fromNowBox()->isChecked());
        QCOMPARE(dialog.sizes()->checkedId(), 4);
        QCOMPARE(dialog.sizes()->checkedButton()->text(), QStringLiteral("Landscape"));

        dialog.fromNowBox()->click();
        QVERIFY(!dialog.untilRestartBox()->isChecked());
        QVERIFY(dialog.fromNowBox()->isChecked());
        dialog.untilRestartBox()->click();
        QVERIFY(dialog.untilRestartBox()->isChecked());
        QVERIFY(!dialog.fromNowBox()->isChecked());
        // Clicking a checked box clears it without checking the other. Unlike radio buttons, the
        // two may both be off; they just cannot both be on.
        dialog.untilRestartBox()->click();
        QVERIFY(!dialog.untilRestartBox()->isChecked());
        QVERIFY(!dialog.fromNowBox()->isChecked());

        dialog.fromNowBox()->click();
        dialog.sizes()->button(7)->click();
        // The dialog is not executed here. Clicking OK alone sets the result, and data() is read
        // from the widgets afterwards.
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog was opened with untilRestart set to 1 and size 4, so all three values here
        // come from the clicks and not from the initial data.
        QCOMPARE(dialog.data().untilRestart, 0);
        QCOMPARE(dialog.data().fromNow, 1);
        QCOMPARE(dialog.data().size, 7);
    }

    void paperDialogTexts() {
        tsk::PdfPaperDialog japanese({0, 0, 1}, false);
        QCOMPARE(japanese.windowTitle(), QStringLiteral("PDF 作成の用紙サイズ"));
        QCOMPARE(japanese.sizes()->checkedId(), 1);
        QCOMPARE(japanese.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
                 QStringLiteral("ｷｬﾝｾﾙ"));
        // The hint names the menu path in the dialog's language, so it has to be kept in step with
        // the menu texts.
        QVERIFY(
            showsText(japanese, QStringLiteral("メニューの [TeX]→[PDF作成サイズ] でも変更可能")));

        tsk::PdfPaperDialog english({0, 0, 13}, true);
        QCOMPARE(english.windowTitle(), QStringLiteral("PDF Paper Size"));
        QCOMPARE(english.sizes()->checkedButton()->text(), QStringLiteral("Tabloid"));
        // The trailing blank belongs to the text and is compared as well.
        QCOMPARE(english.untilRestartBox()->text(),
                 QStringLiteral("to the next time. (Reset settings in the time.) "));
        QCOMPARE(english.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
                 QStringLiteral("CANCEL"));
    }

    void makeIndexOptions() {
        tsk::MakeIndexOptionsDialog dialog({"-s myindex", 0}, true);
        // The title is Japanese even though the dialog was created in English; only the texts
        // inside follow the language.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("MakeIndex のオプション"));
        QVERIFY(showsText(dialog, QStringLiteral("Changable also by [Opt of MkIndex] of [TeX] in "
                                                 "the menu. ")));
        QCOMPARE(dialog.optionsEdit()->text(), QStringLiteral("-s myindex"));
        dialog.optionsEdit()->setText(QStringLiteral("-s other -g"));
        // The box starts unchecked because the second value passed in is 0, so one click makes
        // data() report 1.
        dialog.neverBox()->click();
        tsk::MakeIndexOptionsData data = dialog.data();
        QCOMPARE(data.options, std::string("-s other -g"));
        QCOMPARE(data.never, 1);

        // The other direction: a stored 1 has to show up as a checked box, and empty options are
        // accepted.
        tsk::MakeIndexOptionsDialog japanese({"", 1}, false);
        QVERIFY(japanese.neverBox()->isChecked());
        QCOMPARE(japanese.neverBox()->text(),
                 QStringLiteral("今後、自動ではこのメッセージを表示しない。"));
    }
};

QTEST_MAIN(TexDialogsTest)
#include "TexDialogsTest.moc"
