#include "export/HtmlExportController.h"

#include "frame/MainFrame.h"
#include "view/EditorView.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>

namespace tsk {

namespace {

// The action that carries the export's shortcut.
constexpr const char* kShortcutKey = "ExportHtmlHelp";

} // namespace

HtmlExportController::HtmlExportController(MainFrame& frame)
    : QObject(&frame), frame_(frame), host_(frame.document(), frame),
      command_(host_, frame.prompter(), frame.processRunner(), frame.settings()) {
    setObjectName(QStringLiteral("HtmlExportController"));
    if (frame.english())
        return;
    using Level = CommandRouter::Level;
    for (const char* key : {"ExportHtml", kShortcutKey})
        frame.router().add(Level::View, key, [this] { exportHtml(); });
    frame.router().add(Level::View, "ResetHtmlMessage", [this] { command_.ResetHtmlMessage(); });
    // Alt+H is also the Help menu's mnemonic; as an accelerator it must win
    // wherever the focus is in the window (the text, a search bar, ...), so
    // the window claims it before the shortcut map sees two owners.
    QCoreApplication::instance()->installEventFilter(this);
}

bool HtmlExportController::eventFilter(QObject* watched, QEvent* event) {
    bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!key || !widget || widget->window() != &frame_ ||
        !isExportKey(static_cast<QKeyEvent*>(event)))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    else
        takeExportKey();
    return true;
}

bool HtmlExportController::isExportKey(const QKeyEvent* event) const {
    const QAction* action = frame_.action(kShortcutKey);
    return action && !action->shortcut().isEmpty() &&
           QKeySequence(event->keyCombination()) == action->shortcut();
}

void HtmlExportController::takeExportKey() {
    QAction* action = frame_.action(kShortcutKey);
    if (action->isEnabled())
        action->trigger();
}

void HtmlExportController::exportHtml() {
    command_.ExportHtml();
    frame_.textView().refresh();
    frame_.updateTitle();
}

} // namespace tsk
