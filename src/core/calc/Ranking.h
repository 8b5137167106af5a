#pragma once

#include "calc/CalcDialogs.h"

namespace tsk {

class CalcView;
class CellGrid;
class SettingsStore;

// Inserts the numbers 1, 2, ... as a new cell at `column` of rows first ..
// last (0-based) of the working copy, limited to the rows the text has; rows
// too short for the column get none.
void InsertNumbering(CellGrid& work, int column, int first, int last);

// Sorts rows first .. last by the values of `column`, largest first, and
// inserts their ranks in a new cell before the values; equal values share the
// rank of the first of them (1, 2, 2, 4).
void InsertRanks(CellGrid& work, int column, int first, int last);

// The ranking dialog's opening values: the selection's column and rows (the
// whole text from the caret's row without a selection) and setting "Order".
RankingChoice RankingDefaults(CalcView& view, const SettingsStore& settings);

// Asks for a column and rows and inserts ranks or numbers as one undo step.
// Whatever the answer, the selection then collapses to its start.
void RankOrNumber(CalcView& view, CalcDialogs& dialogs, const SettingsStore& settings);

} // namespace tsk
