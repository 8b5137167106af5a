#include "edit/HistoryComboBox.h"

#include "edit/StoredSearchText.h"

#include <QKeyEvent>
#include <QTimer>

namespace tsk {

namespace {

QString toQString(std::string_view bytes) {
    std::u16string text = stored_search_text::toUnicode(bytes);
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

} // namespace

HistoryComboBox::HistoryComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would turn a typed "ABC" into the listed "abc".
    setCompleter(nullptr);
    setMaxVisibleItems(16);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(20);
    // Only a choice made in the open list counts, not an arrow key that steps
    // through the entries of the closed box.
    connect(this, &QComboBox::activated, this, [this] {
        if (choosing_)
            emit choiceConfirmed();
    });
}

void HistoryComboBox::showPopup() {
    choosing_ = true;
    QComboBox::showPopup();
}

void HistoryComboBox::hidePopup() {
    QComboBox::hidePopup();
    // The choice, if any, is announced right after the list closes.
    QTimer::singleShot(0, this, [this] { choosing_ = false; });
}

void HistoryComboBox::fill(const std::vector<std::string>& entries, const std::string& text) {
    QSignalBlocker blocker(this);
    clear();
    for (const std::string& entry : entries)
        addItem(toQString(entry));
    bytes_ = text;
    shown_ = toQString(text);
    setEditText(shown_);
}

std::optional<std::string> HistoryComboBox::text() const {
    QString current = currentText();
    if (current == shown_)
        return bytes_;
    auto units = reinterpret_cast<const char16_t*>(current.utf16());
    return stored_search_text::fromUnicode(std::u16string_view(units, std::size_t(current.size())));
}

void HistoryComboBox::keyPressEvent(QKeyEvent* event) {
    bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit returnPressed();
        return;
    case Qt::Key_Down:
        if (plain) {
            showPopup();
            return;
        }
        break;
    case Qt::Key_F4:
        return;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace tsk
