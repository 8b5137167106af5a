#include "edit/UndoController.h"

#include "CommandRouter.h"
#include "document/DocumentView.h"
#include "frame/IdleNotifier.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>

namespace tsk {

namespace {

bool isDeletionKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
}

} // namespace

UndoController::UndoController(MainFrame& frame)
    : QObject(&frame), frame_(frame), pane_(frame.view(), frame.document()), store_(pane_) {
    setObjectName(QStringLiteral("UndoController"));
    frame.attachToViews([this](EditorView& view, ViewRole role) {
        if (role == ViewRole::Text)
            listenTo(view);
    });
    // The hints and the initial update concern the document: one view's
    // reports are enough.
    EditorView& view = frame.view();
    connect(&view, &EditorView::hintReceived, this, &UndoController::hintReceived);
    connect(&view, &EditorView::initialUpdateDone, this, [this] { store_.Initialize(); });
    connect(&frame.idleNotifier(), &IdleNotifier::idle, this, [this] {
        store_.RememberSelection();
        store_.CatchUp();
    });
    registerCommands(frame.router());
}

UndoController::~UndoController() {
    for (auto& [view, id] : listeners_) {
        if (view)
            view->control().RemoveChangeListener(id);
    }
}

void UndoController::listenTo(EditorView& view) {
    int id = view.control().AddChangeListener(
        [this, &view](const TextChange& change) { textChanged(view, change); });
    listeners_.emplace_back(&view, id);
    view.addKeyFilter([this](QKeyEvent* event) { return keyPressed(event); });
    view.installEventFilter(this);
    connect(&view, &EditorView::keyReleased, this, &UndoController::keyReleased);
}

void UndoController::follow(EditorView& view) {
    pane_.setView(view);
}

void UndoController::registerCommands(CommandRouter& router) {
    using Level = CommandRouter::Level;
    router.add(
        Level::View, "Undo", [this] { store_.Undo(); },
        [this](CommandState& state) { state.enabled = store_.CanUndo(); });
    router.add(
        Level::View, "Redo", [this] { store_.Redo(); },
        [this](CommandState& state) { state.enabled = store_.CanRedo(); });
    router.add(
        Level::View, "Cut", [this] { cut(); },
        [this](CommandState& state) { state.enabled = hasSelection(); });
    router.add(
        Level::View, "Copy", [this] { pane_.view().copy(); },
        [this](CommandState& state) { state.enabled = hasSelection(); });
    router.add(
        Level::View, "Paste", [this] { pane_.view().paste(); },
        [](CommandState& state) {
            const QMimeData* data = QApplication::clipboard()->mimeData();
            state.enabled = data && data->hasText();
        });
}

bool UndoController::hasSelection() const {
    return !pane_.selection().empty();
}

void UndoController::cut() {
    if (!hasSelection())
        return;
    if (pane_.isReadOnly()) {
        pane_.view().beep();
        return;
    }
    // A command always follows an idle pass, which remembers the selection;
    // doing it here too keeps the cut itself from recording a second step.
    store_.RememberSelection();
    store_.Cut();
}

void UndoController::hintReceived(int hint) {
    // Replace All asks for its step after setting the text; when the text was
    // too long to set, nothing changed and nothing is recorded.
    if (hint == hint::kRecordUndo && pane_.takeRefusedText())
        return;
    store_.OnUpdate(hint);
}

void UndoController::textChanged(const EditorView& view, const TextChange& change) {
    // The other pane of a split only follows the edited one.
    if (&view != &pane_.view())
        return;
    // Whole-text replacements are loads, Undo, Redo and Replace All; the
    // first two must not record, the last records through its hint.
    if (!change.wholeText)
        store_.TextChanged(deletionKeyHeld_);
}

bool UndoController::keyPressed(QKeyEvent* event) {
    // The text window would cut on its own and bypass the history. Shift+Delete
    // is Cut too: it must not count as a held Delete, or its change would be
    // recorded besides the step Cut records.
    if (event->matches(QKeySequence::Cut)) {
        frame_.router().execute("Cut");
        return true;
    }
    if (isDeletionKey(event))
        deletionKeyHeld_ = true;
    return false;
}

void UndoController::keyReleased(QKeyEvent* event) {
    if (isDeletionKey(event) && !event->isAutoRepeat())
        deletionKeyHeld_ = false;
}

bool UndoController::eventFilter(QObject* watched, QEvent* event) {
    // A key released elsewhere never reaches the view.
    if (event->type() == QEvent::FocusOut)
        deletionKeyHeld_ = false;
    return QObject::eventFilter(watched, event);
}

} // namespace tsk
