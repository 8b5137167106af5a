// Undo memory and time per recorded step in a full-size document, and Replace
// All over many occurrences recorded as one undo step.

#include "edit/EditPane.h"
#include "edit/FindReplace.h"
#include "edit/TextSearch.h"
#include "edit/UndoStore.h"
#include "prompt/Prompter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace tsk;

constexpr std::size_t kDocumentSize = 1048575;

// A text control that only holds the bytes and the selection, and keeps the
// unchanged ends as the editor's control does.
class MemoryPane : public EditPane {
public:
    std::string content;
    Selection sel;
    UndoStore* undo = nullptr;
    UnchangedEnds unchanged;

    std::string_view text() const override { return content; }
    UnchangedEnds unchangedEnds() const override { return unchanged; }
    void markUnchanged() override { unchanged = {content.size(), content.size()}; }
    void setText(std::string_view text) override {
        content.assign(text);
        sel = {};
        unchanged = {};
    }
    void replaceSelection(std::string_view text) override {
        if (text.size() == sel.end - sel.start) {
            std::copy(text.begin(), text.end(), content.begin() + static_cast<long>(sel.start));
        } else {
            content.erase(sel.start, sel.end - sel.start);
            content.insert(sel.start, std::string(text));
        }
        unchanged.head = std::min(unchanged.head, sel.start);
        unchanged.tail = std::min(unchanged.tail, content.size() - sel.start - text.size());
        sel.start += text.size();
        sel.end = sel.start;
        if (undo != nullptr)
            undo->TextChanged(false);
    }
    void cut() override { replaceSelection(""); }
    Selection selection() const override { return sel; }
    void setSelection(Selection selection) override { sel = selection; }
    void scrollCaret() override {}
    int firstVisibleLine() const override { return 0; }
    void lineScroll(int) override {}
    int lineFromChar(std::size_t byteOffset) const override {
        return static_cast<int>(byteOffset / 80);
    }
    int visibleRows() const override { return 40; }
    std::size_t caretPosition() override { return sel.start; }
    bool isReadOnly() const override { return false; }
    void setModified(bool) override {}
};

class SilentPrompter : public Prompter {
public:
    using Prompter::message;
    Answer message(const MessageRequest&) override { return Answer::Ok; }
    std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override { return {}; }
    void beep() override {}
    void setWaitCursor(bool) override {}
};

// Lines of TeX with Japanese text, CR LF ended, cut to the size limit.
// `marker` is spread evenly `markers` times.
std::string makeDocument(const std::string& marker, std::size_t markers) {
    const std::string line = "\\section{\x93\xfa\x96\x7b\x8c\xea} text $x^2$ \x82\xa0\x82\xa2\r\n";
    std::string text;
    while (text.size() < kDocumentSize)
        text += line;
    text.resize(kDocumentSize);
    std::size_t spacing = markers == 0 ? 0 : (kDocumentSize - marker.size()) / markers;
    for (std::size_t i = 0; i < markers; ++i) {
        std::size_t at = i * spacing;
        at -= at % line.size(); // at a line start, so never inside a character
        text.replace(at, marker.size(), marker);
    }
    return text;
}

void BM_TypedCharacterSteps(benchmark::State& state) {
    constexpr std::size_t kEdits = 1000;
    MemoryPane pane;
    pane.content = makeDocument("", 0);
    UndoStore store(pane);
    pane.undo = &store;
    std::size_t bytesPerStep = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pane.setText(makeDocument("", 0));
        store.Initialize();
        std::size_t before = store.historyBytes();
        state.ResumeTiming();
        for (std::size_t i = 0; i < kEdits; ++i) {
            // Overtype one ASCII byte at the start of a line, spread over the text.
            std::size_t at = (i * 1047) % (kDocumentSize / 48) * 48;
            pane.setSelection({at, at + 1});
            pane.replaceSelection(i % 2 == 0 ? "x" : "y");
        }
        bytesPerStep = (store.historyBytes() - before) / kEdits;
    }
    state.counters["undo_bytes_per_step"] = static_cast<double>(bytesPerStep);
    state.counters["time_per_step"] = benchmark::Counter(
        kEdits, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypedCharacterSteps)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllTenThousand(benchmark::State& state) {
    const std::string marker = "\\alpha";
    const std::string original = makeDocument(marker, 10000);
    MemoryPane pane;
    SilentPrompter prompter;
    UndoStore store(pane);
    FindReplace finder(prompter, [&store](int hint) { store.OnUpdate(hint); });
    std::size_t stepBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pane.setText(original);
        store.Initialize();
        finder.ReplaceCommand(pane);
        finder.searchField(FindReplace::Bar::Replace) = marker;
        finder.replacementField() = "\\beta";
        std::size_t before = store.historyBytes();
        state.ResumeTiming();
        finder.ReplaceAll(pane);
        state.PauseTiming();
        if (store.top() != 1)
            state.SkipWithError("Replace All recorded no single step");
        stepBytes = store.historyBytes() - before;
        finder.Close();
        state.ResumeTiming();
    }
    std::size_t occurrences = 0;
    textsearch::replaceAll(original, marker, "", &occurrences);
    state.counters["occurrences"] = static_cast<double>(occurrences);
    state.counters["undo_bytes_of_step"] = static_cast<double>(stepBytes);
}
BENCHMARK(BM_ReplaceAllTenThousand)->Unit(benchmark::kMillisecond);

// Split panes: the idle pass copies the history with the higher top over the
// other pane's; measured with a full history over a full-size document.
void BM_CopyFullHistoryToOtherPane(benchmark::State& state) {
    MemoryPane pane;
    pane.content = makeDocument("", 0);
    UndoStore store(pane);
    pane.undo = &store;
    for (std::size_t i = 0; i + 1 < UndoStore::kCapacity; ++i) {
        std::size_t at = (i * 1047) % (kDocumentSize / 48) * 48;
        pane.setSelection({at, at + 1});
        pane.replaceSelection(i % 2 == 0 ? "x" : "y");
    }
    MemoryPane otherPane;
    otherPane.content = pane.content;
    UndoStore other(otherPane);
    std::size_t round = 0;
    for (auto _ : state) {
        // A new selection changes the history, so that it is copied again.
        pane.setSelection({0, 1 + round++ % 2});
        store.RememberSelection();
        store.CopyTo(other);
        benchmark::DoNotOptimize(other.top());
    }
    state.counters["steps"] = static_cast<double>(store.top() + 1);
}
BENCHMARK(BM_CopyFullHistoryToOtherPane)->Unit(benchmark::kMillisecond);

} // namespace
