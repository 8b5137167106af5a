/*
 * Computes one column or row from two others and inserts it beside them, and keeps the number of
 * decimals that results are written with. ArithmeticOfTwo reads the selection, offers defaults
 * built from it and from the last operator, then takes one of two routes. Columns are combined row
 * by row through the view's direct insertion, while rows are built as one string and written to
 * the control in a single replacement. Both routes format through ArithmeticResult, so the
 * decimals in CalcState apply to either.
 */
#include "calc/Arithmetic.h"

#include "calc/CalcView.h"
#include "calc/GridText.h"
#include "settings/SettingsStore.h"

#include <algorithm>

namespace tsk {

namespace {

constexpr const char* kSection = "Settings";
// The column lists of the dialogs end at Z.
constexpr int kLastLetterColumn = 25;

// An entry that is missing or outside 0 to 3 becomes 0, Multiply, so the cast yields a declared
// enumerator.
Operator storedOperator(const SettingsStore& settings, const char* entry) {
    const int index = settings.GetProfileInt(kSection, entry, 0);
    return static_cast<Operator>(index >= 0 && index <= 3 ? index : 0);
}

// The choice may name the columns in either order; min and max make the left one the first
// operand. For columns 1 and 3 the results go in at column 4 (After) or column 1 (Before).
void combineColumns(CalcView& view, const TwoColumnsChoice& choice, Side side) {
    const CalcState& state = view.State();
    const int left = std::min(choice.firstColumn, choice.secondColumn);
    const int right = std::max(choice.firstColumn, choice.secondColumn);
    const int target = side == Side::After ? right + 1 : left;
    view.BeginDirect();
    // With a selection only the area's rows are combined. Otherwise the count is that of the whole
    // text, and the start row is 0 once ClearArea has reset the area.
    const int count = state.HasRecordedSelection() ? state.AreaHeight() : view.Work().RowCount();
    for (int k = 0; k < count; ++k) {
        const int row = state.m_nAreaRow1 + k;
        // Both operands are read before the insertion, because a new cell at the left column
        // shifts both of them within this row.
        const std::string result = ArithmeticResult(state, choice.op, view.GetCellValue(left, row),
                                                    view.GetCellValue(right, row));
        view.InsertCell(target, row, result, CellTarget::Control);
    }
    view.EndDirect();
}

// The new row: a result for every position of the area's width (of the
// selection row without a selection); a position empty in both rows stays
// empty.
std::string combinedRow(const CalcView& view, Operator op, int upper, int lower, Side side) {
    const CalcState& state = view.State();
    const int first = state.m_nAreaCol1;
    const int selectionRow = view.Work().RowOfOffset(state.m_nSelStart);
    const int count =
        state.HasRecordedSelection() ? state.AreaWidth() : view.Work().TabCount(selectionRow) + 1;
    std::string row = side == Side::After ? "\r\n" : "";
    // Leading tabs put the first result under its own column. For an area of columns 1 to 2 placed
    // after, the string is a line break, a tab, the first result, a tab and the second result.
    row.append(static_cast<std::size_t>(first), '\t');
    for (int k = 0; k < count; ++k) {
        const std::string top = view.GetCellText(first + k, upper);
        const std::string bottom = view.GetCellText(first + k, lower);
        if (!top.empty() || !bottom.empty())
            row += ArithmeticResult(state, op, ReadLeadingNumber(top), ReadLeadingNumber(bottom));
        if (k < count - 1)
            row += '\t';
    }
    if (side == Side::Before)
        row += "\r\n";
    return row;
}

// Above: the start of the selection row. Below: the end of the lower chosen
// row (the end of the text when the text has no such row).
int combinedRowPosition(const CalcView& view, int lower, Side side) {
    const CalcState& state = view.State();
    const std::string& text = state.m_strWork;
    if (side == Side::Before)
        return grid::RowStartAt(text, state.m_nSelStart);
    const std::optional<int> start = grid::FindRowStart(text, lower);
    return start ? grid::RowEnd(text, *start) : static_cast<int>(text.size());
}

// Rows arrive counted from 1 and are used from 0. The working copy must be refreshed first, since
// the row's width and its position are both worked out from it; the position is then valid for the
// control, whose text is still the same.
void combineRows(CalcView& view, const TwoRowsChoice& choice, Side side) {
    const int upper = std::min(choice.firstRow, choice.secondRow) - 1;
    const int lower = std::max(choice.firstRow, choice.secondRow) - 1;
    view.CopyTextToWork();
    const std::string row = combinedRow(view, choice.op, upper, lower, side);
    const int position = combinedRowPosition(view, lower, side);
    view.BeginBulkEdit();
    view.Text().SetSel(position, position);
    view.Text().ScrollCaret();
    view.Text().ReplaceSel(row);
    view.EndBulkEdit();
}

} // namespace

std::string ArithmeticResult(const CalcState& state, Operator op, double left, double right) {
    switch (op) {
    case Operator::Multiply:
        return state.FormatResult(left * right);
    case Operator::Divide:
        // Only division tests the right operand; the comparison also catches negative zero.
        return right == 0.0 ? "Error" : state.FormatResult(left / right);
    case Operator::Add:
        return state.FormatResult(left + right);
    case Operator::Subtract:
        return state.FormatResult(left - right);
    }
    return {};
}

TwoColumnsChoice TwoColumnsDefaults(CalcView& view, const SettingsStore& settings) {
    const CalcState& state = view.State();
    const int column = grid::ColumnOf(view.Text().GetText(), state.m_nSelStart);
    // A selection over columns 1 to 3 proposes 1 and 3; a caret in column 1 without a wider area
    // proposes 1 and 2. Both are then capped at 25, the last letter the list offers.
    const int second = column < state.m_nAreaCol2 ? state.m_nAreaCol2 : column + 1;
    return TwoColumnsChoice{std::min(column, kLastLetterColumn),
                            storedOperator(settings, "SisokuR"),
                            std::min(second, kLastLetterColumn)};
}

TwoRowsChoice TwoRowsDefaults(CalcView& view, const SettingsStore& settings) {
    const CalcState& state = view.State();
    const int row = grid::RowOf(view.Text().GetText(), state.m_nSelStart);
    // The dialog counts from 1, so the area's last row gets 1 added and the row below the caret is
    // row + 2. A caret in row 4 proposes 5 and 6.
    const int second = row < state.m_nAreaRow2 ? state.m_nAreaRow2 + 1 : row + 2;
    return TwoRowsChoice{row + 1, storedOperator(settings, "SisokuG"), second};
}

void ArithmeticOfTwo(CalcView& view, CalcDialogs& dialogs, SettingsStore& settings,
                     Orientation orientation, Side side) {
    view.ReadSelection();
    if (orientation == Orientation::Columns) {
        const std::optional<TwoColumnsChoice> choice =
            dialogs.AskTwoColumns(TwoColumnsDefaults(view, settings));
        // Cancel, or the same column twice, leaves before the text or the stored operator is
        // touched.
        if (!choice || choice->firstColumn == choice->secondColumn)
            return;
        view.BeginBulkEdit();
        combineColumns(view, *choice, side);
        view.EndBulkEdit();
        settings.WriteProfileInt(kSection, "SisokuR", static_cast<int>(choice->op));
    } else {
        const std::optional<TwoRowsChoice> choice =
            dialogs.AskTwoRows(TwoRowsDefaults(view, settings));
        if (!choice || choice->firstRow == choice->secondRow)
            return;
        combineRows(view, *choice, side);
        settings.WriteProfileInt(kSection, "SisokuG", static_cast<int>(choice->op));
    }
}

void SetRoundOff(CalcState& state, CalcDialogs& dialogs, SettingsStore& settings) {
    const int stored = settings.GetProfileInt(kSection, "Sho", 0);
    // The stored value is clamped because the list has only the indexes 0 to 3. Cancel changes
    // neither the state nor the setting, and results already in the text keep their decimals.
    const std::optional<int> chosen = dialogs.AskRoundOff(std::clamp(stored, 0, 3));
    if (!chosen)
        return;
    state.m_nDecimals = *chosen;
    settings.WriteProfileInt(kSection, "Sho", *chosen);
}

} // namespace tsk
