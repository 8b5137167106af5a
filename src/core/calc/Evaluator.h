#pragma once

#include "calc/EvaluatorText.h"
#include "prompt/Prompter.h"
#include "text/TextEncoding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tsk {

// One replacement in the document text: the bytes [start, end) become
// `replacement`, and the caret goes after it.
struct EvaluatorEdit {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string replacement;
};

// The evaluation of a finished line when Enter is released, in both modes.
// A line ending in "=" with an operator is rewritten with its result; a
// formula with x1, x2, ... is remembered, and each later definitions line
// ("x1=2,x2=5") is replaced by the formula's result for those values.
// The view owns one Evaluator for its lifetime.
class Evaluator {
public:
    explicit Evaluator(Prompter& prompter) : prompter_(prompter) {}

    // At every initial update of the view (each document opened or created):
    // evaluation on Enter is switched on. A formula remembered in an earlier
    // document stays usable; without one, definitions lines stay as typed.
    void OnInitialUpdate();

    // The key handling calls this when Enter is released. Reads the line the
    // Enter finished and rewrites it in the control. `decimals` is the count
    // results are written with.
    void EvaluateOnEnter(EvaluatorText& text, int decimals);

    // The same on plain text in `encoding`: `caret` is the selection start,
    // just after the line break Enter inserted. The edit to make, if any.
    std::optional<EvaluatorEdit> EvaluateLine(std::string_view text, std::size_t caret,
                                              int decimals, TextEncoding encoding = {});

    bool IsEvaluatingOnEnter() const { return m_bEvaluateOnEnter; }
    bool HasPendingFormula() const { return m_bPending; }
    const std::string& PendingFormula() const { return m_strFormula; }

private:
    void ClearPending();
    std::string FormulaIn(TextEncoding encoding) const;

    Prompter& prompter_;
    bool m_bEvaluateOnEnter = false;
    // Held in the encoding of the text it was typed in.
    std::string m_strFormula;
    TextEncoding formulaEncoding_;
    bool m_bPending = false;
};

} // namespace tsk
