#pragma once

#include "tex/CompilePipeline.h"
#include "tex/ConsoleProcessRunner.h"
#include "tex/DocumentTexHost.h"
#include "tex/PdfOutput.h"
#include "tex/QtTexDialogs.h"
#include "tex/TexTools.h"

#include <QObject>
#include <functional>
#include <string_view>

namespace tsk {

class ConsolePane;
class FrameRunLock;
class MainFrame;

// Connects the TeX tooling to the main window: the commands, the console
// pane that shows the programs, and the lock that keeps everything else
// still while one runs.
class TexController : public QObject {
    Q_OBJECT

public:
    explicit TexController(MainFrame& frame);
    ~TexController() override;

    ConsolePane& console() { return *console_; }
    ConsoleProcessRunner& runner() { return runner_; }
    TexTools& tools() { return tools_; }
    PdfOutput& pdfOutput() { return pdf_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerCommands();
    void addTexCommand(std::string_view key, std::function<void()> handler);
    void addCommand(std::string_view key, std::function<void()> handler);
    void run(const std::function<void()>& handler);
    bool texCommandsEnabled() const;
    bool closeWhileRunning();

    MainFrame& frame_;
    ConsolePane* console_;
    FrameRunLock* lock_;
    DocumentTexHost host_;
    QtTexDialogs dialogs_;
    ConsoleProcessRunner runner_;
    TexTools tools_;
    CompilePipeline pipeline_;
    PdfOutput pdf_;
    bool closeRequested_ = false;
};

} // namespace tsk
