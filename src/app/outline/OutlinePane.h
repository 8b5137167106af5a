#pragma once

#include "tex/OutlineItem.h"

#include <QTreeWidget>

namespace tsk {

// The outline as a tree: each item under the nearest item above it of a
// smaller level.
class OutlinePane : public QTreeWidget {
    Q_OBJECT

public:
    OutlinePane(bool english, QWidget* parent = nullptr);

    void showOutline(const Outline& outline);
    // Highlights the item at `index` of the outline shown (none when empty).
    void highlight(std::optional<std::size_t> index);
    // The index in the outline of a row of the tree.
    static std::size_t indexOf(const QTreeWidgetItem* row);
    QTreeWidgetItem* rowOf(std::size_t index) const;

private:
    QString text(const OutlineItem& item) const;

    bool english_;
    std::vector<QTreeWidgetItem*> rows_;
};

} // namespace tsk
