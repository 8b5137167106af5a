/*
 * Shows the completion list and reports clicks on it as row numbers. showList takes the whole list
 * each time and brings texts, place, highlight and visibility into line with it. A click or
 * double-click changes no entry here; it just goes out as a signal for the owner to act on.
 */
#include "assist/CompletionListPopup.h"

#include "assist/InputAssist.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QStringListModel>

namespace tsk {

namespace {

QString decode(const std::string& entry, TextEncoding encoding) {
    std::u16string text = encoding.decodeText(entry);
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

} // namespace

CompletionListPopup::CompletionListPopup(QWidget* textArea)
    : QListView(textArea), model_(new QStringListModel(this)) {
    setObjectName(QStringLiteral("CompletionList"));
    setFocusPolicy(Qt::NoFocus);
    setModel(model_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(14);
    setFont(font);
    // Without an explicit hide, a child made before its parent is shown would appear together with
    // it.
    hide();
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex& index) { emit entryClicked(index.row()); });
}

void CompletionListPopup::mouseDoubleClickEvent(QMouseEvent* event) {
    QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid())
        emit entryDoubleClicked(index.row());
}

// A vertical dialog unit is an eighth of the font height: a height of 16 gives 75 * 16 / 8 = 150.
int CompletionListPopup::templateHeight() const {
    return 75 * fontMetrics().height() / 8;
}

void CompletionListPopup::showList(const CompletionList& list, bool shown) {
    if (!shown) {
        hide();
        shownEntries_.clear();
        return;
    }
    // Refilling the model resets the view, so it is skipped while the entries stay the same.
    if (list.entries != shownEntries_) {
        QStringList texts;
        texts.reserve(qsizetype(list.entries.size()));
        for (const std::string& entry : list.entries)
            texts.push_back(decode(entry, list.encoding));
        model_->setStringList(texts);
        shownEntries_ = list.entries;
    }
    const ListGeometry& place = list.geometry;
    setGeometry(place.x, place.y, place.width, place.height);
    // A highlight outside the rows, such as -1, gives an invalid index and leaves nothing
    // selected.
    QModelIndex current = model_->index(list.highlight, 0);
    if (current.isValid()) {
        setCurrentIndex(current);
        scrollTo(current);
    } else {
        clearSelection();
    }
    if (isHidden()) {
        show();
        raise();
    }
}

} // namespace tsk
