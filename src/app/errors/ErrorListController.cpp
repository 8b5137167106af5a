/*
 * Keeps a dock with the TeX messages of the current compile target and walks the user through
 * them. Opening a document picks the target; the file watcher then restarts a timer, whose timeout
 * calls refresh to read the logs and, if the list differs, hand it to the pane. Stepping and row
 * activation both end in jumpTo. The pane's rows and entries_ share one index, and current_ is the
 * row last jumped to, or -1 after a new list.
 */
#include "errors/ErrorListController.h"

#include "document/Document.h"
#include "errors/ErrorListPane.h"
#include "frame/MainFrame.h"
#include "settings/SettingsStore.h"
#include "tex/CompileMessages.h"
#include "tex/SourceJump.h"
#include "view/EditorView.h"

#include <QDockWidget>
#include <QFile>
#include <QStatusBar>
#include <algorithm>

namespace tsk {

namespace {

// How long the list waits after a change of the logs: TeX writes its log
// while it runs.
constexpr int kRefreshDelayMs = 300;
constexpr int kStatusMilliseconds = 10000;

// Paths are held as bytes in std::string; decodeName turns them into a QString by the system's
// file name encoding.
QString qtPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

ErrorListController::ErrorListController(MainFrame& frame)
    : QObject(&frame), frame_(frame), dock_(new QDockWidget(&frame)),
      pane_(new ErrorListPane(frame.english(), dock_)) {
    dock_->setObjectName(QStringLiteral("ErrorListDock"));
    // Without DockWidgetClosable the dock has no close button, so showing and hiding go through
    // setShown.
    dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock_->setWidget(pane_);
    frame.addDockWidget(Qt::BottomDockWidgetArea, dock_);
    dock_->hide();
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(kRefreshDelayMs);
    connect(&refreshTimer_, &QTimer::timeout, this, &ErrorListController::refresh);
    // Starting a running timer restarts it, so a burst of changes gives one refresh: changes at 0,
    // 100 and 200 ms are read at about 500 ms.
    auto later = [this] { refreshTimer_.start(); };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, later);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, later);
    connect(pane_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { jumpTo(pane_->indexOfTopLevelItem(item)); });
    connect(&frame, &MainFrame::documentOpened, this, &ErrorListController::followDocument);
    followDocument();
    // Comes after followDocument, whose refresh may already have opened the dock for errors; at
    // start-up the stored setting has the last word.
    setShown(frame.settings().GetProfileInt("Settings", kSettingKey, 0) != 0);
}

bool ErrorListController::shown() const {
    // isHidden tells whether the dock itself was hidden, so the answer also holds while the frame
    // is not on screen yet.
    return !dock_->isHidden();
}

void ErrorListController::setShown(bool shown) {
    dock_->setVisible(shown);
}

void ErrorListController::toggleShown() {
    setShown(!shown());
    // Only the user's toggle is stored; a dock that refresh opens by itself leaves the setting
    // alone.
    frame_.settings().WriteProfileInt("Settings", kSettingKey, shown() ? 1 : 0);
}

// A file opened from the list (an \input file of the master) keeps the
// master's list; any other document brings its own.
void ErrorListController::followDocument() {
    SourceJump jump(frame_);
    bool listed = std::any_of(entries_.begin(), entries_.end(),
                              [&](const LogEntry& entry) { return jump.isDocument(entry.file); });
    if (listed && !target_.base.empty())
        return;
    const std::string& path = frame_.document().GetPathName();
    // An unsaved document has no path and gets an empty target, for which watch adds nothing and
    // refresh reads an empty list.
    target_ = path.empty() ? CompileTarget{} : CompileTarget::forDocument(path, frame_.settings());
    watch();
    refresh();
}

// Rebuilds the watched set from scratch. The folder is watched as well as the logs, so a log that
// does not exist yet is noticed when it is created.
void ErrorListController::watch() {
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    if (target_.base.empty())
        return;
    watcher_.addPath(qtPath(target_.folder));
    for (const char* extension : {".log", ".blg", ".ilg"})
        if (QFile::exists(qtPath(target_.file(extension))))
            watcher_.addPath(qtPath(target_.file(extension)));
}

void ErrorListController::refresh() {
    LogEntries entries = target_.base.empty() ? LogEntries{} : CompileMessages::read(target_);
    // A log written anew is watched again (an editor may replace the file).
    watch();
    // An unchanged list keeps the pane's rows and current_, so stepping goes on from where it was.
    if (entries == entries_)
        return;
    bool hadErrors = !entries_.empty() && entries_.front().kind == LogEntryKind::Error;
    entries_ = std::move(entries);
    current_ = -1;
    pane_->showEntries(entries_);
    updateTitle();
    bool hasErrors = !entries_.empty() && entries_.front().kind == LogEntryKind::Error;
    // Opens the dock only when the first entry turns into an error, having been something else or
    // absent before. If the user hides the dock while errors remain, later compiles with errors
    // leave it hidden until a list without a leading error has been read.
    if (hasErrors && !hadErrors && !shown()) {
        setShown(true);
        frame_.resizeDocks({dock_}, {frame_.width() / 2}, Qt::Horizontal);
    }
}

void ErrorListController::updateTitle() {
    QString name =
        frame_.english() ? QStringLiteral("Errors and Warnings") : QStringLiteral("エラーと警告");
    dock_->setWindowTitle(QStringLiteral("%1 (%2)").arg(name).arg(entries_.size()));
}

void ErrorListController::next() {
    step(1);
}

void ErrorListController::previous() {
    step(-1);
}

void ErrorListController::step(int direction) {
    // Reads the logs first instead of waiting for the timer; if they changed, current_ is now -1
    // and the walk starts afresh.
    refresh();
    if (entries_.empty()) {
        frame_.statusBar()->showMessage(frame_.english()
                                            ? QStringLiteral("No errors or warnings.")
                                            : QStringLiteral("エラーも警告もありません。"),
                                        kStatusMilliseconds);
        return;
    }
    int count = static_cast<int>(entries_.size());
    // With 5 entries, -1 goes to 0 forwards or 4 backwards, 4 goes forwards to (4+1+5)%5 = 0, and
    // 0 goes backwards to (0-1+5)%5 = 4. Adding count keeps the left side of % from being
    // negative.
    current_ =
        current_ < 0 ? (direction > 0 ? 0 : count - 1) : (current_ + direction + count) % count;
    jumpTo(current_);
}

void ErrorListController::jumpTo(int row) {
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return;
    current_ = row;
    // A copy, since the jump below may open a document, and followDocument may then replace
    // entries_.
    LogEntry entry = entries_[static_cast<std::size_t>(row)];
    pane_->selectRow(row);
    QString message =
        QStringLiteral("%1: %2").arg(ErrorListPane::kindText(entry.kind, frame_.english()),
                                     QString::fromStdString(entry.message));
    // An entry without a file only shows its message; a failed jump returns without showing it.
    if (!entry.file.empty() && !SourceJump(frame_).jump(entry.file, entry.line))
        return;
    frame_.statusBar()->showMessage(message, kStatusMilliseconds);
}

} // namespace tsk
