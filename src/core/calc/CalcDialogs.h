#pragma once

#include <optional>

namespace tsk {

// Y = X * m / n + p / q; each value kept in its own setting.
struct ScaleParameters {
    int m = 1;
    int n = 1;
    int p = 1;
    int q = 1;
};

// The linear map taking A to C and B to D.
struct MapParameters {
    int a = 60;
    int b = 120;
    int c = 65;
    int d = 100;
};

// Operators of the two-column and two-row arithmetic, in the order of the
// dialogs' drop-down lists.
enum class Operator { Multiply = 0, Divide = 1, Add = 2, Subtract = 3 };

// Two columns by index (0 = A ... 25 = Z) and the operator.
struct TwoColumnsChoice {
    int firstColumn = 0;
    Operator op = Operator::Multiply;
    int secondColumn = 1;
};

// Two rows as shown to the user (counted from 1) and the operator.
struct TwoRowsChoice {
    int firstRow = 1;
    Operator op = Operator::Multiply;
    int secondRow = 2;
};

// Sorting rows by one column; rows are counted from 1 as shown to the user.
struct SortChoice {
    int column = 0;
    int firstRow = 1;
    int lastRow = 1;
    bool descending = true;
    bool asValues = true;
};

// Ranking (sorted, largest first) or plain numbering of a column's rows.
struct RankingChoice {
    int column = 0;
    int firstRow = 1;
    int lastRow = 1;
    bool rank = true;
};

// What goes into the first column of a new table.
enum class FirstColumn { None = 0, Numbers = 1, LineNumbers = 2 };

// The size of a new table, its header row of letters and its first column.
struct TableChoice {
    int rows = 5;
    int columns = 5;
    bool header = false;
    FirstColumn firstColumn = FirstColumn::None;
};

// The dialogs of the calculation commands. The app shows them in the interface
// language and validates the integer fields; each returns the values on OK and
// nothing on Cancel.
class CalcDialogs {
public:
    virtual ~CalcDialogs() = default;

    virtual std::optional<ScaleParameters> AskScale(const ScaleParameters& initial) = 0;
    virtual std::optional<MapParameters> AskMap(const MapParameters& initial) = 0;
    virtual std::optional<TwoColumnsChoice> AskTwoColumns(const TwoColumnsChoice& initial) = 0;
    virtual std::optional<TwoRowsChoice> AskTwoRows(const TwoRowsChoice& initial) = 0;
    // The round-off list: entry index 0 to 3 (entries "1" to "4").
    virtual std::optional<int> AskRoundOff(int initialIndex) = 0;
    virtual std::optional<SortChoice> AskSort(const SortChoice& initial) = 0;
    virtual std::optional<RankingChoice> AskRanking(const RankingChoice& initial) = 0;
    virtual std::optional<TableChoice> AskMakeTable(const TableChoice& initial) = 0;
    // The width list: entry index 0 to 5 (entries "4" to "24").
    virtual std::optional<int> AskTableWidth(int initialIndex) = 0;
};

} // namespace tsk
