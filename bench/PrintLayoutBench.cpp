// What printing a full-size document costs in core: the pagination of the
// whole text into pages of two wrapped columns (as a preview does before it
// shows the first page), and the rows of one column as a page paints them.

#include "BenchText.h"
#include "export/print/PrintLayout.h"

#include <benchmark/benchmark.h>

namespace {

using tsk::bench::document;
using tsk::bench::MonospaceMetrics;

// An A4 page at 600 units an inch less margin 1, in a font of 16 units a row.
const tsk::TextRect kArea{100, 100, 4800, 6800};

void BM_PaginateWholeDocument(benchmark::State& state) {
    MonospaceMetrics metrics;
    tsk::PrintLayout layout(document(), metrics, 32, true);
    std::size_t pages = 0;
    for (auto _ : state) {
        auto laidOut = layout.Paginate(kArea, 2);
        pages = laidOut.size();
        benchmark::DoNotOptimize(laidOut);
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_PaginateWholeDocument)->Unit(benchmark::kMillisecond);

void BM_ColumnRowsOfOnePage(benchmark::State& state) {
    MonospaceMetrics metrics;
    tsk::PrintLayout layout(document(), metrics, 32, true);
    auto pages = layout.Paginate(kArea, 2);
    const tsk::PrintPage& middle = pages[pages.size() / 2];
    for (auto _ : state) {
        for (const tsk::PrintColumn& column : middle.columns)
            benchmark::DoNotOptimize(layout.ColumnRows(column));
    }
}
BENCHMARK(BM_ColumnRowsOfOnePage)->Unit(benchmark::kMicrosecond);

} // namespace
