#pragma once

#include "tex/CompileTarget.h"
#include "tex/LogEntry.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class QDockWidget;

namespace tsk {

class ErrorListPane;
class MainFrame;

// The error list dock: the messages of the compile target's ".log", ".blg"
// and ".ilg", read again shortly after any of them changes, and the commands
// that walk them. Jumping into an \input file keeps the master's list.
class ErrorListController : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kSettingKey = "ErrorList";

    explicit ErrorListController(MainFrame& frame);

    bool shown() const;
    void toggleShown();
    void next();
    void previous();
    // Reads the messages now (the watcher does so after a short wait).
    void refresh();

    const LogEntries& entries() const { return entries_; }
    ErrorListPane& pane() { return *pane_; }
    QDockWidget& dock() { return *dock_; }

private:
    void setShown(bool shown);
    void followDocument();
    void watch();
    void step(int direction);
    void jumpTo(int row);
    void updateTitle();

    MainFrame& frame_;
    QDockWidget* dock_;
    ErrorListPane* pane_;
    QFileSystemWatcher watcher_;
    QTimer refreshTimer_;
    CompileTarget target_;
    LogEntries entries_;
    int current_ = -1;
};

} // namespace tsk
