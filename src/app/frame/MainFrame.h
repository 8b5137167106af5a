#pragma once

#include "CommandRouter.h"
#include "process/PosixProcessRunner.h"
#include "settings/WindowPlacement.h"
#include "text/TextEncoding.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;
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

// What a view shows: the document's text, or a compile log beside it
// (read only, never saved).
enum class ViewRole { Text, Log };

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
    // The pane the window was made with. It stays while splits come and go,
    // but nothing binds to it: features attach to every view, and commands
    // act on the active one.
    EditorView& view() { return *views_.front(); }

    // Views are made here, and only here: the first pane, a second pane of a
    // split, a log pane. A feature that keeps something per view (key hooks,
    // assist state, calculation state, overlays, undo listeners) registers an
    // attacher; it runs at once for every view made so far and then for each
    // view made later, with the view's role. What it attaches should be owned
    // by the view (a child object, a lambda on the view's signals), so it
    // goes when the view goes.
    using ViewAttacher = std::function<void(EditorView& view, ViewRole role)>;
    void attachToViews(ViewAttacher attacher);
    // A new view in `role`. A text view starts with the set-up of the active
    // text view (calculation mode, wrap, tab width, line numbers, colouring).
    EditorView& createView(ViewRole role);
    const std::vector<EditorView*>& views() const { return views_; }
    ViewRole roleOf(const EditorView& view) const;
    // The pane that has or last had the focus: commands, the status bar and
    // the idle pass read it.
    EditorView& activeView() const;
    void setActiveView(EditorView& view);
    // The pane holding the text the user edits: the active pane, or beside a
    // log the text pane.
    EditorView& textView() const;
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
    // An empty, unnamed document in `encoding`, or in the one the settings
    // give new documents.
    void newDocument(std::optional<TextEncoding> encoding = std::nullopt);
    // Checks the file for changes made by other programs.
    void checkExternalChange();
    void updateTitle();
    // Moves the window so that its outer frame takes `frame`, kept on a screen.
    void placeFrame(Placement frame);

signals:
    // A file was opened or a new document made in the window.
    void documentOpened();
    // Another pane became the active one.
    void activeViewChanged(EditorView& view);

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
    void attachFrameToView(EditorView& view);
    void forgetView(EditorView* view);
    void showContextMenu(const QPoint& globalPosition);
    void onIdle();
    void updateActionStates();
    void updateActionState(const std::string& key, QAction* entry);
    void updateActionStatesFor(const QKeyEvent* event);

    void restoreWindow();
    void setRestoreWindow();
    // Stores the caret and scroll position of the document being left.
    void saveCaretMemory();
    void storePlacement();

    void saveDocument(bool asNewName);
    void closeSplit();
    void onFileNew(std::optional<TextEncoding> encoding = std::nullopt);
    void onFileOpen();
    void onRecentFile(const std::string& path);
    // Asks to save the changes before another file is opened: false on
    // Cancel. Changes the user chose not to save are let go; an unchanged
    // document leaves its caret memory behind.
    bool leaveDocumentForAnother();

    SettingsStore& settings_;
    Prompter& prompter_;
    Document& document_;
    RecentFileList& recentFiles_;
    const CommandLine& commandLine_;
    bool english_;
    CommandRouter router_;
    PosixProcessRunner processRunner_;
    std::vector<EditorView*> views_;
    std::map<const EditorView*, ViewRole> roles_;
    std::vector<ViewAttacher> attachers_;
    EditorView* active_ = nullptr;
    IdleNotifier* idle_;
    std::map<std::string, QAction*> actions_;
    // The commands each key (without its modifiers) is a shortcut of.
    std::multimap<int, std::string> commandsByKey_;
    std::vector<QAction*> recentActions_;
    FrameBars* bars_ = nullptr;
    FramePlacement* placement_;
    bool checkingExternalChange_ = false;
};

} // namespace tsk
