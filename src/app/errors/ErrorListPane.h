#pragma once

#include "tex/LogEntry.h"

#include <QTreeWidget>

namespace tsk {

// The list of a compile's messages: one row per entry with an icon for its
// kind, the file's name, the line and the message.
class ErrorListPane : public QTreeWidget {
    Q_OBJECT

public:
    ErrorListPane(bool english, QWidget* parent = nullptr);

    void showEntries(const LogEntries& entries);
    // Selects row `row` and scrolls it into view.
    void selectRow(int row);

    static QString kindText(LogEntryKind kind, bool english);

private:
    bool english_;
};

} // namespace tsk
