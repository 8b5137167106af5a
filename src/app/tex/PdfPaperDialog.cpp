/*
 * Lets the user pick a paper size from a grid of radio buttons and set the two skip boxes. The
 * dialog works on its own copy of the data: box clicks change that copy at once and the boxes are
 * redrawn from it, while the size is taken over only on accept. Callers read the copy after the
 * dialog is accepted.
 */
#include "tex/PdfPaperDialog.h"

#include "tex/PaperSizes.h"
#include "tex/TexMessages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tsk {

namespace {

constexpr int kSizeColumns = 7;

QString text(const TexMessage& message, bool english) {
    return QString::fromUtf8(message.get(english));
}

} // namespace

PdfPaperDialog::PdfPaperDialog(const PdfPaperDialogData& data, bool english, QWidget* parent)
    : QDialog(parent), data_(data) {
    setObjectName(QStringLiteral("PdfPaperDialog"));
    setWindowTitle(text(texmsg::kPaperCaption, english));

    sizes_ = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    for (int index = 0; index < PaperSizes::kCount; ++index) {
        auto* button = new QRadioButton(QString::fromUtf8(PaperSizes::buttonText(index)), this);
        // The button's id is its paper index, which accept() stores as the size. Rows fill from
        // the left: index 9 goes to row 9 / 7 = 1, column 9 % 7 = 2.
        sizes_->addButton(button, index);
        grid->addWidget(button, index / kSizeColumns, index % kSizeColumns);
    }
    // A stored size without a button leaves all of them unchosen.
    if (QAbstractButton* chosen = sizes_->button(data_.size))
        chosen->setChecked(true);

    untilRestart_ = new QCheckBox(text(texmsg::kPaperUntilRestart, english), this);
    untilRestart_->setObjectName(QStringLiteral("untilRestart"));
    fromNow_ = new QCheckBox(text(texmsg::kPaperFromNow, english), this);
    fromNow_->setObjectName(QStringLiteral("fromNow"));
    showBoxes();
    // clicked comes from the user and not from setChecked, so showBoxes() can set both boxes
    // without setting off these handlers again.
    connect(untilRestart_, &QCheckBox::clicked, this, [this] {
        data_.clickUntilRestart();
        showBoxes();
    });
    connect(fromNow_, &QCheckBox::clicked, this, [this] {
        data_.clickFromNow();
        showBoxes();
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(text(texmsg::kPaperCancel, english));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text(texmsg::kPaperIntro, english), this));
    layout->addLayout(grid);
    layout->addWidget(new QLabel(text(texmsg::kPaperNoDialog, english), this));
    layout->addWidget(untilRestart_);
    layout->addWidget(fromNow_);
    layout->addWidget(new QLabel(text(texmsg::kPaperMenu, english), this));
    layout->addWidget(buttons);
}

void PdfPaperDialog::showBoxes() {
    untilRestart_->setChecked(data_.untilRestart == 1);
    fromNow_->setChecked(data_.fromNow == 1);
}

void PdfPaperDialog::accept() {
    // checkedId() is -1 while no button is chosen; the size given at the start is then kept.
    if (sizes_->checkedId() >= 0)
        data_.size = sizes_->checkedId();
    QDialog::accept();
}

} // namespace tsk
