#pragma once

#include "calc/CalcOverlay.h"
#include "calc/CalcState.h"
#include "calc/CalcView.h"
#include "calc/ControlCalcText.h"
#include "calc/QtCalcDialogs.h"

#include <QObject>
#include <functional>

class QKeyEvent;
class QMouseEvent;

namespace tsk {

class MainFrame;
struct CommandState;

// The calculation mode of the window's view: its state, the commands of the
// calculation menus, the selection recorded on mouse and Shift release, and
// the ruler and cell bars painted over the text.
class CalcController : public QObject {
    Q_OBJECT

public:
    explicit CalcController(MainFrame& frame);

private:
    void registerCommands();
    void registerEditingCommands();
    void changeTableWidth();
    void addCommand(const char* key, std::function<void()> run,
                    std::function<void(CommandState&)> rule = {});
    void toggleMode();
    void onInitialUpdate();
    void onMouseReleased(QMouseEvent* event);
    void onKeyReleased(QKeyEvent* event);

    MainFrame& frame_;
    CalcState state_;
    ControlCalcText text_;
    QtCalcDialogs dialogs_;
    CalcView view_;
    CalcOverlay overlay_;
};

} // namespace tsk
