#pragma once

#include <string>
#include <vector>

namespace tsk {

class CalcView;
struct CalcState;

// The deviation score of each value, (x - mean) * 10 / sd + 50 with the
// population standard deviation, written with the decimals in force. When the
// values do not spread (all equal, a single value) every cell reads "Error".
std::vector<std::string> DeviationScoreTexts(const CalcState& state,
                                             const std::vector<double>& values);

// Inserts the scores of the table area's first column, rows r1 .. r2, in a new
// column right of the data; when the selection ends after a tab or at the
// start of a line, in front of the data instead. One undo step; nothing
// happens without a selection.
void InsertDeviationScores(CalcView& view);

} // namespace tsk
