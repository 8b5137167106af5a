// What one screen of TeX source costs near the end of a full-size document:
// the display list of 60 rows of 120 columns, and one keystroke there (the
// edit, the display list and the gutter numbers).

#include "BenchText.h"
#include "text/TextControl.h"
#include "text/display/DisplayList.h"
#include "text/display/GutterNumbers.h"

#include <benchmark/benchmark.h>

namespace {

using tsk::bench::document;
using tsk::bench::kCharWidth;
using tsk::bench::MonospaceMetrics;

constexpr int kColumns = 120;
constexpr int kRows = 60;
constexpr int kGutter = 40;

struct Screen {
    Screen() : control(metrics) {
        control.SetClientSize(kGutter + kColumns * kCharWidth, kRows * metrics.lineHeight());
        control.SetMargins(kGutter, 0);
        control.SetWordWrap(true);
        control.SetWindowText(document());
        // A letter a screen above the end, so that the caret's rows are the
        // visible ones and one byte is one character.
        int at = control.LineIndex(control.GetLineCount() - kRows / 2);
        while (control.Text()[std::size_t(at)] < 'a' || control.Text()[std::size_t(at)] > 'z')
            ++at;
        caret = at;
        control.SetSel(caret, caret);
        control.ScrollCaret();
        options.colours = &colours;
        options.texAware = true;
        options.lineNumberMode = tsk::kLogicalNumbers;
    }

    MonospaceMetrics metrics;
    tsk::TextControl control;
    tsk::ColorSet colours = tsk::ColorSet{};
    tsk::DisplayOptions options;
    int caret = 0;
};

void BM_DisplayListFullScreenNearEnd(benchmark::State& state) {
    Screen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(tsk::BuildDisplayList(screen.control, screen.options));
}
BENCHMARK(BM_DisplayListFullScreenNearEnd)->Unit(benchmark::kMicrosecond);

// Types and deletes a letter in turn, so that the text stays at its size.
void BM_KeystrokeNearEnd(benchmark::State& state) {
    Screen screen;
    bool remove = false;
    for (auto _ : state) {
        screen.control.SetSel(screen.caret, remove ? screen.caret + 1 : screen.caret);
        benchmark::DoNotOptimize(screen.control.ReplaceSel(remove ? "" : "x"));
        benchmark::DoNotOptimize(tsk::BuildDisplayList(screen.control, screen.options));
        benchmark::DoNotOptimize(tsk::GutterNumbers(screen.control, tsk::kLogicalNumbers, false));
        remove = !remove;
    }
}
BENCHMARK(BM_KeystrokeNearEnd)->Unit(benchmark::kMicrosecond);

} // namespace
