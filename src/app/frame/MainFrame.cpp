/*
 * Ties one document to its views, commands, menus, bars and stored settings. Commands are
 * registered with the router by key, and createActions() makes one shared action per catalogue
 * entry that runs its command through the router. Menus and toolbars then reuse these actions.
 * User input leads to an idle pass, which refreshes action states, status panes, the TeX bar and
 * the title. Switching documents first asks about unsaved changes, then stores the caret memory
 * and resets the TeX bar decision.
 */
#include "frame/MainFrame.h"

#include "AboutDialog.h"
#include "CalculatorLauncher.h"
#include "Features.h"
#include "commands/CommandCatalog.h"
#include "document/Document.h"
#include "document/RecentFileList.h"
#include "frame/FrameBars.h"
#include "frame/FramePlacement.h"
#include "frame/IdleNotifier.h"
#include "frame/IndicatorPanes.h"
#include "frame/MenuLayout.h"
#include "panes/PaneSplitter.h"
#include "prompt/Prompter.h"
#include "settings/CommandLine.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPlacement.h"
#include "trace/Trace.h"
#include "view/CaretMemory.h"
#include "view/EditorView.h"
#include "view/Navigation.h"
#include "view/OpenDialogFilter.h"
#include "view/WindowPlacementRules.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace tsk {

namespace {

// The length is passed along because a string_view need not end in a null character.
QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Gives the path as bytes in the file system's encoding, the form that decodeName() turns back
// into text for the title and the recent files.
std::string localPath(const QUrl& url) {
    QByteArray bytes = QFile::encodeName(url.toLocalFile());
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

// The order of the steps matters. The first view must exist before anything asks for activeView(),
// and idle_ before IndicatorPanes connects to it. Commands are registered before the actions are
// made, and the actions before the views, toolbars and menus look them up. FrameBars comes before
// IndicatorPanes, which inserts its label in front of the panes already there.
MainFrame::MainFrame(SettingsStore& settings, Prompter& prompter, Document& document,
                     RecentFileList& recentFiles, const CommandLine& commandLine)
    : settings_(settings), prompter_(prompter), document_(document), recentFiles_(recentFiles),
      commandLine_(commandLine), english_(settings.GetProfileInt("Settings", "English", 0) != 0) {
    setObjectName(QStringLiteral("MainFrame"));
    placement_ = new FramePlacement(*this);
    setCentralWidget(&createView(ViewRole::Text));
    // Focus moving to something other than a view, such as a menu or dialog, changes nothing, so
    // commands still go to the view last worked in.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (EditorView* view : views_) {
            if (view == now)
                setActiveView(*view);
        }
    });
    idle_ = new IdleNotifier(this);
    connect(idle_, &IdleNotifier::idle, this, &MainFrame::onIdle);
    // Brings states up to date before a shortcut is matched. A shortcut whose action is still
    // disabled from an earlier state would otherwise not fire.
    connect(idle_, &IdleNotifier::shortcutPending, this, &MainFrame::updateActionStatesFor);

    CaretMemory::Prune(settings_);

    registerCommands();
    registerViewCommands();
    installEditFeatures(*this);
    installTexFeatures(*this);
    installExportFeatures(*this);
    installCalcFeatures(*this);
    installEvaluatorFeatures(*this);
    installColorFeatures(*this);
    installAssistFeatures(*this);
    installPaneFeatures(*this);
    installLaunchFeatures(*this);
    installRecoveryFeatures(*this);
    installPrintFeatures(*this);
    installPdfFeatures(*this);
    installErrorListFeatures(*this);
    installOutlineFeatures(*this);
    createActions();
    attachToViews([this](EditorView& view, ViewRole) { attachFrameToView(view); });
    bars_ = new FrameBars(*this);
    new IndicatorPanes(*this);
    buildMenus();
    setAcceptDrops(true);
    // Coming back from another program, not every activation of a window of
    // ours: closing our own question box re-activates the window.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive && !isMinimized())
                    checkExternalChange();
            });
    document_.onRecentFile = [this](const std::string& path) { recentFiles_.add(path); };
}

MainFrame::~MainFrame() {
    // The document is only referenced here and may outlive the frame, while the callback captures
    // this.
    document_.onRecentFile = nullptr;
    // The views go with the frame's widgets, after the frame's own members.
    for (EditorView* view : views_)
        disconnect(view, &QObject::destroyed, this, nullptr);
}

// Runs the attacher for the views that exist and keeps it for those createView() makes later, so a
// feature need not care when a pane is opened.
void MainFrame::attachToViews(ViewAttacher attacher) {
    // The loop runs over a copy, so an attacher that adds or removes a view does not upset it.
    for (EditorView* view : std::vector<EditorView*>(views_))
        attacher(*view, roleOf(*view));
    attachers_.push_back(std::move(attacher));
}

// The view is made without a parent, and the caller must place it in a widget that takes
// ownership, as setCentralWidget() does for the first one.
EditorView& MainFrame::createView(ViewRole role) {
    auto* view = new EditorView(settings_, prompter_, document_, commandLine_);
    // The first view has no other to copy from, which an unset active_ shows.
    if (active_)
        view->takeSetUpFrom(textView());
    if (role == ViewRole::Log)
        view->becomeLogView();
    views_.push_back(view);
    // The role is entered before the attachers run, so roleOf() already answers correctly inside
    // them.
    roles_[view] = role;
    // Views can be deleted by their parent widgets, and this keeps the frame's lists free of dead
    // pointers.
    connect(view, &QObject::destroyed, this, [this, view] { forgetView(view); });
    if (!active_)
        active_ = view;
    for (const ViewAttacher& attach : attachers_)
        attach(*view, role);
    return *view;
}

// By now the EditorView part of the object is gone, so the pointer serves only as a key for lookup
// and comparison.
void MainFrame::forgetView(EditorView* view) {
    std::erase(views_, view);
    roles_.erase(view);
    // If the active view went away, the oldest remaining one takes over, so activeView() does not
    // refer to the deleted view.
    if (active_ == view && !views_.empty())
        setActiveView(*views_.front());
}

ViewRole MainFrame::roleOf(const EditorView& view) const {
    auto found = roles_.find(&view);
    // A view not entered in the map counts as a text view.
    return found == roles_.end() ? ViewRole::Text : found->second;
}

EditorView& MainFrame::activeView() const {
    return *active_;
}

void MainFrame::setActiveView(EditorView& view) {
    // Listeners hear of real changes only, not of focus returning to the same view.
    if (active_ == &view)
        return;
    active_ = &view;
    emit activeViewChanged(view);
}

// Prefers the active view if it shows text, then the first text view in order of creation. The
// active view is the fallback if there is none.
EditorView& MainFrame::textView() const {
    if (roleOf(*active_) == ViewRole::Text)
        return *active_;
    for (EditorView* view : views_) {
        if (roleOf(*view) == ViewRole::Text)
            return *view;
    }
    return *active_;
}

// The first function runs a command, and the optional second one fills in its enabled or checked
// state. Both use bars_ when called, not now, so no state of the bar commands may be asked for
// before bars_ exists.
void MainFrame::registerCommands() {
    using Level = CommandRouter::Level;
    router_.add(
        Level::Document, "FileSave", [this] { saveDocument(false); },
        [this](CommandState& state) { state.enabled = document_.IsModified(); });
    router_.add(Level::Document, "FileSaveAs", [this] { saveDocument(true); });
    router_.add(
        Level::Document, "BackupMode", [this] { document_.ToggleBackupMode(); },
        [this](CommandState& state) { state.checked = document_.backupMode(); });
    router_.add(Level::Frame, "FileNew", [this] { onFileNew(); });
    router_.add(Level::Frame, "FileNewUtf8", [this] { onFileNew(TextEncoding::Utf8()); });
    router_.add(Level::Frame, "FileOpen", [this] { onFileOpen(); });
    router_.add(Level::Frame, "AppExit", [this] { close(); });
    router_.add(
        Level::Frame, "TeXBar", [this] { bars_->toggleTeXBar(); },
        [this](CommandState& state) { state.checked = bars_->texToolBar()->isVisible(); });
    router_.add(Level::Frame, "InsertKey", [this] { bars_->toggleInsertMode(); });
    router_.add(Level::Frame, "RestoreWindow", [this] { restoreWindow(); });
    router_.add(Level::Frame, "SetWindow", [this] { setRestoreWindow(); });
    router_.add(Level::App, "Language", [this] {
        // From this window's language, whatever another window stored meanwhile.
        settings_.WriteProfileInt("Settings", "English", english_ ? 0 : 1);
    });
    router_.add(Level::App, "AppAbout", [this] { AboutDialog(this).exec(); });
    router_.add(Level::App, "Calculator",
                [this] { CalculatorLauncher::start(settings_, processRunner_); });
}

void MainFrame::saveDocument(bool asNewName) {
    if (asNewName)
        document_.SaveAs();
    else
        document_.Save();
    // The name, and with it the TeX bar's rule, may have changed.
    bars_->resetTeXBarDecision();
    // Refreshed here as well as at idle, so a new name shows at once.
    updateTitle();
}

// The three helpers turn member functions into router callbacks. Each looks up activeView() when
// it is called, so one registration serves whichever pane is active at that moment.
void MainFrame::registerViewCommands() {
    using Level = CommandRouter::Level;
    auto move = [this](void (*step)(TextControl&), bool vertical = false) {
        return [this, step, vertical] { activeView().navigate(step, vertical); };
    };
    auto onView = [this](void (EditorView::*command)()) {
        return [this, command] { (activeView().*command)(); };
    };
    auto checkedWhen = [this](bool (EditorView::*flag)() const) {
        return [this, flag](CommandState& state) { state.checked = (activeView().*flag)(); };
    };
    router_.add(Level::View, "ToHead", move(&Navigation::ToHead));
    router_.add(Level::View, "ToEnd", move(&Navigation::ToEnd));
    router_.add(Level::View, "ToLineHead", move(&Navigation::ToLineHead));
    router_.add(Level::View, "ToLineEnd", move(&Navigation::ToLineEnd));
    router_.add(Level::View, "PageDown", move(&Navigation::PageDown, true));
    router_.add(Level::View, "PageUp", move(&Navigation::PageUp, true));
    router_.add(Level::View, "Font", onView(&EditorView::chooseFont));
    router_.add(Level::View, "SelectAll", onView(&EditorView::selectAll));
    router_.add(Level::View, "WordWrap", onView(&EditorView::toggleWordWrap),
                checkedWhen(&EditorView::wordWrap));
    router_.add(Level::View, "TabStops", onView(&EditorView::changeTabStops),
                [this](CommandState& state) { state.enabled = !activeView().calcMode(); });
    router_.add(Level::View, "ReadOnly", onView(&EditorView::toggleReadOnly));
    router_.add(Level::View, "CaretPosition", onView(&EditorView::toggleKeepCaretColumn),
                checkedWhen(&EditorView::keepCaretColumn));
    router_.add(Level::View, "Coloring", onView(&EditorView::toggleColouring),
                checkedWhen(&EditorView::colouring));
    router_.add(
        Level::View, "PhysicalLineNo", onView(&EditorView::togglePhysicalLineNumbers),
        [this](CommandState& state) { state.checked = activeView().lineNumberMode() == 1; });
    router_.add(
        Level::View, "LogicalLineNo", onView(&EditorView::toggleLogicalLineNumbers),
        [this](CommandState& state) { state.checked = activeView().lineNumberMode() == 2; });
    router_.add(Level::View, "RightClickMenu", onView(&EditorView::toggleOwnContextMenu),
                checkedWhen(&EditorView::ownContextMenu));
}

// The editor keys act in whichever pane has the focus.
void MainFrame::attachFrameToView(EditorView& view) {
    // The view is given a function rather than a value: bars_ is not made yet when the first view
    // is attached, and the mode can change later.
    view.insertMode = [this] { return bars_->insertMode(); };
    connect(&view, &EditorView::contextMenuWanted, this, &MainFrame::showContextMenu);
    for (const CommandSpec& command : CommandCatalog::all()) {
        if (command.editorKey)
            view.addAction(action(std::string(command.key)));
    }
}

void MainFrame::showContextMenu(const QPoint& globalPosition) {
    // The menu lives for this call only, and the actions contextAction() creates are its children
    // and go with it.
    QMenu menu(this);
    fillMenu(&menu,
             activeView().calcMode() ? calcContextMenu(english_) : editingContextMenu(english_),
             true);
    updateActions(&menu);
    menu.exec(globalPosition);
}

// Makes one action per catalogue entry in the interface language. Later lookups by action() return
// null for keys not made here.
void MainFrame::createActions() {
    for (const CommandSpec& command : CommandCatalog::all()) {
        auto* action = new QAction(toQt(command.text(english_)), this);
        action->setObjectName(toQt(command.key));
        action->setData(command.id(english_));
        if (!command.accelerator(english_).empty())
            action->setShortcuts(QKeySequence::listFromString(toQt(command.accelerator(english_))));
        for (const QKeySequence& shortcut : action->shortcuts()) {
            // Indexes each key without its modifiers, so Ctrl+S is found under S. A sequence of
            // two keys gives two entries, since either may be the one just pressed.
            for (int i = 0; i < shortcut.count(); ++i)
                commandsByKey_.emplace(shortcut[i].key(), std::string(command.key));
        }
        QString prompt = toQt(command.prompt(english_));
        // The text before the first line break is the status tip and the rest the tool tip. "Saves
        // the file\nSave" thus gives the tip "Saves the file" and the tool tip "Save".
        action->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
        if (prompt.contains(QLatin1Char('\n')))
            action->setToolTip(prompt.section(QLatin1Char('\n'), 1));
        std::string key(command.key);
        connect(action, &QAction::triggered, this, [this, key] {
            router_.execute(key);
            // A command run by mouse or key may change other commands' states, so an idle pass
            // follows it.
            idle_->schedule();
        });
        // Editor keys must not fire while another widget, such as an input field, has the focus.
        // The other actions belong to the frame and work throughout its window.
        if (command.editorKey)
            action->setShortcutContext(Qt::WidgetShortcut);
        else
            addAction(action);
        actions_[key] = action;
    }
}

QAction* MainFrame::action(const std::string& key) const {
    auto found = actions_.find(key);
    return found == actions_.end() ? nullptr : found->second;
}

void MainFrame::buildMenus() {
    // Popups inside the entries are handled by fillMenu() calling itself.
    for (const MenuEntry& entry : mainMenu(english_)) {
        QMenu* menu = menuBar()->addMenu(toQt(entry.text));
        fillMenu(menu, entry.children);
    }
}

// A right-click item with a text of its own is an action of its own for the
// same command.
QAction* MainFrame::contextAction(QMenu* menu, std::string_view key) {
    QAction* shared = action(std::string(key));
    const CommandSpec* command = CommandCatalog::find(key);
    // An equal text needs no second action. An unknown key returns null here, which fillMenu()
    // reports.
    if (!shared || !command || command->contextText(english_) == command->text(english_))
        return shared;
    auto* own = new QAction(toQt(command->contextText(english_)), menu);
    // updateActions() finds the command by object name, so without this copy the entry's state
    // would not be refreshed.
    own->setObjectName(shared->objectName());
    own->setStatusTip(shared->statusTip());
    connect(own, &QAction::triggered, this, [this, command] {
        router_.execute(std::string(command->key));
        idle_->schedule();
    });
    return own;
}

// Appends the entries in order and has the menu refresh itself each time it is about to show.
// Popups go through the same steps and so refresh themselves too.
void MainFrame::fillMenu(QMenu* menu, const std::vector<MenuEntry>& entries, bool context) {
    QAction* recentMarker = nullptr;
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::Command:
            if (QAction* found =
                    context ? contextAction(menu, entry.text) : action(std::string(entry.text)))
                menu->addAction(found);
            else
                qWarning("A menu names the unknown command \"%.*s\"", int(entry.text.size()),
                         entry.text.data());
            break;
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::RecentFiles:
            // The recent files are not added yet. This separator marks where fillRecentFiles()
            // will insert them.
            recentMarker = menu->addSeparator();
            break;
        case MenuEntry::Kind::Popup:
            fillMenu(menu->addMenu(toQt(entry.text)), entry.children, context);
            break;
        }
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu, recentMarker] {
        // Filled on opening, because the list can change between two showings.
        if (recentMarker)
            fillRecentFiles(menu, recentMarker);
        updateActions(menu);
    });
}

void MainFrame::fillRecentFiles(QMenu* menu, QAction* before) {
    // Deleting an action also takes it out of its menu, so reopening does not repeat the entries.
    for (QAction* old : recentActions_)
        delete old;
    recentActions_.clear();
    const auto& files = recentFiles_.files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The digit is the mnemonic: the first file gets 1, the ninth 9 and the tenth 0, as 10 %
        // 10 is 0.
        QString label = QStringLiteral("&%1 %2").arg(
            QString::number((i + 1) % 10),
            QFile::decodeName(RecentFileList::menuText(files[i]).c_str()));
        auto* recent = new QAction(label, menu);
        recent->setData(int(57616 + i));
        // Copied, since opening or removing a file may change the list while the path is still in
        // use.
        std::string path = files[i];
        connect(recent, &QAction::triggered, this, [this, path] { onRecentFile(path); });
        menu->insertAction(before, recent);
        recentActions_.push_back(recent);
    }
    // With no files the separator would stand alone, so it is hidden.
    before->setVisible(!files.empty());
}

void MainFrame::updateActions(QMenu* menu) {
    for (QAction* entry : menu->actions()) {
        // Submenus, separators and the recent files, which have no object name, stand for no
        // command in the router.
        if (entry->menu() || entry->isSeparator() || entry->objectName().isEmpty())
            continue;
        CommandState state = router_.state(entry->objectName().toStdString());
        entry->setEnabled(state.enabled);
        // Qt ignores setChecked() on an action that is not checkable, so this comes first. Once
        // checkable, the action stays so and can show the unchecked state.
        entry->setCheckable(state.checked || entry->isCheckable());
        entry->setChecked(state.checked);
    }
}

void MainFrame::updateActionStates() {
    for (auto& [key, entry] : actions_)
        updateActionState(key, entry);
}

void MainFrame::updateActionState(const std::string& key, QAction* entry) {
    // The state is asked of the router afresh and written to the shared action, so menus and
    // toolbars using it follow together.
    CommandState state = router_.state(key);
    entry->setEnabled(state.enabled);
    entry->setCheckable(entry->isCheckable() || state.checked);
    entry->setChecked(state.checked);
}

// Without Ctrl, Alt or Meta a key can only trigger the commands bound to that
// very key, so Backspace or an arrow asks no command for its state.
void MainFrame::updateActionStatesFor(const QKeyEvent* event) {
    // A held modifier can belong to many commands' shortcuts, so all states are refreshed.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        updateActionStates();
        return;
    }
    // Several commands may share a key, hence a range. A key bound to none gives an empty one.
    auto [first, last] = commandsByKey_.equal_range(event->key());
    for (auto command = first; command != last; ++command)
        updateActionState(command->second, actions_.at(command->second));
}

// Runs once input has settled. The states come first, then the panes and the bar, which read the
// active view and the document as the last command left them.
void MainFrame::onIdle() {
    Trace::key("idle begun");
    updateActionStates();
    bars_->updateStatus();
    bars_->updateTeXBar();
    updateTitle();
    Trace::key("idle ended");
}

void MainFrame::updateTitle() {
    setWindowTitle(QFile::decodeName(document_.GetTitle().c_str()) +
                   QStringLiteral(" - Tsumikage"));
}

// Does not ask about unsaved changes; callers must do that first. Returns false if loading fails,
// and the split is already closed by then.
bool MainFrame::openDocumentFile(const std::string& path) {
    closeSplit();
    if (!document_.OnOpenDocument(path))
        return false;
    // The name is taken over only after the file has loaded, so a failed open does not set it.
    document_.SetPathName(path);
    view().OnInitialUpdate();
    updateTitle();
    idle_->schedule();
    emit documentOpened();
    return true;
}

void MainFrame::newDocument(std::optional<TextEncoding> encoding) {
    closeSplit();
    // The document gets its untitled name before it is emptied, and the views are told of the new
    // name afterwards.
    document_.SetTitle(document_.untitledName());
    document_.OnNewDocument(encoding);
    document_.UpdateAllViews(nullptr, hint::kRenamed);
    updateTitle();
    idle_->schedule();
    emit documentOpened();
}

// A new or opened document starts in one pane.
void MainFrame::closeSplit() {
    // There may be no splitter for this frame, in which case nothing is to be closed.
    if (PaneSplitter* panes = PaneSplitter::of(*this))
        panes->closeSplit();
}

void MainFrame::onFileNew(std::optional<TextEncoding> encoding) {
    if (!document_.SaveModified())
        return;
    // This must come before newDocument(), because the caret is stored under the old document's
    // path.
    saveCaretMemory();
    bars_->resetTeXBarDecision();
    newDocument(encoding);
}

// The filter depends on the current path and the TeX file registered for it, which is empty if
// none is stored.
std::string MainFrame::openFilter() const {
    const std::string& path = document_.GetPathName();
    return OpenDialogFilter::For(path, settings_.GetProfileString("TeXFile", path, ""));
}

void MainFrame::onFileOpen() {
    FileDialogRequest request{english_ ? "Open" : "開く", openFilter(), {}, true};
    std::optional<std::string> chosen = prompter_.chooseOpenFile(request);
    // Cancelling or choosing the file already open ends here without a question about unsaved
    // changes. That question comes last, once a different file is certain.
    if (!chosen || *chosen == document_.GetPathName() || !leaveDocumentForAnother())
        return;
    openDocumentFile(*chosen);
}

void MainFrame::onRecentFile(const std::string& path) {
    // Only a failed open drops the entry. If the user chooses to stay with the current document,
    // the second call is not made and the list is kept.
    if (leaveDocumentForAnother() && !openDocumentFile(path))
        recentFiles_.remove(path);
}

// Returns false if the current document must stay. On true the caller can load another at once.
bool MainFrame::leaveDocumentForAnother() {
    if (!document_.SaveModified())
        return false;
    // Still modified after SaveModified() agreed means the changes were not saved. The flag is
    // cleared so they are not asked about again, and no caret position is stored for that text.
    if (document_.IsModified())
        document_.SetModifiedFlag(false);
    else
        saveCaretMemory();
    bars_->resetTeXBarDecision();
    return true;
}

// From the pane the user worked in; with a log pane active, from the text
// beside it.
void MainFrame::saveCaretMemory() {
    // Read before setFocus(), which can make the text view active and so change the answer.
    bool logActive = roleOf(activeView()) == ViewRole::Log;
    EditorView& pane = textView();
    if (logActive)
        pane.setFocus();
    CaretMemory::SaveFromPane(settings_, document_.GetPathName(), pane.control(), logActive);
}

namespace {

ScreenSize screenSize(const QWidget& widget) {
    // A widget without a screen is treated as being on one of 1024 by 768.
    QSize size = widget.screen() ? widget.screen()->size() : QSize(1024, 768);
    return {size.width(), size.height()};
}

} // namespace

void MainFrame::placeFrame(Placement frame) {
    placement_->place(frame);
}

// Stores the outer frame rectangle, adjusted by the rules for the minimum and the screen size. It
// is the same kind of rectangle that placeFrame() takes.
void MainFrame::storePlacement() {
    QSize minimum = placement_->minimumWindow();
    Placement stored = WindowPlacementRules::PlacementToStore(
        placement_->current(), minimum.width(), minimum.height(), screenSize(*this));
    settings_.WriteProfileInt("Settings", "wndX", stored.x);
    settings_.WriteProfileInt("Settings", "wndY", stored.y);
    settings_.WriteProfileInt("Settings", "wndW", stored.width);
    settings_.WriteProfileInt("Settings", "wndH", stored.height);
}

void MainFrame::restoreWindow() {
    // Leaves the maximized state first, so that the placement applies to a normal window.
    if (isMaximized())
        showNormal();
    ScreenSize screen = screenSize(*this);
    // Values never stored fall back to the top left corner and the default size for this screen.
    placeFrame(
        {settings_.GetProfileInt("Settings", "wndDefX", 0),
         settings_.GetProfileInt("Settings", "wndDefY", 0),
         settings_.GetProfileInt("Settings", "wndDefW", WindowPlacement::defaultWidth(screen)),
         settings_.GetProfileInt("Settings", "wndDefH", WindowPlacement::defaultHeight(screen))});
}

// Stores the rectangle RestoreWindow will use and does not move the window now. OK with a large
// enough window stores the present one. Cancel, or OK with a window that is too small, stores the
// default.
void MainFrame::setRestoreWindow() {
    const char* question =
        english_
            ? "Set the position and the size of restored window to the present window. \n "
              "If you push Cancel, then the default settings are restored."
            : "復元するウィンドウの位置と大きさをデフォルトの設定から現在の状態に変更します。\nキ"
              "ャンセルすれば、デフォルトの設定に戻ります。";
    ScreenSize screen = screenSize(*this);
    // Starts from the default, so only the one successful case below has to change it.
    Placement placement{0, 0, WindowPlacement::defaultWidth(screen),
                        WindowPlacement::defaultHeight(screen)};
    if (prompter_.message(question, MessageButtons::OkCancel) == Answer::Ok) {
        QSize minimum = placement_->minimumWindow();
        Placement current = placement_->current();
        if (WindowPlacementRules::RestorePlacementFits(current, minimum.width(), minimum.height()))
            placement = current;
        else
            prompter_.message(english_ ? "The present window is too small !! Try again more bigger "
                                         "window !!\n Reset to the default."
                                       : "ウィンドウが小さ過ぎます。もう少し、大きくして、試して下"
                                         "さい。デフォルトに戻します。");
    }
    settings_.WriteProfileInt("Settings", "wndDefX", placement.x);
    settings_.WriteProfileInt("Settings", "wndDefY", placement.y);
    settings_.WriteProfileInt("Settings", "wndDefW", placement.width);
    settings_.WriteProfileInt("Settings", "wndDefH", placement.height);
}

void MainFrame::checkExternalChange() {
    // Never over a box of ours: the user is answering something else.
    if (checkingExternalChange_ || QApplication::activeModalWidget())
        return;
    // A question shown by the check can itself cause another activation, and the flag keeps that
    // from starting a second check inside the first.
    checkingExternalChange_ = true;
    document_.CheckExternalChange();
    checkingExternalChange_ = false;
}

// Caret and placement are stored before the question about unsaved changes, so they are written
// even if the close is then refused. The recent files are saved only when the window really
// closes.
void MainFrame::closeEvent(QCloseEvent* event) {
    saveCaretMemory();
    storePlacement();
    if (!document_.SaveModified()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    recentFiles_.save();
    event->accept();
}

void MainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// Dropped files are opened one after another in this window, so after several the last one opened
// remains. Entries that are not local files, or for which the user refuses to leave the document,
// are passed over.
void MainFrame::dropEvent(QDropEvent* event) {
    activateWindow();
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile() || !document_.SaveModified())
            continue;
        openDocumentFile(localPath(url));
    }
    event->acceptProposedAction();
}

} // namespace tsk
