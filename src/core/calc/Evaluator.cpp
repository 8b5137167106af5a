#include "calc/Evaluator.h"

#include "calc/EvaluatorChars.h"
#include "calc/EvaluatorExpression.h"
#include "calc/EvaluatorVariables.h"

namespace tsk {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Any of + - * / ^ ("^" only as a character of its own, not as the second
// byte of a double-byte character).
bool HasOperator(std::string_view text, const EvaluatorChars& chars) {
    return text.find_first_of("+-*/") != std::string_view::npos || chars.Contains(text, "^");
}

// The line as the evaluator reads it: "man" spelt as 万, trailing white space
// and "=" removed. `endsWithEqual` tells whether an "=" was removed.
std::string CleanLine(std::string_view line, bool& endsWithEqual, const EvaluatorChars& chars) {
    std::string cleaned = chars.Replace(line, "man", chars.Man());
    while (!cleaned.empty() && IsSpace(cleaned.back()))
        cleaned.pop_back();
    endsWithEqual = !cleaned.empty() && cleaned.back() == '=';
    while (!cleaned.empty() && cleaned.back() == '=')
        cleaned.pop_back();
    return cleaned;
}

} // namespace

void Evaluator::OnInitialUpdate() {
    m_bEvaluateOnEnter = true;
    m_bPending = !m_strFormula.empty();
}

void Evaluator::EvaluateOnEnter(EvaluatorText& text, int decimals) {
    if (text.IsReadOnly())
        return;
    int start = 0;
    int end = 0;
    text.GetSel(start, end);
    if (start < 0)
        return;
    const std::optional<EvaluatorEdit> edit =
        EvaluateLine(text.GetText(), static_cast<std::size_t>(start), decimals, text.Encoding());
    if (!edit)
        return;
    text.SetSel(static_cast<int>(edit->start), static_cast<int>(edit->end));
    text.ReplaceSel(edit->replacement);
    text.ScrollCaret();
}

std::optional<EvaluatorEdit> Evaluator::EvaluateLine(std::string_view text, std::size_t caret,
                                                     int decimals, TextEncoding encoding) {
    // Only a line break just typed finishes a line; otherwise (Enter taken by
    // the completion list, say) the two bytes before the caret are text.
    if (!m_bEvaluateOnEnter || caret < 2 || caret > text.size() ||
        text.substr(caret - 2, 2) != kLineBreak)
        return std::nullopt;
    const std::size_t lineEnd = caret - 2;
    const std::size_t lastLf =
        lineEnd == 0 ? std::string_view::npos : text.rfind('\n', lineEnd - 1);
    const std::size_t lineStart = lastLf == std::string_view::npos ? 0 : lastLf + 1;
    const std::string_view typed = text.substr(lineStart, lineEnd - lineStart);

    const EvaluatorChars chars(encoding);
    bool endsWithEqual = false;
    const std::string line = CleanLine(typed, endsWithEqual, chars);
    std::string expression = evaluator::RemoveBytes(line, " ");
    const bool hasX1 = chars.Contains(expression, "x1");
    const bool hasOperator = HasOperator(expression, chars);
    const bool hasEqual = expression.find('=') != std::string::npos;

    if (hasOperator && !hasEqual && hasX1) {
        m_strFormula = expression;
        formulaEncoding_ = encoding;
        m_bPending = true;
        return std::nullopt;
    }
    if (hasOperator && !hasX1 && endsWithEqual) {
        const std::size_t tab = expression.rfind('\t');
        if (tab != std::string::npos)
            expression.erase(0, tab + 1);
        EvaluatorExpression evaluation(prompter_, decimals, encoding);
        const std::string result = evaluation.EvaluateExpression(expression);
        ClearPending();
        return EvaluatorEdit{lineStart, caret, line + "=" + result + std::string(kLineBreak)};
    }
    if (m_bPending && expression.starts_with("x1=")) {
        std::string formula = FormulaIn(encoding);
        SubstituteVariables(expression, formula, prompter_, encoding);
        EvaluatorExpression evaluation(prompter_, decimals, encoding);
        const std::string result = evaluation.EvaluateExpression(formula);
        return EvaluatorEdit{lineStart, lineEnd, result + ", if " + line + std::string(kLineBreak)};
    }
    ClearPending();
    return std::nullopt;
}

// A formula remembered in a document of the other encoding is carried over;
// what the new one cannot hold is left out.
std::string Evaluator::FormulaIn(TextEncoding encoding) const {
    if (encoding == formulaEncoding_)
        return m_strFormula;
    return encoding.encode(formulaEncoding_.decodeText(m_strFormula)).bytes;
}

void Evaluator::ClearPending() {
    m_strFormula.clear();
    m_bPending = false;
}

} // namespace tsk
