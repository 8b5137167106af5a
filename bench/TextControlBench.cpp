// Speed of the text model on a full-size document: loading with word wrap at
// 80 columns, one typed character in the middle, and a line query near the end.

#include "text/TextControl.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>

namespace {

constexpr int kCharWidth = 8;
constexpr int kColumns = 80;

// A monospaced font: 8 pixels per half-width character, 16 per full-width one.
class MonospaceMetrics : public tsk::TextMetrics {
public:
    int charWidth(char16_t ch) const override {
        bool halfWidth = ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F);
        return halfWidth ? kCharWidth : 2 * kCharWidth;
    }
    int lineHeight() const override { return 16; }
    int averageCharWidth() const override { return kCharWidth; }
};

// 1,048,575 bytes of LaTeX-like text: lines of 40 to 120 bytes mixing ASCII
// with hiragana and kanji, CR LF line ends, some lines longer than the window.
std::string makeDocument() {
    static const char* const kAscii[] = {"\\section{", "} ", "\\ref{eq:1} ", "$x^2+y^2$ ",
                                         "text ",      "\t", "% comment ",   "\\begin{itemize} "};
    static const char* const kJapanese[] = {"\x82\xa0", "\x82\xa2", "\x82\xcc", "\x82\xc5",
                                            "\x95\x5c", "\x8e\xa6", "\x93\xfa", "\x96\x7b",
                                            "\x8c\xea", "\x81\x42", "\x81\x41", "\x8a\xbf"};
    constexpr std::size_t kSize = tsk::TextControl::kDefaultLimit;
    std::mt19937 random(42);
    std::uniform_int_distribution<int> lineLength(40, 120);
    std::uniform_int_distribution<int> kind(0, 2);
    std::string text;
    text.reserve(kSize + 256);
    while (text.size() < kSize) {
        std::size_t lineEnd = text.size() + static_cast<std::size_t>(lineLength(random));
        while (text.size() < lineEnd) {
            if (kind(random) == 0)
                text += kAscii[random() % std::size(kAscii)];
            else
                text += kJapanese[random() % std::size(kJapanese)];
        }
        text += "\r\n";
    }
    // Cut at a line end and fill up to the exact size with one ASCII line.
    text.resize(text.rfind("\r\n", kSize - 4) + 2);
    text += std::string(kSize - 2 - text.size(), 'x');
    text += "\r\n";
    return text;
}

const std::string& document() {
    static const std::string text = makeDocument();
    return text;
}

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
