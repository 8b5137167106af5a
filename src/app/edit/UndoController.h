#pragma once

#include "edit/UndoStore.h"
#include "edit/ViewEditPane.h"

#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

class QKeyEvent;

namespace tsk {

class CommandRouter;
class EditorView;
class MainFrame;
struct TextChange;

// The view's undo history wired to the view: its text changes, the keys held
// while they happen, idle time and the update hints; and the commands Undo,
// Redo, Cut, Copy and Paste.
class UndoController : public QObject {
    Q_OBJECT

public:
    explicit UndoController(MainFrame& frame);
    ~UndoController() override;

    UndoStore& store() { return store_; }
    EditPane& pane() { return pane_; }

    // Cuts the selection to the clipboard as one undo step of its own.
    void cut();

    // Every text pane's changes go into the one history while it is the pane
    // being edited. Sets the pane that Undo, Redo, Cut, Copy, Paste and Find
    // now work on.
    void follow(EditorView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerCommands(CommandRouter& router);
    void hintReceived(int hint);
    void listenTo(EditorView& view);
    void textChanged(const EditorView& view, const TextChange& change);
    bool keyPressed(QKeyEvent* event);
    void keyReleased(QKeyEvent* event);
    bool hasSelection() const;

    MainFrame& frame_;
    ViewEditPane pane_;
    UndoStore store_;
    std::vector<std::pair<QPointer<EditorView>, int>> listeners_;
    bool deletionKeyHeld_ = false;
};

} // namespace tsk
