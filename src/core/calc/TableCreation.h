#pragma once

#include "calc/CalcDialogs.h"

#include <string>

namespace tsk {

class CalcView;
class SettingsStore;
struct CalcState;

// The text of a new empty table inserted at the end of the caret's line:
// one empty line, the header row of letters when asked for (one more letter
// over a first column of numbers; letters end at Z, so a header cell beyond Z
// stays empty), then the rows of empty cells, each cell closed by a tab and
// each row by CR LF. `caretLineCRs` is the number of CRs before the caret;
// line numbers are those the rows get in the text after the insertion.
// Columns are limited to 26.
std::string TableText(const TableChoice& choice, int caretLineCRs);

// Asks for the table (opening with "Gyo", "Retu", "ABC" and "No"), inserts it
// below the caret's line as one undo step and stores the choices. A table
// that would not fit into the text's size limit is refused with a beep.
void MakeTable(CalcView& view, CalcDialogs& dialogs, SettingsStore& settings);

// Asks for the column width of the calculation mode (4 to 24 in steps of 4)
// and stores it in the state and in "RetuHaba". Returns whether it changed,
// for the view to set its tab stops.
bool ChangeTableWidth(CalcState& state, CalcDialogs& dialogs, SettingsStore& settings);

} // namespace tsk
