/*
 * Builds the main window around one document and carries its file commands from menu, shortcut,
 * drop or close to that document. Commands are registered in the router under string keys, actions
 * are made from the catalog with the same keys, and the menus look the actions up by key, so
 * construction has to run in that order. Command states are pulled from the router rather than
 * pushed: on idle for enabling, and when a menu opens for enabling and check marks. Paths that
 * replace or close the document ask SaveModified first and stop if it refuses.
 */
#include "MainFrame.h"

#include "AboutDialog.h"
#include "EditorView.h"
#include "Features.h"
#include "IdleNotifier.h"
#include "MenuLayout.h"
#include "commands/CommandCatalog.h"
#include "document/Document.h"
#include "document/RecentFileList.h"
#include "document/SplitPath.h"
#include "prompt/Prompter.h"
#include "settings/CommandLine.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QWindowStateChangeEvent>

namespace tsk {

namespace {

// A string_view need not end in a null, so the length is passed along.
QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Paths are kept as bytes in the file system's encoding, not as UTF-8 by definition, hence
// encodeName here and decodeName wherever a path is shown.
std::string localPath(const QUrl& url) {
    QByteArray bytes = QFile::encodeName(url.toLocalFile());
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

MainFrame::MainFrame(SettingsStore& settings, Prompter& prompter, Document& document,
                     RecentFileList& recentFiles, const CommandLine& commandLine)
    : settings_(settings), prompter_(prompter), document_(document), recentFiles_(recentFiles),
      commandLine_(commandLine), english_(settings.GetProfileInt("Settings", "English", 0) != 0) {
    setObjectName(QStringLiteral("MainFrame"));
    view_ = new EditorView(settings, prompter, document, commandLine, this);
    setCentralWidget(view_);
    idle_ = new IdleNotifier(this);
    connect(idle_, &IdleNotifier::idle, this, &MainFrame::onIdle);

    positionPane_ = new QLabel(this);
    sizePane_ = new QLabel(this);
    statusBar()->addPermanentWidget(positionPane_);
    statusBar()->addPermanentWidget(sizePane_);

    // The modules add their commands next to the frame's own before any action exists.
    // createActions must come before buildMenus, which leaves out a command whose action it cannot
    // find.
    registerCommands();
    installEditFeatures(*this);
    installTexFeatures(*this);
    installExportFeatures(*this);
    installCalcFeatures(*this);
    installEvaluatorFeatures(*this);
    createActions();
    buildMenus();
    setAcceptDrops(true);
    document_.onRecentFile = [this](const std::string& path) { recentFiles_.add(path); };
}

MainFrame::~MainFrame() {
    // The callback captures this frame, while the document is only referenced and can live longer;
    // left in place it would call into a destroyed window.
    document_.onRecentFile = nullptr;
}

void MainFrame::registerCommands() {
    using Level = CommandRouter::Level;
    // The title is set again whether or not the save went through. The state callback greys the
    // command while there is nothing to save.
    router_.add(
        Level::Document, "FileSave", [this] { document_.Save(), updateTitle(); },
        [this](CommandState& state) { state.enabled = document_.IsModified(); });
    router_.add(Level::Document, "FileSaveAs", [this] { document_.SaveAs(), updateTitle(); });
    router_.add(
        Level::Document, "BackupMode", [this] { document_.ToggleBackupMode(); },
        [this](CommandState& state) { state.checked = document_.backupMode(); });
    router_.add(Level::Frame, "FileNew", [this] { onFileNew(); });
    router_.add(Level::Frame, "FileOpen", [this] { onFileOpen(); });
    router_.add(Level::Frame, "AppExit", [this] { close(); });
    // Only the stored setting flips. english_ was read at construction, so the menus and texts of
    // this window stay in their language.
    router_.add(Level::App, "Language", [this] {
        int english = settings_.GetProfileInt("Settings", "English", 0);
        settings_.WriteProfileInt("Settings", "English", english ? 0 : 1);
    });
    router_.add(Level::App, "AppAbout", [this] { AboutDialog(this).exec(); });
}

void MainFrame::createActions() {
    for (const CommandSpec& spec : CommandCatalog::all()) {
        auto* action = new QAction(toQt(spec.text(english_)), this);
        action->setObjectName(toQt(spec.key));
        action->setData(spec.id(english_));
        if (!spec.accelerator(english_).empty())
            action->setShortcut(QKeySequence(toQt(spec.accelerator(english_))));
        action->setStatusTip(toQt(spec.prompt(english_)));
        // The handler gets its own copy of the key, and the router is asked at the moment of
        // triggering. A command can change the state of others, so an idle pass is scheduled after
        // it.
        std::string key(spec.key);
        connect(action, &QAction::triggered, this, [this, key] {
            router_.execute(key);
            idle_->schedule();
        });
        addAction(action);
        actions_[key] = action;
    }
}

// Returns null for a key that has no action; callers must check.
QAction* MainFrame::action(const std::string& key) const {
    auto found = actions_.find(key);
    return found == actions_.end() ? nullptr : found->second;
}

void MainFrame::buildMenus() {
    for (const MenuEntry& entry : mainMenu(english_)) {
        QMenu* menu = menuBar()->addMenu(toQt(entry.text));
        fillMenu(menu, entry.children);
    }
}

// Recurses into popups, so each submenu gets its own aboutToShow handler and is brought up to date
// when it opens, not when its parent does.
void MainFrame::fillMenu(QMenu* menu, const std::vector<MenuEntry>& entries) {
    QAction* recentMarker = nullptr;
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::Command:
            // A key without an action is skipped silently. RecentFile is kept out because the list
            // of files is filled in at the marker instead.
            if (QAction* found = action(std::string(entry.text));
                found && entry.text != "RecentFile")
                menu->addAction(found);
            break;
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::RecentFiles:
            // This separator doubles as the insertion point: recent files go in just before it
            // each time the menu opens.
            recentMarker = menu->addSeparator();
            break;
        case MenuEntry::Kind::Popup:
            fillMenu(menu->addMenu(toQt(entry.text)), entry.children);
            break;
        }
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu, recentMarker] {
        if (recentMarker)
            fillRecentFiles(menu, recentMarker);
        updateActions(menu);
    });
}

// Rebuilds the list from scratch. Deleting an action also takes it out of the menu, so no stale
// entries remain.
void MainFrame::fillRecentFiles(QMenu* menu, QAction* before) {
    for (QAction* old : recentActions_)
        delete old;
    recentActions_.clear();
    const auto& files = recentFiles_.files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Digits run 1 to 9 and then 0: index 0 gives 1, index 9 gives 10 % 10 = 0. Both places
        // are filled by one arg() call, so a percent sign followed by a digit in a file name is
        // left as it is.
        QString label = QStringLiteral("&%1 %2").arg(
            QString::number((i + 1) % 10),
            QFile::decodeName(RecentFileList::menuText(files[i]).c_str()));
        auto* recent = new QAction(label, menu);
        recent->setData(int(57616 + i));
        // Copied into the handler, since opening a file can reorder or shorten the list that
        // files[i] belongs to.
        std::string path = files[i];
        connect(recent, &QAction::triggered, this, [this, path] { onRecentFile(path); });
        menu->insertAction(before, recent);
        recentActions_.push_back(recent);
    }
    before->setVisible(!files.empty());
}

void MainFrame::updateActions(QMenu* menu) {
    for (QAction* entry : menu->actions()) {
        // Submenus, separators and the recent files, which carry no object name, have no command
        // in the router to ask.
        if (entry->menu() || entry->isSeparator() || entry->objectName().isEmpty())
            continue;
        CommandState state = router_.state(entry->objectName().toStdString());
        entry->setEnabled(state.enabled);
        // An action turns checkable the first time its state is checked and stays so, which lets a
        // later unchecked state clear the mark.
        entry->setCheckable(state.checked || entry->isCheckable());
        entry->setChecked(state.checked);
    }
}

void MainFrame::onIdle() {
    // Disabled actions do not react to their shortcuts, so enabling is kept current even while no
    // menu is open. Check marks wait until a menu is shown.
    for (auto& [key, entry] : actions_)
        entry->setEnabled(router_.state(key).enabled);
    view_->updateStatus(*positionPane_, *sizePane_);
    updateTitle();
}

void MainFrame::updateTitle() {
    setWindowTitle(QFile::decodeName(document_.GetTitle().c_str()) +
                   QStringLiteral(" - Tsumikage"));
}

// The path and the view are touched only after the load succeeds; on failure the function returns
// false without setting either.
bool MainFrame::openDocumentFile(const std::string& path) {
    if (!document_.OnOpenDocument(path))
        return false;
    document_.SetPathName(path);
    view_->OnInitialUpdate();
    updateTitle();
    return true;
}

void MainFrame::newDocument() {
    document_.SetTitle(document_.untitledName());
    document_.OnNewDocument();
    document_.UpdateAllViews(nullptr, hint::kRenamed);
    updateTitle();
}

void MainFrame::onFileNew() {
    if (!document_.SaveModified())
        return;
    newDocument();
}

std::string MainFrame::openFilter() const {
    std::string extension = SplitPath(document_.GetPathName()).extension;
    // Only the all-lower and all-upper spellings match, so a mixed one such as .Tex gets the
    // combined filter at the end.
    if (extension == ".tex" || extension == ".TEX")
        return "TeX files (*.tex);;TeX/Text files (*.tex *.txt);;Log/MME/Backup files (*log *.mme "
               "*.bak);;Vud files (*.vud );;All files (*)";
    if (extension == ".vud" || extension == ".VUD")
        return "Vud files (*.vud );;TeX/Text files (*.tex *.txt);;Log/MME/Backup files (*.log "
               "*.mme *.bak);;All files (*)";
    return "Text/TeX/Log/MME/Backup/Vud files (*.txt *.tex *.log *.mme *.bak *.vud);;All files (*)";
}

void MainFrame::onFileOpen() {
    FileDialogRequest request{english_ ? "Open" : "開く", openFilter(), {}, true};
    std::optional<std::string> chosen = prompter_.chooseOpenFile(request);
    // Cancelling, or choosing the file that is already open, changes nothing and asks nothing.
    if (!chosen || *chosen == document_.GetPathName())
        return;
    if (!document_.SaveModified())
        return;
    // SaveModified can agree to go on with the document still marked as changed, so the mark is
    // cleared before the next file is loaded.
    if (document_.IsModified())
        document_.SetModifiedFlag(false);
    openDocumentFile(*chosen);
}

void MainFrame::onRecentFile(const std::string& path) {
    if (!document_.SaveModified())
        return;
    if (document_.IsModified())
        document_.SetModifiedFlag(false);
    // An entry that cannot be opened is dropped from the list.
    if (!openDocumentFile(path))
        recentFiles_.remove(path);
}

void MainFrame::checkExternalChange() {
    document_.CheckExternalChange();
}

void MainFrame::closeEvent(QCloseEvent* event) {
    // A refused save question keeps the window open, and the recent file list is written only once
    // closing is certain.
    if (!document_.SaveModified()) {
        event->ignore();
        return;
    }
    recentFiles_.save();
    event->accept();
}

void MainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // This event comes both on gaining and on losing activation, and isActiveWindow picks out the
    // gain. A minimized window is passed over here and checked by the next test when it is
    // restored.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isMinimized())
        checkExternalChange();
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        checkExternalChange();
}

void MainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Any URL is accepted while dragging; whether it is a local file is decided at the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent* event) {
    activateWindow();
    // The files are opened in turn in the same window, so of several the last that loads stays. A
    // refused save question skips that one file and the loop goes on.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile() || !document_.SaveModified())
            continue;
        openDocumentFile(localPath(url));
    }
    event->acceptProposedAction();
}

} // namespace tsk
