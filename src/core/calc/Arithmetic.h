#pragma once

#include "calc/CalcDialogs.h"
#include "calc/LinearTransforms.h"

#include <string>

namespace tsk {

class CalcView;
class SettingsStore;
struct CalcState;

// The result cell of `left op right`: "Error" for a division by zero.
std::string ArithmeticResult(const CalcState& state, Operator op, double left, double right);

// The dialog's opening values, from the selection, the table area and the
// operator last used (settings "SisokuR" / "SisokuG").
TwoColumnsChoice TwoColumnsDefaults(CalcView& view, const SettingsStore& settings);
TwoRowsChoice TwoRowsDefaults(CalcView& view, const SettingsStore& settings);

// Combines two columns (or rows) cell by cell and inserts the results as a new
// column (row) before the left (upper) or after the right (lower) one. The left
// column or upper row is always the first operand. One undo step.
void ArithmeticOfTwo(CalcView& view, CalcDialogs& dialogs, SettingsStore& settings,
                     Orientation orientation, Side side);

// Asks for the decimals of every later result (entry index = decimals) and
// stores them in "Sho".
void SetRoundOff(CalcState& state, CalcDialogs& dialogs, SettingsStore& settings);

} // namespace tsk
