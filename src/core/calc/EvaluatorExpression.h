#pragma once

#include "calc/EvaluatorChars.h"
#include "prompt/Prompter.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tsk {

// Arithmetic on a line of text: + - * / ^, parentheses, the unit 万 and
// thousands separators. The evaluation rewrites text: a parenthesised part
// becomes a placeholder "str[i]" and then its value with 4 decimals, a power
// becomes its value with 4 decimals, and what remains is read as numbers.
// One object serves one or more evaluations; the 万 flag lives for one.
class EvaluatorExpression {
public:
    // `decimals` is the count the final result is written with; the text is
    // read, and 万 written, in `encoding`.
    EvaluatorExpression(Prompter& prompter, int decimals, TextEncoding encoding = {});

    // The result text, written in 万 form when the expression used 万 and the
    // result is 10000 or more; empty after an unmatched ")".
    std::string EvaluateExpression(std::string_view expression);
    // Adds up the terms of a text without parentheses.
    double SumTerms(std::string_view text);
    // Powers, then divisors, then factors of one term.
    double EvaluateTerm(std::string_view term);
    // One number, with 万 ("1.5万" is 15000, "3万5000" is 35000).
    static double FactorValue(std::string_view text, TextEncoding encoding = {});

    // Exponents up to this size are applied by repeated multiplication;
    // larger ones by std::pow, which agrees wherever the repeated product is
    // exact and keeps a huge exponent from looping for ages.
    static constexpr double kStepwisePowerLimit = 4096;

private:
    std::vector<std::string> SplitParentheses(const std::string& text, bool& unmatched) const;
    std::string ReplacePlaceholders(std::string_view segment,
                                    const std::vector<std::string>& values) const;
    std::optional<std::string> ApplyPowers(std::string_view term);
    std::string FormatOuterResult(double value) const;
    void Tell(const std::string& text);

    Prompter& prompter_;
    int decimals_;
    EvaluatorChars chars_;
    bool man_ = false;
    // A value too large to write (or a NaN) was written into the text; the
    // whole result is then an error rather than the 0 such text reads as.
    bool overflow_ = false;
    // Messages already shown in this evaluation; a long expression with one
    // fault in every term shows it once, not once per term.
    std::set<std::string> shown_;
};

} // namespace tsk
