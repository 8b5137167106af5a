/*
 * Shows the program's questions and file choices as modal Qt dialogs and turns the results back
 * into its own types. For a message, a table pairs Qt's standard buttons with answers and with
 * labels in two languages; it is walked once to label the buttons and once more to translate the
 * click. File dialogs share one conversion in which an empty choice means no file.
 */
#include "QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tsk {

namespace {

// None has no case of its own result: it leaves the switch and gets NoIcon, as would a value
// outside the enumeration.
QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    Answer answer;
    const char* japanese;
    const char* english;
};

// A button missing here would keep Qt's own label, and its click would fall through to the final
// return of message().
constexpr ButtonChoice kButtons[] = {
    {QMessageBox::Ok, Answer::Ok, "OK", "OK"},
    {QMessageBox::Yes, Answer::Yes, "はい(&Y)", "&Yes"},
    {QMessageBox::No, Answer::No, "いいえ(&N)", "&No"},
    {QMessageBox::Cancel, Answer::Cancel, "キャンセル", "Cancel"},
};

QMessageBox::StandardButtons buttonsFor(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QString toQt(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Qt reports a cancelled dialog as an empty name. A chosen name is turned into file system bytes,
// the form in which paths are opened.
std::optional<std::string> fromDialog(const QString& chosen) {
    if (chosen.isEmpty())
        return std::nullopt;
    QByteArray bytes = QFile::encodeName(chosen);
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

Answer QtPrompter::message(const MessageRequest& request) {
    // Without a set parent the active window is used, so the box still appears over the window
    // being worked in.
    QMessageBox box(toQtIcon(request.icon), toQt(request.caption), toQt(request.text),
                    buttonsFor(request.buttons), parent_ ? parent_ : QApplication::activeWindow());
    for (const ButtonChoice& choice : kButtons) {
        // button() gives null for a button this box does not have, so the whole table can be tried
        // on any box.
        if (QAbstractButton* button = box.button(choice.button))
            button->setText(QString::fromUtf8(english_ ? choice.english : choice.japanese));
        if (request.defaultAnswer == choice.answer)
            box.setDefaultButton(choice.button);
    }
    const QMessageBox::StandardButton named[] = {QMessageBox::Yes, QMessageBox::No,
                                                 QMessageBox::Cancel};
    // Custom texts replace the labels set above, in the order Yes, No, Cancel. For a YesNo box
    // with two texts, the first goes to Yes and the second to No; texts beyond the third are
    // ignored, and so is one whose button is absent.
    for (std::size_t i = 0; i < request.buttonTexts.size() && i < std::size(named); ++i) {
        if (QAbstractButton* button = box.button(named[i]))
            button->setText(toQt(request.buttonTexts[i]));
    }
    auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonChoice& choice : kButtons) {
        if (choice.button == clicked)
            return choice.answer;
    }
    // A result found in no table row counts as Ok for a box with just that button and as Cancel
    // for the others, even for a YesNo box, so callers must be ready for Cancel there.
    return request.buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
}

std::optional<std::string> QtPrompter::chooseOpenFile(const FileDialogRequest& request) {
    return fromDialog(QFileDialog::getOpenFileName(parent_, toQt(request.title),
                                                   QFile::decodeName(request.initialPath.c_str()),
                                                   toQt(request.filter)));
}

std::optional<std::string> QtPrompter::chooseSaveFile(const FileDialogRequest& request) {
    return fromDialog(QFileDialog::getSaveFileName(parent_, toQt(request.title),
                                                   QFile::decodeName(request.initialPath.c_str()),
                                                   toQt(request.filter)));
}

void QtPrompter::beep() {
    QApplication::beep();
}

// Qt stacks override cursors: each call with true needs one with false, or the wait cursor stays.
void QtPrompter::setWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace tsk
