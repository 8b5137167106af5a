#include "export/HtmlExportController.h"

#include "EditorView.h"
#include "MainFrame.h"

namespace tsk {

HtmlExportController::HtmlExportController(MainFrame& frame)
    : QObject(&frame), frame_(frame), host_(frame.document(), frame.view()),
      command_(host_, frame.prompter(), frame.processRunner(), frame.settings()) {
    setObjectName(QStringLiteral("HtmlExportController"));
    if (frame.english())
        return;
    using Level = CommandRouter::Level;
    for (const char* key : {"ExportHtml", "ExportHtmlHelp"})
        frame.router().add(Level::View, key, [this] { exportHtml(); });
    frame.router().add(Level::View, "ResetHtmlMessage", [this] { command_.ResetHtmlMessage(); });
}

void HtmlExportController::exportHtml() {
    command_.ExportHtml();
    frame_.view().refresh();
    frame_.updateTitle();
}

} // namespace tsk
