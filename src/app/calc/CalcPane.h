#pragma once

#include "calc/CalcOverlay.h"
#include "calc/CalcState.h"
#include "calc/CalcView.h"
#include "calc/ControlCalcText.h"

#include <QObject>
#include <string>

namespace tsk {

class EditorView;
class MainFrame;
class SettingsStore;

// One pane's calculation mode: its state and selection area, the commands'
// access to its text, and the ruler painted over it. The selection is
// recorded on the pane's own mouse and Shift releases.
class CalcPane : public QObject {
    Q_OBJECT

public:
    CalcPane(EditorView& view, MainFrame& frame);

    // The calculation mode of a pane, or nullptr for a pane without one (a log).
    static CalcPane* of(EditorView& view);

    EditorView& view() { return view_; }
    CalcState& state() { return state_; }
    CalcView& calcView() { return calcView_; }
    // A fresh document: the mode and tab width as the view set them up.
    void reset(const SettingsStore& settings, const std::string& path);

private:
    EditorView& view_;
    CalcState state_;
    ControlCalcText text_;
    CalcView calcView_;
    CalcOverlay overlay_;
};

} // namespace tsk
