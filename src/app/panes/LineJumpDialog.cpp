/*
 * Asks for a line number and for the way lines are counted. The caller passes in the values to
 * start with, runs the dialog and, once it is accepted, reads line() and logical(). An entry that
 * is not a valid line number brings a message and keeps the dialog open.
 */
#include "panes/LineJumpDialog.h"

#include "prompt/Prompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <charconv>
#include <string>

namespace tsk {

namespace {

constexpr std::uint32_t kLastLine = 4294967295u;

// Gives the line number, or nothing when the entry is not a whole decimal number from 1 to
// kLastLine; spaces around it are allowed.
std::optional<std::uint32_t> parseLine(const QString& entry) {
    std::string text = entry.trimmed().toStdString();
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading into 64 bits lets 4294967296 parse and then fail the range test. The test of end
    // refuses "12a", where parsing stops after 12, and from_chars itself refuses a sign in "+5" or
    // "-5".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > kLastLine)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

} // namespace

LineJumpDialog::LineJumpDialog(bool english, std::uint32_t line, bool logical, Prompter& prompter,
                               QWidget* parent)
    : QDialog(parent), prompter_(prompter), english_(english), line_(line) {
    setObjectName(QStringLiteral("LineJumpDialog"));
    setWindowTitle(english ? QStringLiteral("Jump to") : QStringLiteral("指定行ジャンプ"));
    edit_ = new QLineEdit(QString::number(line), this);
    edit_->setObjectName(QStringLiteral("LineNumber"));
    edit_->selectAll();
    logical_ =
        new QCheckBox(english ? QStringLiteral("Logical Line") : QStringLiteral("論理行"), this);
    logical_->setObjectName(QStringLiteral("LogicalLine"));
    logical_->setChecked(logical);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* jump =
        buttons->addButton(english ? QStringLiteral("Jump") : QStringLiteral("ジャンプ"),
                           QDialogButtonBox::AcceptRole);
    // As the default button it is pressed by Enter in the number field.
    jump->setDefault(true);
    buttons->addButton(english ? QStringLiteral("Cancel") : QStringLiteral("ｷｬﾝｾﾙ"),
                       QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &LineJumpDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LineJumpDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(english ? QStringLiteral("Line No.") : QStringLiteral("行番号"), edit_);
    form->addRow(logical_);
    form->addRow(buttons);
}

bool LineJumpDialog::logical() const {
    return logical_->isChecked();
}

// Overrides the dialog's closing step. A refused entry is selected again, ready to be typed over,
// and line_ changes only for a valid one, so after a cancel line() still returns the number the
// dialog was opened with.
void LineJumpDialog::accept() {
    std::optional<std::uint32_t> line = parseLine(edit_->text());
    if (!line) {
        prompter_.message(english_ ? "Please enter an integer between 1 and 4294967295."
                                   : "1 から 4294967295 までの整数を入力してください。",
                          MessageButtons::Ok, MessageIcon::Exclamation);
        edit_->setFocus();
        edit_->selectAll();
        return;
    }
    line_ = *line;
    QDialog::accept();
}

} // namespace tsk
