// The same Japanese text held as Shift_JIS and as UTF-8: loading with word
// wrap, a keystroke in the middle with the screen's display list and
// gutter, and the display list alone. Argument 0 is Shift_JIS, 1 UTF-8.
//
// The UTF-8 text is the shared document converted and cut at a line end to
// fit the size limit (Japanese takes three bytes in UTF-8, two in
// Shift_JIS); the Shift_JIS text is that same text converted back.

#include "BenchText.h"
#include "text/TextControl.h"
#include "text/TextEncoding.h"
#include "text/display/DisplayList.h"
#include "text/display/GutterNumbers.h"

#include <benchmark/benchmark.h>

namespace {

using tsk::TextEncoding;
using tsk::bench::kCharWidth;
using tsk::bench::MonospaceMetrics;

constexpr int kColumns = 80;
constexpr int kRows = 50;
constexpr int kGutter = 40;

std::string utf8Document() {
    std::string text = TextEncoding::ShiftJis().toUtf8(tsk::bench::document());
    text.resize(text.rfind("\r\n", std::size_t(tsk::TextControl::kDefaultLimit) - 4096) + 2);
    return text;
}

const std::string& documentIn(TextEncoding encoding) {
    static const std::string utf8 = utf8Document();
    static const std::string sjis = TextEncoding::ShiftJis().fromUtf8(utf8).bytes;
    return encoding.isUtf8() ? utf8 : sjis;
}

TextEncoding encodingOf(const benchmark::State& state) {
    return state.range(0) == 1 ? TextEncoding::Utf8() : TextEncoding::ShiftJis();
}

struct Editor {
    explicit Editor(TextEncoding encoding) : control(metrics) {
        prepare(control, encoding);
        control.SetWindowText(documentIn(encoding));
        const std::string& text = control.Text();
        caret = int(text.size() / 2);
        while (text[std::size_t(caret)] < 'a' || text[std::size_t(caret)] > 'z')
            ++caret;
        control.SetSel(caret, caret);
        control.ScrollCaret();
        options.colours = &colours;
        options.texAware = true;
        options.lineNumberMode = tsk::kLogicalNumbers;
    }

    static void prepare(tsk::TextControl& control, TextEncoding encoding) {
        control.SetClientSize(kGutter + kColumns * kCharWidth, kRows * 16);
        control.SetMargins(kGutter, 0);
        control.SetWordWrap(true);
        control.SetEncoding(encoding);
    }

    MonospaceMetrics metrics;
    tsk::TextControl control;
    tsk::ColorSet colours = tsk::ColorSet{};
    tsk::DisplayOptions options;
    int caret = 0;
};

void BM_EncodedLoadWithWordWrap(benchmark::State& state) {
    MonospaceMetrics metrics;
    const std::string& text = documentIn(encodingOf(state));
    state.counters["bytes"] = double(text.size());
    for (auto _ : state) {
        tsk::TextControl control(metrics);
        Editor::prepare(control, encodingOf(state));
        benchmark::DoNotOptimize(control.SetWindowText(text));
        benchmark::DoNotOptimize(control.GetLineCount());
    }
}
BENCHMARK(BM_EncodedLoadWithWordWrap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Types and deletes a letter in turn, so that the text keeps its size.
void BM_EncodedKeystroke(benchmark::State& state) {
    Editor editor(encodingOf(state));
    bool remove = false;
    for (auto _ : state) {
        tsk::TextControl& control = editor.control;
        control.SetSel(editor.caret, remove ? editor.caret + 1 : editor.caret);
        benchmark::DoNotOptimize(control.ReplaceSel(remove ? "" : "x"));
        control.ScrollCaret();
        benchmark::DoNotOptimize(tsk::BuildDisplayList(control, editor.options));
        benchmark::DoNotOptimize(tsk::GutterNumbers(control, tsk::kLogicalNumbers, true));
        remove = !remove;
    }
}
BENCHMARK(BM_EncodedKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EncodedDisplayList(benchmark::State& state) {
    Editor editor(encodingOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(tsk::BuildDisplayList(editor.control, editor.options));
}
BENCHMARK(BM_EncodedDisplayList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
