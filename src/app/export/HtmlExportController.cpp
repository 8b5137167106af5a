#include "export/HtmlExportController.h"

#include "EditorView.h"
#include "MainFrame.h"

#include <QAction>
#include <QKeyEvent>

namespace tsk {

namespace {

// The action that carries the export's shortcut.
constexpr const char* kShortcutKey = "ExportHtmlHelp";

} // namespace

HtmlExportController::HtmlExportController(MainFrame& frame)
    : QObject(&frame), frame_(frame), host_(frame.document(), frame.view()),
      command_(host_, frame.prompter(), frame.processRunner(), frame.settings()) {
    setObjectName(QStringLiteral("HtmlExportController"));
    if (frame.english())
        return;
    using Level = CommandRouter::Level;
    for (const char* key : {"ExportHtml", kShortcutKey})
        frame.router().add(Level::View, key, [this] { exportHtml(); });
    frame.router().add(Level::View, "ResetHtmlMessage", [this] { command_.ResetHtmlMessage(); });
    // Alt+H is also the Help menu's mnemonic; as an accelerator it must win,
    // so the editor claims it before the shortcut map sees two owners.
    frame.view().installEventFilter(this);
    frame.view().addKeyFilter([this](QKeyEvent* event) { return takeExportKey(event); });
}

bool HtmlExportController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && isExportKey(static_cast<QKeyEvent*>(event)))
        event->accept();
    return QObject::eventFilter(watched, event);
}

bool HtmlExportController::isExportKey(const QKeyEvent* event) const {
    const QAction* action = frame_.action(kShortcutKey);
    return action && !action->shortcut().isEmpty() &&
           QKeySequence(event->keyCombination()) == action->shortcut();
}

bool HtmlExportController::takeExportKey(QKeyEvent* event) {
    if (!isExportKey(event))
        return false;
    QAction* action = frame_.action(kShortcutKey);
    if (action->isEnabled())
        action->trigger();
    return true;
}

void HtmlExportController::exportHtml() {
    command_.ExportHtml();
    frame_.view().refresh();
    frame_.updateTitle();
}

} // namespace tsk
