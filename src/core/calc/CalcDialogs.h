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
};

} // namespace tsk
