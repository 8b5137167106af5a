// Sums, sorting, ranking and pasting over a 10,000-row x 5-column table in
// calculation mode.
#include "calc/AreaEditing.h"
#include "calc/CalcView.h"
#include "calc/MemoryCalcText.h"
#include "calc/Ranking.h"
#include "calc/RowSort.h"
#include "calc/SumsAndMeans.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace {

// Times the table commands of calculation mode on generated text, with no user present: this
// prompter and FixedDialogs answer at once. Sums and means share runOnWholeTable, which selects
// the whole text and calls the command through a function pointer. Sorting, ranking and pasting
// use the TableBench fixture, as the first two also need a settings store. In both ways a new text
// and view are built for every pass with the clock stopped, so no pass starts from the result of
// the one before.
class SilentPrompter : public tsk::Prompter {
public:
    using Prompter::message;
    // An override hides the other overloads of its name in the base class; the using declaration
    // above keeps them callable.
    tsk::Answer message(const tsk::MessageRequest&) override { return tsk::Answer::Ok; }
    std::optional<std::string> chooseOpenFile(const tsk::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseSaveFile(const tsk::FileDialogRequest&) override {
        return std::nullopt;
    }
    void beep() override {}
    void setWaitCursor(bool) override {}
};

// Dialogs answered at once: sort or rank every row by column C.
class FixedDialogs : public tsk::CalcDialogs {
public:
    // The row count also serves as the last row of the sort and ranking ranges, so it must match
    // the table.
    explicit FixedDialogs(int rows) : rows_(rows) {}

    std::optional<tsk::ScaleParameters> AskScale(const tsk::ScaleParameters&) override {
        return std::nullopt;
    }
    std::optional<tsk::MapParameters> AskMap(const tsk::MapParameters&) override {
        return std::nullopt;
    }
    std::optional<tsk::TwoColumnsChoice> AskTwoColumns(const tsk::TwoColumnsChoice&) override {
        return std::nullopt;
    }
    std::optional<tsk::TwoRowsChoice> AskTwoRows(const tsk::TwoRowsChoice&) override {
        return std::nullopt;
    }
    std::optional<int> AskRoundOff(int) override { return std::nullopt; }
    // Columns count from 0, so 2 is column C, while rows count from 1: the range 1 to rows_ takes
    // in the whole table.
    std::optional<tsk::SortChoice> AskSort(const tsk::SortChoice&) override {
        return tsk::SortChoice{2, 1, rows_, descending, asValues};
    }
    std::optional<tsk::RankingChoice> AskRanking(const tsk::RankingChoice&) override {
        return tsk::RankingChoice{2, 1, rows_, true};
    }
    std::optional<tsk::TableChoice> AskMakeTable(const tsk::TableChoice&) override {
        return std::nullopt;
    }
    std::optional<int> AskTableWidth(int) override { return std::nullopt; }

    // Stays true in these benchmarks; sortBy changes asValues alone.
    bool descending = true;
    bool asValues = true;

private:
    int rows_;
};

// Every cell ends with a tab, the last of a row too. Row 0 reads 0.25, 13.25, 26.25, 39.25, 52.25.
// In column C, row 139 gives 973 + 26 = 999 and row 140 wraps from 1006 to 6. A column repeats
// after 1,000 rows, so with 10,000 rows each value occurs ten times and sorting and ranking meet
// many ties. The whole part has one to three digits, so order by characters differs from order by
// value: "100.25" comes before "20.25".
std::string makeTable(int rows, int columns) {
    std::string text;
    for (int row = 0; row < rows; ++row) {
        // Line ends go between rows, not after the last one, so the text does not end in an empty
        // row.
        if (row > 0)
            text += "\r\n";
        for (int column = 0; column < columns; ++column)
            text += std::to_string((row * 7 + column * 13) % 1000) + ".25\t";
    }
    return text;
}

void runOnWholeTable(benchmark::State& bench, void (*operation)(tsk::CalcView&, tsk::Side)) {
    const std::string table = makeTable(10000, 5);
    SilentPrompter prompter;
    for (auto _ : bench) {
        bench.PauseTiming();
        tsk::MemoryCalcText text(table);
        tsk::CalcState state;
        state.m_bCalcMode = true;
        tsk::CalcView view(text, state, prompter);
        text.SetSel(0, static_cast<int>(table.size()));
        bench.ResumeTiming();
        // Follows SetSel, so that the view handles the finished selection before the command runs.
        // Here it counts in the measured time; in PasteArea it runs with the clock stopped.
        view.OnShiftUp();
        operation(view, tsk::Side::After);
        benchmark::DoNotOptimize(text.text().size());
    }
}

void RowSums(benchmark::State& bench) {
    runOnWholeTable(bench, tsk::SumRows);
}
void ColumnSums(benchmark::State& bench) {
    runOnWholeTable(bench, tsk::SumColumns);
}
void RowMeans(benchmark::State& bench) {
    runOnWholeTable(bench, tsk::AverageRows);
}
void ColumnMeans(benchmark::State& bench) {
    runOnWholeTable(bench, tsk::AverageColumns);
}

constexpr int kRows = 10000;

// A view over the table with its settings in a file of its own.
struct TableBench {
    // Members are built in the order of their declaration, not of this list, so state and prompter
    // are ready when view receives them.
    explicit TableBench(const std::string& table)
        : text(table), settings(settingsPath()), view(text, state, prompter) {
        state.m_bCalcMode = true;
    }
    // The name is fixed, so all passes share one settings file, and anything saved in one pass is
    // there for the next.
    static std::string settingsPath() {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir ? dir : "/tmp") + "/tsumikage-calcbench.json";
    }
    tsk::MemoryCalcText text;
    tsk::CalcState state;
    SilentPrompter prompter;
    tsk::SettingsStore settings;
    // Declared last because it works on the members above: it is built after them and destroyed
    // before them.
    tsk::CalcView view;
};

void sortBy(benchmark::State& bench, bool asValues) {
    const std::string table = makeTable(kRows, 5);
    FixedDialogs dialogs(kRows);
    dialogs.asValues = asValues;
    for (auto _ : bench) {
        bench.PauseTiming();
        TableBench fixture(table);
        bench.ResumeTiming();
        // No selection is set first, since the column and the rows come from the dialogs.
        tsk::SortRows(fixture.view, dialogs, fixture.settings);
        benchmark::DoNotOptimize(fixture.text.text().size());
    }
}

void SortRowsByValue(benchmark::State& bench) {
    sortBy(bench, true);
}
void SortRowsByText(benchmark::State& bench) {
    sortBy(bench, false);
}

void RankRows(benchmark::State& bench) {
    const std::string table = makeTable(kRows, 5);
    FixedDialogs dialogs(kRows);
    for (auto _ : bench) {
        bench.PauseTiming();
        TableBench fixture(table);
        bench.ResumeTiming();
        tsk::RankOrNumber(fixture.view, dialogs, fixture.settings);
        benchmark::DoNotOptimize(fixture.text.text().size());
    }
}

// Copies two columns of every row and pastes them at the start of the table.
void PasteArea(benchmark::State& bench) {
    const std::string table = makeTable(kRows, 5);
    for (auto _ : bench) {
        bench.PauseTiming();
        TableBench fixture(table);
        // The first row starts "0.25" and a tab at offset 4, so this is 5, the start of the second
        // cell. The inner rfind below finds the tab that closes the last cell of the table, and
        // the outer one the tab before it, which closes the fourth cell of the last row; the
        // selection ends just before that tab.
        const std::size_t secondCell = table.find('\t') + 1;
        fixture.text.SetSel(static_cast<int>(secondCell),
                            static_cast<int>(table.rfind('\t', table.rfind('\t') - 1)));
        fixture.view.OnShiftUp();
        tsk::CopyArea(fixture.view);
        // Puts the caret behind the first character, inside the first cell. The copy is already
        // made by then, so the clock starts with the paste.
        fixture.text.SetSel(1, 1);
        bench.ResumeTiming();
        tsk::PasteArea(fixture.view);
        benchmark::DoNotOptimize(fixture.text.text().size());
    }
}

} // namespace

// Each benchmark runs nine times and reports aggregates such as mean, median and standard
// deviation instead of the single runs.
BENCHMARK(SortRowsByValue)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(SortRowsByText)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(RankRows)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(PasteArea)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(RowSums)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ColumnSums)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(RowMeans)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ColumnMeans)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
