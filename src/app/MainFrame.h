#pragma once

#include "CommandRouter.h"
#include "process/PosixProcessRunner.h"
#include "settings/WindowPlacement.h"

#include <QMainWindow>
#include <map>
#include <string>

class QAction;
class QLabel;
class QMenu;

namespace tsk {

class Document;
class EditorView;
class FrameBars;
class FramePlacement;
class IdleNotifier;
class Prompter;
class RecentFileList;
class SettingsStore;
class CommandLine;
struct MenuEntry;

// The main window: menus and status bar built from the command tables of the
// chosen language, the editor view, and the frame's own commands.
class MainFrame : public QMainWindow {
    Q_OBJECT

public:
    // The open dialog's filters, chosen by the current document's extension.
    std::string openFilter() const;
    MainFrame(SettingsStore& settings, Prompter& prompter, Document& document,
              RecentFileList& recentFiles, const CommandLine& commandLine);
    ~MainFrame() override;

    CommandRouter& router() { return router_; }
    EditorView& view() { return *view_; }
    SettingsStore& settings() { return settings_; }
    Prompter& prompter() { return prompter_; }
    Document& document() { return document_; }
    ProcessRunner& processRunner() { return processRunner_; }
    const CommandLine& commandLine() const { return commandLine_; }
    bool english() const { return english_; }
    IdleNotifier& idleNotifier() { return *idle_; }
    FrameBars& bars() { return *bars_; }
    QAction* action(const std::string& key) const;

    // Opens a file as the document, as a file named on the command line is.
    // The caller has asked the save question already.
    bool openDocumentFile(const std::string& path);
    void newDocument();
    // Checks the file for changes made by other programs.
    void checkExternalChange();
    void updateTitle();
    // Moves the window so that its outer frame takes `frame`, kept on a screen.
    void placeFrame(Placement frame);

signals:
    // A file was opened or a new document made in the window.
    void documentOpened();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void buildMenus();
    void fillMenu(QMenu* menu, const std::vector<MenuEntry>& entries, bool context = false);
    QAction* contextAction(QMenu* menu, std::string_view key);
    void fillRecentFiles(QMenu* menu, QAction* before);
    void updateActions(QMenu* menu);
    void registerCommands();
    void registerViewCommands();
    void showContextMenu(const QPoint& globalPosition);
    void onIdle();
    void updateActionStates();

    void restoreWindow();
    void setRestoreWindow();
    // Stores the caret and scroll position of the document being left.
    void saveCaretMemory();
    void storePlacement();

    void saveDocument(bool asNewName);
    void closeSplit();
    void onFileNew();
    void onFileOpen();
    void onRecentFile(const std::string& path);

    SettingsStore& settings_;
    Prompter& prompter_;
    Document& document_;
    RecentFileList& recentFiles_;
    const CommandLine& commandLine_;
    bool english_;
    CommandRouter router_;
    PosixProcessRunner processRunner_;
    EditorView* view_;
    IdleNotifier* idle_;
    std::map<std::string, QAction*> actions_;
    std::vector<QAction*> recentActions_;
    FrameBars* bars_ = nullptr;
    FramePlacement* placement_;
    bool checkingExternalChange_ = false;
};

} // namespace tsk
