/*
 * Runs the evaluator when Enter is released in a text pane. Each pane's key signal leads to
 * onKeyReleased, which wraps that pane's control for the one shared evaluator and then repaints
 * the pane.
 */
#include "evaluator/EnterEvaluator.h"

#include "frame/IdleNotifier.h"
#include "frame/MainFrame.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"

#include <QKeyEvent>

namespace tsk {

EnterEvaluator::EnterEvaluator(MainFrame& frame)
    : QObject(&frame), frame_(frame), evaluator_(frame.prompter()) {
    setObjectName(QStringLiteral("EnterEvaluator"));
    connect(&frame.view(), &EditorView::initialUpdateDone, this,
            [this] { evaluator_.OnInitialUpdate(); });
    frame.attachToViews([this](EditorView& view, ViewRole role) {
        // The connection ends with the view that sends the signal, so the captured reference is
        // valid whenever the lambda runs.
        if (role == ViewRole::Text)
            connect(&view, &EditorView::keyReleased, this,
                    [this, &view](QKeyEvent* event) { onKeyReleased(view, event); });
    });
}

void EnterEvaluator::onKeyReleased(EditorView& view, QKeyEvent* event) {
    // A held key repeats as press/release pairs; only the real release counts.
    if (event->isAutoRepeat() || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return;
    // Made anew for each key, as the panes have different controls; what lasts between keys is in
    // evaluator_.
    ControlEvaluatorText text(view.control());
    evaluator_.EvaluateOnEnter(text, decimals());
    view.refresh();
    frame_.idleNotifier().schedule();
}

int EnterEvaluator::decimals() const {
    // Read at each evaluation, so a changed setting counts from the next Enter; 1 if none is
    // stored.
    return frame_.settings().GetProfileInt("Settings", "Sho", 1);
}

} // namespace tsk
