// libFuzzer target for the expression evaluator: the arithmetic on its own,
// and the line handling fed with lines typed one after another.

#include "CountingPrompter.h"
#include "calc/Evaluator.h"
#include "calc/EvaluatorExpression.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using fuzz::Check;
using fuzz::CountingPrompter;

// Types each "\n"-separated piece of `input` as a line and releases Enter.
void TypeLines(std::string_view input, int decimals, CountingPrompter& prompter) {
    tsk::Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    std::string text;
    std::size_t caret = 0;
    while (!input.empty()) {
        const std::size_t cut = input.find('\n');
        const std::string_view line = input.substr(0, cut);
        input.remove_prefix(cut == std::string_view::npos ? input.size() : cut + 1);
        text.insert(caret, std::string(line) + "\r\n");
        caret += line.size() + 2;
        const auto edit = evaluator.EvaluateLine(text, caret, decimals);
        if (!edit)
            continue;
        Check(edit->start <= edit->end && edit->end <= text.size() && edit->end <= caret);
        text.replace(edit->start, edit->end - edit->start, edit->replacement);
        caret = edit->start + edit->replacement.size();
        Check(caret >= 2 && text.compare(caret - 2, 2, "\r\n") == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const int decimals = data[0] % 8;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    CountingPrompter prompter;
    tsk::EvaluatorExpression evaluation(prompter, decimals);
    const std::string result = evaluation.EvaluateExpression(input);
    // Each kind of fault is told at most once per evaluation.
    Check(prompter.messages <= 4);
    Check(!result.empty() || prompter.messages > 0);
    TypeLines(input, decimals, prompter);
    return 0;
}
