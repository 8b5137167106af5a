#include "evaluator/EnterEvaluator.h"

#include "frame/IdleNotifier.h"
#include "frame/MainFrame.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"

#include <QKeyEvent>

namespace tsk {

EnterEvaluator::EnterEvaluator(MainFrame& frame)
    : QObject(&frame), frame_(frame), text_(frame.view().control()), evaluator_(frame.prompter()) {
    setObjectName(QStringLiteral("EnterEvaluator"));
    EditorView& view = frame.view();
    connect(&view, &EditorView::initialUpdateDone, this, [this] { evaluator_.OnInitialUpdate(); });
    connect(&view, &EditorView::keyReleased, this, &EnterEvaluator::onKeyReleased);
}

void EnterEvaluator::onKeyReleased(QKeyEvent* event) {
    // A held key repeats as press/release pairs; only the real release counts.
    if (event->isAutoRepeat() || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return;
    evaluator_.EvaluateOnEnter(text_, decimals());
    frame_.view().refresh();
    frame_.idleNotifier().schedule();
}

int EnterEvaluator::decimals() const {
    return frame_.settings().GetProfileInt("Settings", "Sho", 1);
}

} // namespace tsk
