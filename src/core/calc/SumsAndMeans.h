#pragma once

#include "text/TextEncoding.h"

#include <string>

namespace tsk {

class CalcView;

// Where a new column or row of results goes: before the data (left / above)
// or after it (right / below).
enum class Side { Before, After };

// Sums and means of the rows or the columns of the table area, inserted as a
// new column (rows) or a new row (columns). Each is one undo step. An inverted
// area shows the selection error; without a recorded selection nothing happens.
void SumRows(CalcView& view, Side side);
void SumColumns(CalcView& view, Side side);
void AverageRows(CalcView& view, Side side);
void AverageColumns(CalcView& view, Side side);

// The labels of the sums and means in the text's encoding.
std::string SumLabel(bool english, TextEncoding encoding = {});
std::string MeanLabel(bool english, TextEncoding encoding = {});

} // namespace tsk
