// Sums over a 10,000-row x 5-column table in calculation mode.
#include "calc/CalcView.h"
#include "calc/MemoryCalcText.h"
#include "calc/SumsAndMeans.h"
#include "prompt/Prompter.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

class SilentPrompter : public tsk::Prompter {
public:
    using Prompter::message;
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

std::string makeTable(int rows, int columns) {
    std::string text;
    for (int row = 0; row < rows; ++row) {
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

} // namespace

BENCHMARK(RowSums)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ColumnSums)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(RowMeans)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ColumnMeans)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
