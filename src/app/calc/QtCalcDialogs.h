#pragma once

#include "calc/CalcDialogs.h"

class QWidget;

namespace tsk {

class Prompter;

// The dialogs of the calculation commands, in the interface language. Integer
// fields refuse to close the dialog until they hold an integer.
class QtCalcDialogs : public CalcDialogs {
public:
    QtCalcDialogs(QWidget* parent, Prompter& prompter, bool english)
        : parent_(parent), prompter_(prompter), english_(english) {}

    std::optional<ScaleParameters> AskScale(const ScaleParameters& initial) override;
    std::optional<MapParameters> AskMap(const MapParameters& initial) override;
    std::optional<TwoColumnsChoice> AskTwoColumns(const TwoColumnsChoice& initial) override;
    std::optional<TwoRowsChoice> AskTwoRows(const TwoRowsChoice& initial) override;
    std::optional<int> AskRoundOff(int initialIndex) override;
    std::optional<SortChoice> AskSort(const SortChoice& initial) override;
    std::optional<RankingChoice> AskRanking(const RankingChoice& initial) override;
    std::optional<TableChoice> AskMakeTable(const TableChoice& initial) override;
    std::optional<int> AskTableWidth(int initialIndex) override;

private:
    QWidget* parent_;
    Prompter& prompter_;
    bool english_;
};

} // namespace tsk
