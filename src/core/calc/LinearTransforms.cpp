/*
 * Adds a column or row of values computed from an existing one, either by scaling and shifting or
 * by mapping one interval onto another. Both public transforms load the last parameters, ask for
 * new ones, pass a formula to the shared transform step and then store the choice. That step
 * refreshes the view's selection and work text before it picks the reference column or row,
 * because the offsets are looked up in that text.
 */
#include "calc/LinearTransforms.h"

#include "calc/CalcView.h"
#include "calc/GridText.h"
#include "settings/SettingsStore.h"

#include <functional>
#include <string>

namespace tsk {

namespace {

constexpr const char* kSection = "Settings";

using Formula = std::function<double(double)>;

// New column of results: one per row of the area (every row of the text
// without a selection), also for empty cells.
void transformColumn(CalcView& view, int referenceColumn, Side side, const Formula& formula) {
    const CalcState& state = view.State();
    const int target = side == Side::After ? referenceColumn + 1 : referenceColumn;
    const int count = state.HasRecordedSelection() ? state.AreaHeight() : view.Work().RowCount();
    view.BeginDirect();
    for (int k = 0; k < count; ++k) {
        const int row = state.m_nAreaRow1 + k;
        // The value is read before the insertion because for Side::Before the new cell takes the
        // reference column's own number.
        const double x = view.GetCellValue(referenceColumn, row);
        view.InsertCell(target, row, state.FormatResult(formula(x)), CellTarget::Control);
    }
    view.EndDirect();
}

// New row of results under or above the reference row; empty cells stay empty.
void transformRow(CalcView& view, int referenceRow, Side side, const Formula& formula) {
    const CalcState& state = view.State();
    const int first = state.m_nAreaCol1;
    const int count =
        state.HasRecordedSelection() ? state.AreaWidth() : view.Work().TabCount(referenceRow) + 1;
    // The line break leads when the row goes in at the end of the reference row, and trails when
    // it goes in at its start. With `first` 1 and two cells of which the second is empty,
    // Side::After builds a line break, a tab, the result and a tab.
    std::string row = side == Side::After ? "\r\n" : "";
    row.append(static_cast<std::size_t>(first), '\t');
    for (int k = 0; k < count; ++k) {
        const std::string cell = view.GetCellText(first + k, referenceRow);
        if (!cell.empty())
            row += state.FormatResult(formula(ReadLeadingNumber(cell)));
        // The tab is written for empty cells too, which keeps later results in the columns of
        // their sources.
        if (k < count - 1)
            row += '\t';
    }
    if (side == Side::Before)
        row += "\r\n";
    // The offsets come from the work copy but are used in the control, so the two texts must still
    // match here. The row is therefore built completely first and inserted in one step.
    const std::string& text = state.m_strWork;
    const int rowStart = grid::FindRowStart(text, referenceRow).value_or(0);
    const int position = side == Side::Before ? rowStart : grid::RowEnd(text, rowStart);
    view.Text().SetSel(position, position);
    view.Text().ScrollCaret();
    view.Text().ReplaceSel(row);
}

// With `fromSelectionEnd` the column or row at the selection's end is the source, otherwise the
// one at its start. This matters only when the selection spans several: over columns 1 to 3,
// scaling reads column 3 and mapping reads column 1.
void transform(CalcView& view, Orientation orientation, Side side, bool fromSelectionEnd,
               const Formula& formula) {
    view.ReadSelection();
    view.CopyTextToWork();
    const CalcState& state = view.State();
    const int reference = fromSelectionEnd ? state.m_nSelEnd : state.m_nSelStart;
    view.BeginBulkEdit();
    if (orientation == Orientation::Columns)
        transformColumn(view, grid::ColumnOf(state.m_strWork, reference), side, formula);
    else
        transformRow(view, grid::RowOf(state.m_strWork, reference), side, formula);
    view.EndBulkEdit();
}

} // namespace

ScaleParameters LoadScaleParameters(const SettingsStore& settings) {
    // The values fill the struct by position, so their order must agree with its members and with
    // the keys written back in TransformByScale. The defaults of 1 make the formula x + 1.
    return ScaleParameters{
        settings.GetProfileInt(kSection, "Num1", 1), settings.GetProfileInt(kSection, "Num", 1),
        settings.GetProfileInt(kSection, "Num2", 1), settings.GetProfileInt(kSection, "Num3", 1)};
}

MapParameters LoadMapParameters(const SettingsStore& settings) {
    return MapParameters{
        settings.GetProfileInt(kSection, "A", 60), settings.GetProfileInt(kSection, "B", 120),
        settings.GetProfileInt(kSection, "C", 65), settings.GetProfileInt(kSection, "D", 100)};
}

// A zero divisor gives an infinite or undefined value, which the number
// format writes as "Error", as the two-column division does.
void TransformByScale(CalcView& view, CalcDialogs& dialogs, SettingsStore& settings,
                      Orientation orientation, Side side) {
    const std::optional<ScaleParameters> chosen = dialogs.AskScale(LoadScaleParameters(settings));
    if (!chosen)
        return;
    // Doubles keep the divisions from truncating: with m = 3, n = 2, p = 1, q = 2, an x of 4 gives
    // 6 + 0.5 = 6.5.
    const double m = chosen->m, n = chosen->n, p = chosen->p, q = chosen->q;
    transform(view, orientation, side, true, [=](double x) { return m * x / n + p / q; });
    // Cancelling the dialog returns earlier, so the stored parameters change only after a
    // transform has run.
    settings.WriteProfileInt(kSection, "Num1", chosen->m);
    settings.WriteProfileInt(kSection, "Num", chosen->n);
    settings.WriteProfileInt(kSection, "Num2", chosen->p);
    settings.WriteProfileInt(kSection, "Num3", chosen->q);
}

void TransformByMap(CalcView& view, CalcDialogs& dialogs, SettingsStore& settings,
                    Orientation orientation, Side side) {
    const std::optional<MapParameters> chosen = dialogs.AskMap(LoadMapParameters(settings));
    if (!chosen)
        return;
    const double a = chosen->a, c = chosen->c;
    // Differences of two ints may not fit an int.
    const double range = static_cast<double>(static_cast<long long>(chosen->d) - chosen->c);
    const double domain = static_cast<double>(static_cast<long long>(chosen->b) - chosen->a);
    // Maps a to c and b to d in a straight line, without clamping outside that interval. With the
    // defaults 60, 120, 65 and 100, an x of 90 gives 30 * 35 / 60 + 65 = 82.5, and an x of 0 gives
    // 30. Equal a and b make `domain` 0, so the result is not finite.
    transform(view, orientation, side, false,
              [=](double x) { return (x - a) * range / domain + c; });
    settings.WriteProfileInt(kSection, "A", chosen->a);
    settings.WriteProfileInt(kSection, "B", chosen->b);
    settings.WriteProfileInt(kSection, "C", chosen->c);
    settings.WriteProfileInt(kSection, "D", chosen->d);
}

} // namespace tsk
