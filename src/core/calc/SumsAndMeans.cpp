#include "calc/SumsAndMeans.h"

#include "calc/CalcView.h"
#include "calc/GridText.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tsk {

namespace {

// The common start: an inverted (or empty) area is an error, a missing
// recorded selection a silent no-op.
bool areaIsUsable(CalcView& view) {
    const CalcState& state = view.State();
    if (state.m_nAreaCol1 > state.m_nAreaCol2) {
        view.ShowSelectionError();
        return false;
    }
    return state.HasRecordedSelection();
}

double rowSum(const CalcView& view, int row) {
    const CalcState& state = view.State();
    double sum = 0.0;
    for (int column = state.m_nAreaCol1; column <= state.m_nAreaCol2; ++column)
        sum += view.GetCellValue(column, row);
    return sum;
}

double columnSum(const CalcView& view, int column) {
    const CalcState& state = view.State();
    double sum = 0.0;
    for (int row = state.m_nAreaRow1; row <= state.m_nAreaRow2; ++row)
        sum += view.GetCellValue(column, row);
    return sum;
}

int resultColumn(const CalcState& state, Side side) {
    return side == Side::Before ? state.m_nAreaCol1 : state.m_nAreaCol2 + 1;
}

// A new row of column results, with its line end on the side of the data.
// Sums carry their label in column 0 when the area leaves room for it; means
// have none.
std::string resultRow(const CalcView& view, Side side, std::optional<std::string_view> label,
                      bool mean) {
    const CalcState& state = view.State();
    const auto first = static_cast<std::size_t>(state.m_nAreaCol1);
    std::string row = side == Side::After ? "\r\n" : "";
    if (!label)
        row.append(first, '\t');
    else if (first > 0)
        row.append(*label).append(first, '\t');
    const double count = state.AreaHeight();
    for (int column = state.m_nAreaCol1; column <= state.m_nAreaCol2; ++column) {
        const double sum = columnSum(view, column);
        row += state.FormatResult(mean ? sum / count : sum) + '\t';
    }
    if (side == Side::Before)
        row += "\r\n";
    return row;
}

// Where a new row of column results goes: the start of the row holding the
// recorded selection start, or the end of the row holding its end.
int resultRowPosition(const CalcView& view, Side side) {
    const CalcState& state = view.State();
    const std::string& text = state.m_strWork;
    if (side == Side::Before)
        return grid::RowStartAt(text, state.m_nSelStart);
    return grid::RowEnd(text, grid::RowStartAt(text, state.m_nSelEnd));
}

// The caret goes back to the recorded selection start; a new row inserted
// before it may have put a multi-byte character there, whose start is taken.
void caretToRecordedStart(CalcView& view) {
    const std::string text = view.Text().GetText();
    const TextEncoding encoding = view.Text().Encoding();
    const int start = std::clamp(view.State().m_nSelStart, 0, static_cast<int>(text.size()));
    auto caret = static_cast<std::size_t>(grid::RowStartAt(text, start));
    while (encoding.nextCharOffset(text, caret) <= static_cast<std::size_t>(start) &&
           caret < static_cast<std::size_t>(start))
        caret = encoding.nextCharOffset(text, caret);
    view.Text().SetSel(static_cast<int>(caret), static_cast<int>(caret));
    view.Text().ScrollCaret();
}

} // namespace

std::string SumLabel(bool english, TextEncoding encoding) {
    return english ? "Sum" : encoding.fromUtf8("合計").bytes;
}

std::string MeanLabel(bool english, TextEncoding encoding) {
    return english ? "Mean" : encoding.fromUtf8("平均").bytes;
}

void SumRows(CalcView& view, Side side) {
    if (!areaIsUsable(view))
        return;
    const CalcState& state = view.State();
    view.CopyTextToWork();
    const int column = resultColumn(state, side);
    for (int row = state.m_nAreaRow1; row <= state.m_nAreaRow2; ++row)
        view.InsertCell(column, row, state.FormatResult(rowSum(view, row)),
                        CellTarget::WorkingCopy);
    // Without a row above the area the label is left out rather than pushed
    // into the first row's result column.
    if (state.m_nAreaRow1 > 0)
        view.InsertCell(column, state.m_nAreaRow1 - 1,
                        SumLabel(state.m_bEnglish, view.Text().Encoding()),
                        CellTarget::WorkingCopy);
    view.BeginBulkEdit();
    view.ReplaceTextWithWork();
    if (side == Side::Before)
        caretToRecordedStart(view);
    view.EndBulkEdit();
}

void SumColumns(CalcView& view, Side side) {
    if (!areaIsUsable(view))
        return;
    view.CopyTextToWork();
    const std::string label = SumLabel(view.State().m_bEnglish, view.Text().Encoding());
    const std::string row = resultRow(view, side, label, false);
    view.Work().InsertText(resultRowPosition(view, side), row);
    view.BeginBulkEdit();
    view.ReplaceTextWithWork();
    if (side == Side::Before)
        caretToRecordedStart(view);
    view.EndBulkEdit();
}

void AverageRows(CalcView& view, Side side) {
    if (!areaIsUsable(view))
        return;
    const CalcState& state = view.State();
    view.BeginDirect();
    const int column = resultColumn(state, side);
    const double count = state.AreaWidth();
    for (int row = state.m_nAreaRow1; row <= state.m_nAreaRow2; ++row)
        view.InsertCell(column, row, state.FormatResult(rowSum(view, row) / count),
                        CellTarget::Control);
    if (state.m_nAreaRow1 > 0)
        view.InsertCell(column, state.m_nAreaRow1 - 1,
                        MeanLabel(state.m_bEnglish, view.Text().Encoding()), CellTarget::Control);
    view.BeginBulkEdit();
    view.EndDirect();
    view.EndBulkEdit();
}

void AverageColumns(CalcView& view, Side side) {
    if (!areaIsUsable(view))
        return;
    view.CopyTextToWork();
    const std::string row = resultRow(view, side, std::nullopt, true);
    const int position = resultRowPosition(view, side);
    view.BeginBulkEdit();
    view.Text().SetSel(position, position);
    view.Text().ScrollCaret();
    view.Text().ReplaceSel(row);
    if (side == Side::Before)
        caretToRecordedStart(view);
    view.EndBulkEdit();
}

} // namespace tsk
