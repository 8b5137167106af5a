/*
 * Builds a modal choice of six radio buttons whose group ids are the index itself, so the index
 * goes in and comes out without conversion.
 */
#include "assist/MinimumLettersDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tsk {

MinimumLettersDialog::MinimumLettersDialog(bool english, int index, QWidget* parent)
    : QDialog(parent), group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("MinimumLettersDialog"));
    setWindowTitle(english ? QStringLiteral("Minimum Letter Number ")
                           : QStringLiteral("最低文字数の設定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        english ? QStringLiteral("Choose the minimum  letter number of TeX commands. \n(Default "
                                 "is 4 letters.)")
                : QStringLiteral("入力支援に表示する TeX コマンドの最低文字数を選択して下さい。\n"
                                 "（デフォルトは 4 文字です。）"),
        this));
    auto* radios = new QHBoxLayout;
    // Ids run from 0 to 5 and labels from 2 to 7: the default of 4 letters is index 2.
    for (int i = 0; i < 6; ++i) {
        auto* radio = new QRadioButton(QString::number(i + 2), this);
        group_->addButton(radio, i);
        radios->addWidget(radio);
    }
    layout->addLayout(radios);
    // An index outside 0 to 5 finds no button and leaves all of them unchecked.
    if (QAbstractButton* checked = group_->button(index))
        checked->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Gives -1 while no button is checked, which can happen only if the constructor got an index out
// of range.
int MinimumLettersDialog::index() const {
    return group_->checkedId();
}

} // namespace tsk
