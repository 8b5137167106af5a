#pragma once

#include "calc/CalcDialogs.h"
#include "calc/SumsAndMeans.h"

namespace tsk {

class CalcDialogs;
class CalcView;
class SettingsStore;

// What a transform works on: a column of values (results in a new column left
// or right of it) or a row of values (results in a new row above or below).
enum class Orientation { Columns, Rows };

// Parameters as the dialogs open with them, from their settings.
ScaleParameters LoadScaleParameters(const SettingsStore& settings);
MapParameters LoadMapParameters(const SettingsStore& settings);

// Y = X * m / n + p / q on the column or row at the control's selection end.
void TransformByScale(CalcView& view, CalcDialogs& dialogs, SettingsStore& settings,
                      Orientation orientation, Side side);
// Y = (X - A) * (D - C) / (B - A) + C on the column or row at the selection start.
void TransformByMap(CalcView& view, CalcDialogs& dialogs, SettingsStore& settings,
                    Orientation orientation, Side side);

} // namespace tsk
