/*
 * A base for the calculation dialogs: the caller creates fields, places them with addLine, runs
 * the dialog and reads the values back. The field makers only create a widget and set its start
 * value; it enters the layout when it is passed to addLine. Integer fields are also remembered in
 * integers_, which accept goes through before it lets the dialog close. Cancel skips that check.
 */
#include "calc/CalcDialogForm.h"

#include "prompt/Prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace tsk {

CalcDialogForm::CalcDialogForm(QWidget* parent, Prompter& prompter, bool english, const char* title)
    : QDialog(parent), prompter_(prompter), english_(english) {
    setWindowTitle(QString::fromUtf8(title));
    auto* layout = new QVBoxLayout(this);
    // Lines go into a layout of their own, so those added later still stand above the buttons.
    lines_ = new QVBoxLayout;
    layout->addLayout(lines_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(english ? QStringLiteral("Cancel") : QStringLiteral("キャンセル"));
    // accept is virtual, so the OK button reaches the check below and not QDialog::accept
    // directly.
    connect(buttons, &QDialogButtonBox::accepted, this, &CalcDialogForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CalcDialogForm::reject);
    layout->addWidget(buttons);
}

QLineEdit* CalcDialogForm::integerField(const char* name, int value, bool digitsOnly) {
    auto* field = new QLineEdit(QString::number(value), this);
    field->setObjectName(QString::fromLatin1(name));
    // Typing is limited to what may become an integer; the range is checked on OK.
    const QString pattern = digitsOnly ? QStringLiteral("[0-9]*") : QStringLiteral("[-+]?[0-9]*");
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
    field->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8);
    integers_.push_back(field);
    return field;
}

QComboBox* CalcDialogForm::choiceField(const char* name, const QStringList& entries, int index) {
    auto* field = new QComboBox(this);
    field->setObjectName(QString::fromLatin1(name));
    field->addItems(entries);
    // An index out of range, perhaps from a stored setting, falls back to the first entry.
    field->setCurrentIndex(index >= 0 && index < entries.size() ? index : 0);
    return field;
}

QCheckBox* CalcDialogForm::checkField(const char* name, const char* text, bool checked) {
    auto* field = new QCheckBox(QString::fromUtf8(text), this);
    field->setObjectName(QString::fromLatin1(name));
    field->setChecked(checked);
    return field;
}

QGroupBox* CalcDialogForm::optionGroup(const char* name, const char* title,
                                       const std::vector<const char*>& options, int index) {
    auto* group = new QGroupBox(QString::fromUtf8(title), this);
    group->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(group);
    // The button group is a child of the box, which is how chosenOption finds it again from the
    // box alone.
    auto* buttons = new QButtonGroup(group);
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(options[i]), group);
        // The object name is the group's name followed by the index: "side" gives "side0", "side1"
        // and so on.
        button->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(i));
        buttons->addButton(button, static_cast<int>(i));
        layout->addWidget(button);
    }
    // An unknown index chooses the first button, so `options` must hold at least one text.
    QAbstractButton* chosen = buttons->button(index);
    (chosen ? chosen : buttons->button(0))->setChecked(true);
    return group;
}

int CalcDialogForm::chosenOption(const QGroupBox* group) {
    const auto* buttons = group->findChild<QButtonGroup*>();
    // checkedId is -1 when nothing is checked; that, like a box without a button group, counts as
    // option 0.
    return buttons ? std::max(0, buttons->checkedId()) : 0;
}

void CalcDialogForm::addLine(const std::vector<Item>& items) {
    auto* line = new QHBoxLayout;
    for (const Item& item : items) {
        if (const char* const* text = std::get_if<const char*>(&item))
            line->addWidget(new QLabel(QString::fromUtf8(*text), this));
        else
            line->addWidget(std::get<QWidget*>(item));
    }
    // The stretch takes the spare width, keeping the items together at the left.
    line->addStretch();
    lines_->addLayout(line);
}

// toInt gives 0 for a text that is no integer, so the value is meaningful after OK but not
// necessarily after Cancel.
int CalcDialogForm::integerValue(const QLineEdit* field) {
    return field->text().toInt();
}

void CalcDialogForm::accept() {
    for (QLineEdit* field : integers_) {
        bool ok = false;
        // Fails on an empty text, a lone sign, and numbers beyond the range of int, such as
        // 3000000000.
        field->text().toInt(&ok);
        if (!ok) {
            prompter_.message(english_ ? "Please enter an integer." : "整数を入力してください。",
                              MessageButtons::Ok, MessageIcon::Exclamation);
            // Stops at the first bad field, in order of creation, and selects its text so that
            // typing replaces it.
            field->setFocus();
            field->selectAll();
            return;
        }
    }
    QDialog::accept();
}

} // namespace tsk
