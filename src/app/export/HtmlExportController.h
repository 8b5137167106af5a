#pragma once

#include "export/DocumentExportHost.h"
#include "export/HtmlExportCommand.h"

#include <QObject>

class QKeyEvent;

namespace tsk {

class MainFrame;

// The HTML export commands of the window. Lives as long as the frame; the
// commands exist in the Japanese interface only.
class HtmlExportController : public QObject {
    Q_OBJECT

public:
    explicit HtmlExportController(MainFrame& frame);

    HtmlExportCommand& command() { return command_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void exportHtml();
    bool isExportKey(const QKeyEvent* event) const;
    void takeExportKey();

    MainFrame& frame_;
    DocumentExportHost host_;
    HtmlExportCommand command_;
};

} // namespace tsk
