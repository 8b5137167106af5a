#pragma once

#include "CommandRouter.h"
#include "calc/CalcState.h"
#include "calc/QtCalcDialogs.h"

#include <QObject>
#include <functional>

namespace tsk {

class CalcPane;
class CalcView;
class MainFrame;

// The calculation mode of the window: a calculation pane for every text
// pane, and the commands of the calculation menus, which act on the active
// pane's state and selection.
class CalcController : public QObject {
    Q_OBJECT

public:
    explicit CalcController(MainFrame& frame);

private:
    using Command = std::function<void(CalcView&)>;
    using Allows = bool (CalcState::*)() const;

    void registerCommands();
    void registerEditingCommands();
    void changeTableWidth();
    void addCommand(const char* key, Command run, Allows allows = nullptr);
    void addPaneCommand(const char* key, std::function<void(CalcPane&)> run,
                        CommandRouter::UpdateRule rule = {});
    CalcPane* activePane() const;
    void toggleMode();
    void onInitialUpdate();

    MainFrame& frame_;
    QtCalcDialogs dialogs_;
};

} // namespace tsk
