// Speed of the text model on a full-size document: loading with word wrap at
// 80 columns, one typed character in the middle, and a line query near the end.

#include "BenchText.h"
#include "text/TextControl.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using tsk::bench::document;
using tsk::bench::kCharWidth;
using tsk::bench::MonospaceMetrics;

constexpr int kColumns = 80;

void prepare(tsk::TextControl& control) {
    control.SetClientSize(kColumns * kCharWidth + 10, 600);
    control.SetMargins(10, 0);
    control.SetWordWrap(true);
}

// An ASCII byte near the middle, so that one byte is one character.
int middleOffset(const std::string& text) {
    std::size_t at = text.size() / 2;
    while (!(text[at] >= 'a' && text[at] <= 'z'))
        ++at;
    return static_cast<int>(at);
}

void BM_LoadWithWordWrap(benchmark::State& state) {
    MonospaceMetrics metrics;
    const std::string& text = document();
    if (text.size() != static_cast<std::size_t>(tsk::TextControl::kDefaultLimit))
        state.SkipWithError("the document is not at the size limit");
    for (auto _ : state) {
        tsk::TextControl control(metrics);
        prepare(control);
        benchmark::DoNotOptimize(control.SetWindowText(text));
        benchmark::DoNotOptimize(control.GetLineCount());
    }
}
BENCHMARK(BM_LoadWithWordWrap)->Unit(benchmark::kMillisecond);

// Alternately deletes and re-inserts one character in the middle, so the text
// stays at full size; each iteration is one ReplaceSel with its re-indexing.
void BM_ReplaceSelOneCharacterInMiddle(benchmark::State& state) {
    MonospaceMetrics metrics;
    tsk::TextControl control(metrics);
    prepare(control);
    control.SetWindowText(document());
    int middle = middleOffset(document());
    bool remove = true;
    for (auto _ : state) {
        control.SetSel(middle, remove ? middle + 1 : middle);
        benchmark::DoNotOptimize(control.ReplaceSel(remove ? "" : "x"));
        remove = !remove;
    }
}
BENCHMARK(BM_ReplaceSelOneCharacterInMiddle)->Unit(benchmark::kMicrosecond);

void BM_LineFromCharNearEnd(benchmark::State& state) {
    MonospaceMetrics metrics;
    tsk::TextControl control(metrics);
    prepare(control);
    control.SetWindowText(document());
    int offset = control.GetWindowTextLength() - 10;
    for (auto _ : state)
        benchmark::DoNotOptimize(control.LineFromChar(offset));
}
BENCHMARK(BM_LineFromCharNearEnd);

// What painting one screen needs: the visible rows with their x positions.
void BM_VisibleRowsInMiddle(benchmark::State& state) {
    MonospaceMetrics metrics;
    tsk::TextControl control(metrics);
    prepare(control);
    control.SetWindowText(document());
    control.SetSel(middleOffset(document()), middleOffset(document()));
    control.ScrollCaret();
    for (auto _ : state)
        benchmark::DoNotOptimize(control.GetVisibleRows());
}
BENCHMARK(BM_VisibleRowsInMiddle)->Unit(benchmark::kMicrosecond);

} // namespace
