// A whole document on one line, word wrap off: one keystroke at the end and
// one in the middle of that line, with the window scrolled to the caret
// (the edit, the display list and the gutter numbers), and the display list
// alone at each place.

#include "BenchText.h"
#include "text/TextControl.h"
#include "text/display/DisplayList.h"
#include "text/display/GutterNumbers.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using tsk::bench::kCharWidth;
using tsk::bench::MonospaceMetrics;

constexpr int kColumns = 120;
constexpr int kRows = 50;
constexpr int kGutter = 40;

// The shared document with its line ends taken out, a few bytes short of
// the limit so that typing is not refused.
std::string oneLine() {
    std::string text = tsk::bench::document();
    std::erase(text, '\r');
    std::replace(text.begin(), text.end(), '\n', ' ');
    text.resize(tsk::TextControl::kDefaultLimit - 4096);
    return text;
}

struct LongLine {
    explicit LongLine(double where) : control(metrics) {
        control.SetClientSize(kGutter + kColumns * kCharWidth, kRows * metrics.lineHeight());
        control.SetMargins(kGutter, 0);
        control.SetWordWrap(false);
        control.SetWindowText(oneLine());
        caret = int(double(control.GetWindowTextLength()) * where);
        while (caret > 0 && static_cast<unsigned char>(control.Text()[std::size_t(caret)]) >= 0x80)
            --caret;
        control.SetSel(caret, caret);
        control.ScrollCaret();
        options.colours = &colours;
        options.texAware = true;
        options.lineNumberMode = tsk::kLogicalNumbers;
    }

    void keystroke(bool remove) {
        control.SetSel(caret, remove ? caret + 1 : caret);
        benchmark::DoNotOptimize(control.ReplaceSel(remove ? "" : "x"));
        control.ScrollCaret();
        benchmark::DoNotOptimize(tsk::BuildDisplayList(control, options));
        benchmark::DoNotOptimize(tsk::GutterNumbers(control, tsk::kLogicalNumbers, false));
    }

    MonospaceMetrics metrics;
    tsk::TextControl control;
    tsk::ColorSet colours = tsk::ColorSet{};
    tsk::DisplayOptions options;
    int caret = 0;
};

void BM_LongLineDisplayList(benchmark::State& state) {
    LongLine line(double(state.range(0)) / 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(tsk::BuildDisplayList(line.control, line.options));
}
BENCHMARK(BM_LongLineDisplayList)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// Types and deletes a letter in turn, so that the text stays at its size.
void BM_LongLineKeystroke(benchmark::State& state) {
    LongLine line(double(state.range(0)) / 100);
    bool remove = false;
    for (auto _ : state) {
        line.keystroke(remove);
        remove = !remove;
    }
}
BENCHMARK(BM_LongLineKeystroke)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
