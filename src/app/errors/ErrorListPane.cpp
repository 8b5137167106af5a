/*
 * Shows log entries as a flat four-column tree. showEntries rebuilds all rows in the order given,
 * so a row's index is also its entry's index, which the controller relies on for jumping and
 * selecting.
 */
#include "errors/ErrorListPane.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>

namespace tsk {

namespace {

QStyle::StandardPixmap kindIcon(LogEntryKind kind) {
    switch (kind) {
    case LogEntryKind::Error:
        return QStyle::SP_MessageBoxCritical;
    case LogEntryKind::Reference:
    case LogEntryKind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case LogEntryKind::BadBox:
        return QStyle::SP_MessageBoxInformation;
    // These kinds share the icon after the switch. With no default label, a compiler that checks
    // enum switches can report a kind added later.
    case LogEntryKind::Bibliography:
    case LogEntryKind::Index:
        break;
    }
    return QStyle::SP_FileDialogDetailedView;
}

} // namespace

ErrorListPane::ErrorListPane(bool english, QWidget* parent)
    : QTreeWidget(parent), english_(english) {
    setObjectName(QStringLiteral("ErrorListPane"));
    setRootIsDecorated(false);
    // Lets Qt measure one row instead of all of them; every row must therefore stay equally high.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setColumnCount(4);
    setHeaderLabels(english ? QStringList{QStringLiteral("Kind"), QStringLiteral("File"),
                                          QStringLiteral("Line"), QStringLiteral("Message")}
                            : QStringList{QStringLiteral("種類"), QStringLiteral("ファイル"),
                                          QStringLiteral("行"), QStringLiteral("メッセージ")});
    header()->setStretchLastSection(true);
}

QString ErrorListPane::kindText(LogEntryKind kind, bool english) {
    switch (kind) {
    case LogEntryKind::Error:
        return english ? QStringLiteral("Error") : QStringLiteral("エラー");
    case LogEntryKind::Reference:
        return english ? QStringLiteral("Undefined") : QStringLiteral("未定義");
    case LogEntryKind::Warning:
        return english ? QStringLiteral("Warning") : QStringLiteral("警告");
    case LogEntryKind::BadBox:
        return english ? QStringLiteral("Bad box") : QStringLiteral("ボックス");
    case LogEntryKind::Bibliography:
        return QStringLiteral("BibTeX");
    case LogEntryKind::Index:
        break;
    }
    return english ? QStringLiteral("Index") : QStringLiteral("索引");
}

void ErrorListPane::showEntries(const LogEntries& entries) {
    // Deletes the old items, so no item pointer may be kept across a call.
    clear();
    QList<QTreeWidgetItem*> rows;
    for (const LogEntry& entry : entries) {
        QString path = QFile::decodeName(QByteArray::fromStdString(entry.file));
        auto* row = new QTreeWidgetItem(
            {kindText(entry.kind, english_), QFileInfo(path).fileName(),
             entry.line > 0 ? QString::number(entry.line) : QString(),
             QString::fromUtf8(entry.message.data(), qsizetype(entry.message.size()))});
        row->setIcon(0, style()->standardIcon(kindIcon(entry.kind)));
        row->setToolTip(1, path);
        row->setToolTip(3, row->text(3));
        rows.append(row);
    }
    // The items are built without a parent and added in one call, which hands them to the tree.
    addTopLevelItems(rows);
    // Kind, file and line fit their contents; the message column takes the remaining width.
    for (int column = 0; column < 3; ++column)
        resizeColumnToContents(column);
}

void ErrorListPane::selectRow(int row) {
    QTreeWidgetItem* item = topLevelItem(row);
    // topLevelItem gives null for an index out of range, and the selection then stays as it is.
    if (!item)
        return;
    // Does not emit itemActivated, so selecting a row from jumpTo does not start another jump.
    setCurrentItem(item);
    scrollToItem(item);
}

} // namespace tsk
