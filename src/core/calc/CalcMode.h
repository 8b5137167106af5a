#pragma once

#include <string>
#include <string_view>

namespace tsk {

class SettingsStore;
struct CalcState;

// How the view must set itself up after the calculation mode was switched.
struct CalcModeSetup {
    bool calcMode = false;
    bool wordWrap = true;
    // Line numbers: 0 none, 1 display (physical) lines.
    int lineNumberMode = 0;
    // Column (tab) width in half-width characters, and the tab stops of the
    // control in dialog units (4 per average character).
    int tabWidth = 8;
    int tabStopDialogUnits = 32;
    // Leaving only: give the keyboard focus to the top-level window, and take
    // the other pane of a split window out of the mode too.
    bool focusToFrame = false;
    bool clearPendingSplitMode = false;
};

// Entering: word wrap off, display-line numbers (stored as "Line" = 1), width
// from "RetuHaba". Leaving: word wrap on, no line numbers ("Line" untouched),
// width from "TabStops".
CalcModeSetup EnterCalcMode(CalcState& state, SettingsStore& settings);
CalcModeSetup LeaveCalcMode(CalcState& state, const SettingsStore& settings);
CalcModeSetup ToggleCalcMode(CalcState& state, SettingsStore& settings);

// Documents named *.vud or *.VUD open in calculation mode.
bool IsCalcDocumentPath(std::string_view path);

// The state every opened or created document starts from: empty area and
// recorded selection, no range pick, nothing to paste as an area (the stored
// rows stay), decimals from "Sho" (1 when missing),
// mode by the file name.
void ResetCalcState(CalcState& state, const SettingsStore& settings, std::string_view path);

// The column ruler: "  A", then "\t B" ... "\t Z", then "\t".
std::string ColumnRulerText();

} // namespace tsk
