/*
 * Checks the arithmetic beneath the line evaluator: from expression text to result text, from one
 * factor to a number, from signed terms to a sum, and the replacement of variable names by their
 * values. Division by zero and overflow come back as the text "Error". A power that is not
 * supported is instead told through the prompter and counts as 0, so the rest of the expression is
 * still worked out. SubstituteVariables changes the formula it is given in place.
 */
#include "calc/EvaluatorExpression.h"

#include "calc/EvaluatorVariables.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tsk {
namespace {

#define MAN "\x96\x9c"

const std::string kIntegerExponent = "累乗の指数に誤りがあります。整数乗しか扱えません。\n"
                                     "（a^n で n は整数で、a は小数でも良い) ";
const std::string kManExponent = "累乗の指数に『万』は使えません。";
const std::string kManBase = "累乗の底に『万』は使えません。";

struct ExpressionCase {
    std::string expression;
    int decimals;
    std::string result;
    // The messages told, in order; an empty list also demands that nothing is told.
    std::vector<std::string> messages;
};

void PrintTo(const ExpressionCase& c, std::ostream* os) {
    *os << c.expression;
}

class EvaluateExpressionTest : public testing::TestWithParam<ExpressionCase> {};

TEST_P(EvaluateExpressionTest, GivesTheResultText) {
    const ExpressionCase& c = GetParam();
    test::ScriptedPrompter prompter;
    EvaluatorExpression evaluation(prompter, c.decimals);
    EXPECT_EQ(evaluation.EvaluateExpression(c.expression), c.result);
    EXPECT_EQ(prompter.messageTexts(), c.messages);
}

// The sign in "-2^2" is applied after the power, giving -4. "(1/3)*3" passes through the text
// 0.3333 and so gives 0.9999, while "1/3*3" stays in doubles. In "2^3^2" the exponent text "3^2"
// reads as 3, and the missing exponent of "2^" reads as 0. In "(1+2" the term "(1" reads as 0,
// which leaves 2.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, EvaluateExpressionTest,
    testing::Values(
        ExpressionCase{"((2))", 1, "2.0", {}}, ExpressionCase{"", 1, "0.0", {}},
        ExpressionCase{"1,000,000*2", 1, "2000000.0", {}}, ExpressionCase{"1--2", 1, "3.0", {}},
        ExpressionCase{"1---2", 1, "-1.0", {}}, ExpressionCase{"2*-3", 1, "-6.0", {}},
        ExpressionCase{"8/2*3", 1, "12.0", {}}, ExpressionCase{"-2^2", 1, "-4.0", {}},
        // Inner values are written with 4 decimals before they are read again.
        ExpressionCase{"(1/3)*3", 4, "0.9999", {}}, ExpressionCase{"1/3*3", 4, "1.0000", {}},
        ExpressionCase{"2^-2", 4, "0.2500", {}}, ExpressionCase{"1.5^3", 4, "3.3750", {}},
        // The exponent runs to the next "*" or "/" and is read as a number.
        ExpressionCase{"2^3^2", 1, "8.0", {}}, ExpressionCase{"2^3*2^2", 1, "32.0", {}},
        ExpressionCase{"2^", 1, "1.0", {}},
        // A ")" in the first place ends the search for parentheses.
        ExpressionCase{")1+2", 1, "2.0", {}},
        // A surplus "(" reads as 0 in its factor.
        ExpressionCase{"(1+2", 1, "2.0", {}}));

// A power binds before the division in front of it: 6/2^-1 is 6/0.5, and 1/2^-2*3 is 1/0.25*3,
// both 12. A negative value from parentheses keeps its sign as a base, so (-2)^2 is 4 although
// -2^2 is -4. An error inside parentheses carries through to the whole result.
INSTANTIATE_TEST_SUITE_P(
    SoundResults, EvaluateExpressionTest,
    testing::Values(
        ExpressionCase{"6/2^-1", 1, "12.0", {}}, ExpressionCase{"1/2^-2*3", 1, "12.0", {}},
        ExpressionCase{"(-2)^2", 1, "4.0", {}}, ExpressionCase{"(-2)^3", 1, "-8.0", {}},
        ExpressionCase{"1-(-2)^2", 1, "-3.0", {}}, ExpressionCase{"3+(-2)^2", 1, "7.0", {}},
        ExpressionCase{"6/(-2)^2", 1, "1.5", {}}, ExpressionCase{"2*+3", 1, "6.0", {}},
        ExpressionCase{"2^+2", 1, "4.0", {}}, ExpressionCase{"1/0", 1, "Error", {}},
        ExpressionCase{"(1/0)+1", 1, "Error", {}}, ExpressionCase{"10^400+1", 1, "Error", {}},
        ExpressionCase{"10^-400", 4, "0.0000", {}}, ExpressionCase{"1e999", 1, "Error", {}}));

// Results from 10000 up are split at 万, but a negative one is written plainly, as -10000.0. A
// fraction before 万 counts only when no digits follow: "1.5万" is 15000, but "1.5万2" is 10002. An
// exponent may be written 3.0 but not 1e1, even though both are whole numbers.
INSTANTIATE_TEST_SUITE_P(
    Man, EvaluateExpressionTest,
    testing::Values(ExpressionCase{"3" MAN "5000", 1, "3" MAN "5000.0", {}},
                    ExpressionCase{"1" MAN "+1" MAN, 1, "2" MAN "0.0", {}},
                    ExpressionCase{"1.5" MAN "2+0", 1, "1" MAN "2.0", {}},
                    ExpressionCase{"1" MAN "2345", 1, "1" MAN "2345.0", {}},
                    ExpressionCase{"-1" MAN "+0", 1, "-10000.0", {}},
                    ExpressionCase{"(1" MAN ")*2", 1, "2" MAN "0.0", {}},
                    ExpressionCase{"2^1" MAN, 1, "0.0", {kManExponent}},
                    // The fault in a 万 power drops the 万 form of the result.
                    ExpressionCase{"1" MAN "^2+20000", 1, "20000.0", {kManBase}},
                    ExpressionCase{"2^0.5", 1, "0.0", {kIntegerExponent}},
                    ExpressionCase{"2^1e1", 1, "0.0", {kIntegerExponent}},
                    ExpressionCase{"2^3.0", 1, "8.0", {}},
                    // The same fault in many terms is told once.
                    ExpressionCase{"2^0.5+3^0.5+4", 1, "4.0", {kIntegerExponent}}));

struct FactorCase {
    std::string text;
    double value;
};

class FactorValueTest : public testing::TestWithParam<FactorCase> {};

TEST_P(FactorValueTest, ReadsOneNumberWithMan) {
    EXPECT_DOUBLE_EQ(EvaluatorExpression::FactorValue(GetParam().text), GetParam().value)
        << GetParam().text;
}

// "3万5000" is 3 * 10000 + 5000. A second 万 spoils the part after the first, so "1万2万" stays at
// 10000, and 万 without a number before it is 0.
INSTANTIATE_TEST_SUITE_P(Numbers, FactorValueTest,
                         testing::Values(FactorCase{"", 0}, FactorCase{"12abc", 12},
                                         FactorCase{"1.5" MAN, 15000},
                                         FactorCase{"3" MAN "5000", 35000},
                                         FactorCase{"1.5" MAN "2", 10002},
                                         FactorCase{"1" MAN "2" MAN, 10000},
                                         FactorCase{"-2" MAN, -20000}, FactorCase{MAN, 0}));

TEST(SumTermsTest, AddsSignedTerms) {
    test::ScriptedPrompter prompter;
    EvaluatorExpression evaluation(prompter, 1);
    EXPECT_DOUBLE_EQ(evaluation.SumTerms("1+2-3"), 0);
    EXPECT_DOUBLE_EQ(evaluation.SumTerms("--5"), 5);
    EXPECT_DOUBLE_EQ(evaluation.SumTerms("-2*3+1"), -5);
    // A minus right after "/" is the sign of the divisor and does not start a new term.
    EXPECT_DOUBLE_EQ(evaluation.SumTerms("6/-2"), -3);
}

TEST(SubstituteVariablesTest, ReplacesWholeNamesOnly) {
    test::ScriptedPrompter prompter;
    std::string formula = "x1+x12+x2*x1";
    // The comma both groups digits and separates definitions: the one in "1,000" is dropped, the
    // one before "x2" ends the value. x12 must survive whole, not become 1000 followed by a 2.
    SubstituteVariables("x1=1,000,x2=2", formula, prompter);
    EXPECT_EQ(formula, "1000+x12+2*1000");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(SubstituteVariablesTest, StopsAtTheFirstMissingName) {
    test::ScriptedPrompter prompter;
    std::string formula = "x1+x2+x3";
    // Names are looked up by rising number, x1, x2, x3, not by their place in the formula. x3 has
    // a value but is never reached because x2 has none.
    SubstituteVariables("x1=1,x3=3", formula, prompter);
    EXPECT_EQ(formula, "1+x2+x3");
}

TEST(SubstituteVariablesTest, ReportsAnEmptyValue) {
    test::ScriptedPrompter prompter;
    std::string formula = "x1+x2";
    // An empty value is told to the user, whereas a missing definition ends the replacement
    // silently. The name stays in the formula.
    SubstituteVariables("x1=1,x2=,x3=3", formula, prompter);
    EXPECT_EQ(formula, "1+x2");
    EXPECT_EQ(prompter.messageTexts(),
              std::vector<std::string>{"変数 x2 の値が定義されていません。"});
}

} // namespace
} // namespace tsk
