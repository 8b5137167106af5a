#pragma once

#include "CommandRouter.h"
#include "calc/ControlCalcText.h"
#include "tex/AuxTools.h"
#include "tex/BackupCleaner.h"
#include "tex/BackupPresence.h"

#include <QObject>
#include <functional>
#include <string_view>

namespace tsk {

class MainFrame;
class TexController;

// Connects the TeX editing commands (comments, templates, another file,
// backups) and the auxiliary tools (WinTpic, spell check, terminal, web
// search) to the window, and keeps the registered file's name on the menu bar.
class TexToolsController : public QObject {
    Q_OBJECT

public:
    TexToolsController(MainFrame& frame, TexController& tex);

    AuxTools& auxTools() { return aux_; }

private:
    void registerEditingCommands();
    void registerToolCommands();
    void add(std::string_view key, std::function<void()> handler,
             std::function<void(CommandState&)> rule = {});
    void registerAnotherFile();
    void releaseAnotherFile();
    void runSpellCheck();
    void showMasterFile();
    std::string documentFolder() const;
    bool hasSelection() const;
    // Runs an edit on the text pane, recorded as one undo step.
    void editText(const std::function<void(CalcText&)>& edit);

    MainFrame& frame_;
    TexController& tex_;
    AuxTools aux_;
    BackupCleaner backups_;
    BackupPresence backupPresence_;
};

} // namespace tsk
