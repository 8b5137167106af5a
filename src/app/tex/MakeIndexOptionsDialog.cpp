/*
 * Builds the dialog for mendex options in code and hands the entries back as plain data. The
 * constructor fills the widgets from the given data, and data() reads them again, so the caller's
 * copy stays untouched until it asks for the result.
 */
#include "tex/MakeIndexOptionsDialog.h"

#include "tex/TexMessages.h"
#include "tex/TexTools.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tsk {

namespace {

QLabel* label(const char* text, QWidget* parent) {
    // The parent owns the label, so no caller deletes it.
    auto* shown = new QLabel(QString::fromUtf8(text), parent);
    shown->setWordWrap(true);
    return shown;
}

} // namespace

MakeIndexOptionsDialog::MakeIndexOptionsDialog(const MakeIndexOptionsData& data, bool english,
                                               QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("MakeIndexOptionsDialog"));
    setWindowTitle(QString::fromUtf8(texmsg::kMakeIndexOptionsCaption));
    options_ = new QLineEdit(QString::fromStdString(data.options), this);
    options_->setObjectName(QStringLiteral("options"));
    never_ = new QCheckBox(QString::fromUtf8(texmsg::kMakeIndexOptionsNever.get(english)), this);
    never_->setObjectName(QStringLiteral("never"));
    // Only 1 ticks the box, and data() returns only 0 or 1: a stored 2 would show unticked and
    // come back as 0.
    never_->setChecked(data.never == 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(english ? QStringLiteral("Cancel") : QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(texmsg::kMakeIndexOptionsIntro.get(english), this));
    // The default options are shown as text above the edit line, for reference, and are not filled
    // in.
    layout->addWidget(label(TexTools::kDefaultMkIdxDialogOptions, this));
    layout->addWidget(options_);
    layout->addWidget(label(texmsg::kMakeIndexOptionsOther.get(english), this));
    layout->addWidget(label(texmsg::kMakeIndexOptionsMenu.get(english), this));
    layout->addWidget(never_);
    layout->addWidget(buttons);
}

MakeIndexOptionsData MakeIndexOptionsDialog::data() const {
    // UTF-8 matches the fromStdString in the constructor, so unedited non-ASCII options survive
    // the round trip.
    QByteArray options = options_->text().toUtf8();
    return {std::string(options.constData(), std::size_t(options.size())),
            never_->isChecked() ? 1 : 0};
}

} // namespace tsk
