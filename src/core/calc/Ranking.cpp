/*
 * Puts a new column of ranks or running numbers before a column of cells. RankOrNumber turns the
 * dialog's answer into 0-based rows, edits the working copy through InsertRanks or InsertNumbering
 * and writes it back between BeginBulkEdit and EndBulkEdit. Ranking is numbering after a
 * descending sort, with ties then corrected.
 */
#include "calc/Ranking.h"

#include "calc/CalcView.h"
#include "calc/CellGrid.h"
#include "calc/RowSort.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <string>

namespace tsk {

void InsertNumbering(CellGrid& work, int column, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, work.RowCount() - 1);
    for (int row = first; row <= last; ++row)
        work.InsertCell(column, row, std::to_string(row - first + 1));
}

void InsertRanks(CellGrid& work, int column, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, work.RowCount() - 1);
    if (first > last)
        return;
    SortRowRange(work, column, first, last, true, true);
    // The new cells push the values to column + 1, where the loop reads them. Sorted values 9, 7,
    // 7, 5 are numbered 1 to 4, and the third row's "3" is then replaced by "2".
    InsertNumbering(work, column, first, last);
    // Ties take the rank of the first row of their value.
    double value = work.GetCellValue(column + 1, first);
    std::string rank = "1";
    for (int row = first + 1; row <= last; ++row) {
        const double next = work.GetCellValue(column + 1, row);
        if (next == value) {
            work.DeleteCell(column, row);
            work.InsertCell(column, row, rank);
        } else {
            value = next;
            rank = work.GetCellText(column, row);
        }
    }
}

RankingChoice RankingDefaults(CalcView& view, const SettingsStore& settings) {
    // Passing false keeps trailing rows too short for the column, which SortDefaults leaves out.
    const RowRange range = SelectedRowRange(view, false);
    return RankingChoice{range.column, range.firstRow, range.lastRow,
                         settings.GetProfileInt("Settings", "Order") != 0};
}

void RankOrNumber(CalcView& view, CalcDialogs& dialogs, const SettingsStore& settings) {
    int start = 0;
    int end = 0;
    view.Text().GetSel(start, end);
    const std::optional<RankingChoice> choice = dialogs.AskRanking(RankingDefaults(view, settings));
    if (choice) {
        // The two rows may come in either order: 5 and 2 give rows 1 to 4.
        const int first = std::min(choice->firstRow, choice->lastRow) - 1;
        const int last = std::max(choice->firstRow, choice->lastRow) - 1;
        view.CopyTextToWork();
        if (choice->rank)
            InsertRanks(view.Work(), choice->column, first, last);
        else
            InsertNumbering(view.Work(), choice->column, first, last);
        view.BeginBulkEdit();
        view.ReplaceTextWithWork();
    }
    view.Text().SetSel(start, start);
    view.Text().ScrollCaret();
    // BeginBulkEdit ran only for an accepted dialog; ending after SetSel keeps the caret move
    // inside the edit.
    if (choice)
        view.EndBulkEdit();
}

} // namespace tsk
