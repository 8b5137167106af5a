/*
 * Switches a view's state in and out of calculation mode and gives new documents their starting
 * state. Entering and leaving first update CalcState from the settings, then derive from it a
 * CalcModeSetup that tells the view what to change; nothing here touches the control itself.
 */
#include "calc/CalcMode.h"

#include "calc/CalcState.h"
#include "settings/SettingsStore.h"

namespace tsk {

namespace {

constexpr const char* kSection = "Settings";

// Reads the mode and width from the state, so both must be set before the call. A width of 8 gives
// tab stops of 32 dialog units.
CalcModeSetup setupFor(const CalcState& state) {
    CalcModeSetup setup;
    setup.calcMode = state.m_bCalcMode;
    setup.wordWrap = !state.m_bCalcMode;
    setup.lineNumberMode = state.m_bCalcMode ? 1 : 0;
    setup.tabWidth = state.m_nTabWidth;
    setup.tabStopDialogUnits = state.m_nTabWidth * 4;
    return setup;
}

} // namespace

CalcModeSetup EnterCalcMode(CalcState& state, SettingsStore& settings) {
    state.m_bCalcMode = true;
    settings.WriteProfileInt(kSection, "Line", 1);
    state.m_nTabWidth = settings.GetProfileInt(kSection, "RetuHaba", 8);
    return setupFor(state);
}

CalcModeSetup LeaveCalcMode(CalcState& state, const SettingsStore& settings) {
    state.m_bCalcMode = false;
    state.m_nTabWidth = settings.GetProfileInt(kSection, "TabStops", 8);
    CalcModeSetup setup = setupFor(state);
    setup.focusToFrame = true;
    setup.clearPendingSplitMode = true;
    return setup;
}

CalcModeSetup ToggleCalcMode(CalcState& state, SettingsStore& settings) {
    return state.m_bCalcMode ? LeaveCalcMode(state, settings) : EnterCalcMode(state, settings);
}

// Directories are cut off first, so a dot in "a.vud/notes" does not count. Only the last extension
// matters: "x.vud.txt" is refused, and so is the mixed case ".Vud".
bool IsCalcDocumentPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view extension = name.substr(dot);
    return extension == ".vud" || extension == ".VUD";
}

void ResetCalcState(CalcState& state, const SettingsStore& settings, std::string_view path) {
    state.ClearArea();
    state.m_nSelStart = 0;
    state.m_nSelEnd = 0;
    state.m_bRangePick = false;
    // A copied height of 0 is enough to make AllowsPasteArea false, even though the rows are kept.
    state.m_clipboard.copiedHeight = 0;
    state.m_clipboard.copiedWidth = 0;
    state.m_bCalcMode = IsCalcDocumentPath(path);
    state.m_nDecimals = settings.GetProfileInt(kSection, "Sho", 1);
}

std::string ColumnRulerText() {
    std::string ruler = "  A";
    for (char letter = 'B'; letter <= 'Z'; ++letter) {
        ruler += "\t ";
        ruler += letter;
    }
    ruler += '\t';
    return ruler;
}

} // namespace tsk
