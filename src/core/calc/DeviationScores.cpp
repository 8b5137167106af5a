/*
 * The numbers of one column are read from the working copy, turned into scores and inserted as
 * cells beside them. All values are read before the first insertion, so a new cell in front of the
 * data cannot shift what is read.
 */
#include "calc/DeviationScores.h"

#include "calc/CalcView.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tsk {

std::vector<std::string> DeviationScoreTexts(const CalcState& state,
                                             const std::vector<double>& values) {
    const auto count = static_cast<double>(values.size());
    double sum = 0.0;
    double squares = 0.0;
    for (double x : values) {
        sum += x;
        squares += x * x;
    }
    // For the values 1 and 3 the mean is 2 and the variance 10 / 2 - 4 = 1, which gives the scores
    // 40 and 60.
    const double mean = sum / count;
    const double variance = squares / count - mean * mean;
    // Equal values can leave a rounding residue in the variance; it is no
    // spread to divide by.
    const bool spread =
        variance > 0.0 && std::adjacent_find(values.begin(), values.end(),
                                             std::not_equal_to<double>()) != values.end();
    // Rounding can make the variance slightly negative and this root NaN; spread is then false and
    // the root is not used.
    const double sd = std::sqrt(variance);
    std::vector<std::string> texts;
    for (double x : values)
        texts.push_back(spread ? state.FormatResult((x - mean) * 10.0 / sd + 50.0) : "Error");
    return texts;
}

void InsertDeviationScores(CalcView& view) {
    view.ReadSelection();
    const CalcState& state = view.State();
    if (!state.HasRecordedSelection() || state.AreaHeight() < 1)
        return;
    const int column = state.m_nAreaCol1;
    const std::string text = view.Text().GetText();
    view.BeginDirect();
    std::vector<double> values;
    for (int row = state.m_nAreaRow1; row <= state.m_nAreaRow2; ++row)
        values.push_back(view.GetCellValue(column, row));
    const std::vector<std::string> scores = DeviationScoreTexts(state, values);

    const int end = std::min(state.m_nSelEnd, static_cast<int>(text.size()));
    // A selection end of 0 counts as a line start.
    const char before = end > 0 ? text[static_cast<std::size_t>(end - 1)] : '\n';
    const int target = before == '\t' || before == '\n' ? column : column + 1;
    for (std::size_t k = 0; k < scores.size(); ++k)
        view.InsertCell(target, state.m_nAreaRow1 + static_cast<int>(k), scores[k],
                        CellTarget::Control);
    // The collected insertions reach the control in EndDirect, so the undo bracket has to enclose
    // that call.
    view.BeginBulkEdit();
    view.EndDirect();
    view.EndBulkEdit();
}

} // namespace tsk
