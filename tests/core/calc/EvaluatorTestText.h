/*
 * Stands in for a text control in the evaluator tests, with a plain string and two selection
 * offsets. A test types through TypeLine, which edits the string and then hands this object to the
 * evaluator, and the evaluator works back through the same overrides. The test can then read the
 * public fields to see the outcome.
 */
#pragma once

#include "calc/Evaluator.h"
#include "calc/EvaluatorText.h"

#include <string>
#include <string_view>

namespace tsk::test {

// A text control held in a string, for the evaluator tests.
class EvaluatorTestText : public EvaluatorText {
public:
    std::string text;
    int selStart = 0;
    int selEnd = 0;
    bool readOnly = false;
    int scrolls = 0;
    TextEncoding encoding;

    std::string GetText() const override { return text; }
    void GetSel(int& start, int& end) const override {
        start = selStart;
        end = selEnd;
    }
    void SetSel(int start, int end) override {
        selStart = start;
        selEnd = end;
    }
    void ReplaceSel(std::string_view inserted) override {
        // selStart has to lie within the text, because std::string::replace throws for a position
        // past the end.
        text.replace(static_cast<std::size_t>(selStart),
                     static_cast<std::size_t>(selEnd - selStart), inserted);
        selStart += static_cast<int>(inserted.size());
        selEnd = selStart;
    }
    void ScrollCaret() override { ++scrolls; }
    bool IsReadOnly() const override { return readOnly; }
    TextEncoding Encoding() const override { return encoding; }

    // Types `line` and Enter at the caret, then releases Enter.
    void TypeLine(Evaluator& evaluator, std::string_view line, int decimals = 1) {
        // The caret ends up behind the line end, so typing "1+2=" into an empty text leaves it at
        // 6 when the evaluator runs.
        ReplaceSel(std::string(line) + "\r\n");
        evaluator.EvaluateOnEnter(*this, decimals);
    }
};

} // namespace tsk::test
