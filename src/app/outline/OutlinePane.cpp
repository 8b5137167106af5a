/*
 * Shows an outline as a tree and converts between rows and outline positions. showOutline makes
 * one row per item in outline order, keeps the pointers in rows_ and stores each position in the
 * row itself. indexOf reads that stored position, and rowOf goes the other way through rows_.
 */
#include "outline/OutlinePane.h"

#include <QFont>
#include <QHeaderView>

namespace tsk {

namespace {

constexpr int kIndexRole = Qt::UserRole;

} // namespace

OutlinePane::OutlinePane(bool english, QWidget* parent) : QTreeWidget(parent), english_(english) {
    setObjectName(QStringLiteral("OutlinePane"));
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
}

QString OutlinePane::text(const OutlineItem& item) const {
    QString title = QString::fromUtf8(item.title.data(), qsizetype(item.title.size()));
    switch (item.kind) {
    case OutlineItem::Kind::Label:
        return (english_ ? QStringLiteral("Label: ") : QStringLiteral("ラベル: ")) + title;
    case OutlineItem::Kind::Figure:
        return (english_ ? QStringLiteral("Figure: ") : QStringLiteral("図: ")) + title;
    case OutlineItem::Kind::Table:
        return (english_ ? QStringLiteral("Table: ") : QStringLiteral("表: ")) + title;
    default:
        return title;
    }
}

void OutlinePane::showOutline(const Outline& outline) {
    // clear deletes the rows, so the pointers in rows_ must go with them.
    clear();
    rows_.clear();
    std::vector<std::pair<int, QTreeWidgetItem*>> parents; // level, row
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const OutlineItem& item = outline[i];
        // The stack holds the chain of open ancestors. For levels 1, 2, 2, 1 the second 2 removes
        // the first and lands under the same 1; the last 1 empties the stack and becomes a top
        // row.
        while (!parents.empty() && parents.back().first >= item.level)
            parents.pop_back();
        auto* row = parents.empty() ? new QTreeWidgetItem(this)
                                    : new QTreeWidgetItem(parents.back().second);
        row->setText(0, text(item));
        row->setData(0, kIndexRole, QVariant::fromValue<qulonglong>(i));
        row->setToolTip(0, QString::fromStdString(item.file) + QLatin1Char(':') +
                               QString::number(item.line));
        rows_.push_back(row);
        parents.emplace_back(item.level, row);
    }
    expandAll();
}

// The row must not be null and must come from showOutline, which stores the index.
std::size_t OutlinePane::indexOf(const QTreeWidgetItem* row) {
    return static_cast<std::size_t>(row->data(0, kIndexRole).toULongLong());
}

QTreeWidgetItem* OutlinePane::rowOf(std::size_t index) const {
    return index < rows_.size() ? rows_[index] : nullptr;
}

void OutlinePane::highlight(std::optional<std::size_t> index) {
    // Bold is taken off all rows first, so at most one row is bold afterwards; no index, or one
    // past the end, leaves none.
    for (QTreeWidgetItem* row : rows_) {
        QFont font = row->font(0);
        font.setBold(false);
        row->setFont(0, font);
    }
    QTreeWidgetItem* row = index ? rowOf(*index) : nullptr;
    if (!row) {
        setCurrentItem(nullptr);
        return;
    }
    QFont font = row->font(0);
    font.setBold(true);
    row->setFont(0, font);
    setCurrentItem(row);
    scrollToItem(row);
}

} // namespace tsk
