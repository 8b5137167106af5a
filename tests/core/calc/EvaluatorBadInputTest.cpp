/*
 * Feeds the evaluator very long, deeply nested, malformed and wrongly encoded input and pins the
 * results, so that such input neither exhausts the stack nor runs on for long. Bare expressions go
 * through the Evaluate helper. Whole lines are typed into a test text, which needs an Evaluator
 * that has had its OnInitialUpdate.
 */
#include "EvaluatorTestText.h"
#include "calc/Evaluator.h"
#include "calc/EvaluatorExpression.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tsk {
namespace {

#define MAN "\x96\x9c"

std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Messages are lost with the local prompter, so tests that care about them build their own.
std::string Evaluate(const std::string& expression, int decimals = 1) {
    test::ScriptedPrompter prompter;
    EvaluatorExpression evaluation(prompter, decimals);
    return evaluation.EvaluateExpression(expression);
}

TEST(EvaluatorBadInputTest, DeeplyNestedParentheses) {
    EXPECT_EQ(Evaluate(Repeat("(", 10000) + "1" + Repeat(")", 10000) + "+1"), "2.0");
    EXPECT_EQ(Evaluate(Repeat("(1+", 10000) + "1" + Repeat(")", 10000)), "10001.0");
    // Empty, unclosed and unopened parentheses all read as 0 at this level, with no error text.
    EXPECT_EQ(Evaluate(Repeat("()", 100000)), "0.0");
    EXPECT_EQ(Evaluate(Repeat("(", 100000)), "0.0");
    EXPECT_EQ(Evaluate(Repeat(")", 100000)), "0.0");
}

TEST(EvaluatorBadInputTest, ManyTermsOnTheLine) {
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    test::EvaluatorTestText text;
    const std::string line = Repeat("1+", 99999) + "1=";
    text.TypeLine(evaluator, line);
    EXPECT_EQ(text.text, line + "100000.0\r\n");
    EXPECT_EQ(Evaluate(Repeat("1*", 100000) + "3"), "3.0");
    EXPECT_EQ(Evaluate(Repeat("1/", 100000) + "1"), "1.0");
    // Only the first 万 of a factor counts. What follows it holds another 万 and adds nothing, so
    // the value stays 10000.
    EXPECT_EQ(Evaluate(Repeat("1" MAN, 100000)), "1" MAN "0.0");
}

// The count is beyond what 16 bits can hold. Only x10 is 100, so taking it for x1 followed by a 0
// would change the sum: 69,999 ones plus 100 make 70,099.
TEST(EvaluatorBadInputTest, SeventyThousandVariables) {
    std::string formula;
    std::string definitions;
    for (int k = 1; k <= 70000; ++k) {
        const std::string name = "x" + std::to_string(k);
        formula += (k > 1 ? "+" : "") + name;
        definitions += (k > 1 ? "," : "") + name + "=" + (k == 10 ? "100" : "1");
    }
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    test::EvaluatorTestText text;
    text.TypeLine(evaluator, formula);
    text.TypeLine(evaluator, definitions);
    EXPECT_EQ(text.text, formula + "\r\n70099.0, if " + definitions + "\r\n\r\n");
    EXPECT_TRUE(prompter.messages.empty());
}

// Overflow ends as "Error" and underflow as 0. 1.0000001^100000000 is close to e^10, about 22026,
// while 1.0001^4096 is about e^0.41, so 2000 such factors pass the range of a double. In the chain
// of "2^", the exponent is read only up to its next "^", hence 4.
TEST(EvaluatorBadInputTest, HugeExponentsEndPromptly) {
    EXPECT_EQ(Evaluate("1.0000001^99999999999"), "Error");
    EXPECT_EQ(Evaluate("2^99999999999999999999999"), "Error");
    EXPECT_EQ(Evaluate("0.5^100000000"), "0.0");
    EXPECT_EQ(Evaluate("(-1)^1000000001"), "-1.0");
    EXPECT_EQ(Evaluate("1.0000001^-100000000", 0), "0");
    EXPECT_EQ(Evaluate("1.0000001^100000000", 0), "22026");
    EXPECT_EQ(Evaluate(Repeat("1^99999999999*", 20000) + "1"), "1.0");
    EXPECT_EQ(Evaluate(Repeat("1.0001^4096*", 2000) + "1", 0), "Error");
    EXPECT_EQ(Evaluate(Repeat("2^", 50000) + "2"), "4.0");
    EXPECT_EQ(Evaluate("2^" + Repeat("9", 400)), "Error");
}

TEST(EvaluatorBadInputTest, OneFaultInEveryTermIsToldOnce) {
    test::ScriptedPrompter prompter;
    EvaluatorExpression evaluation(prompter, 1);
    // Each faulty power counts as 0, which leaves the final 1.
    EXPECT_EQ(evaluation.EvaluateExpression(Repeat("2^0.5+", 100000) + "1"), "1.0");
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST(EvaluatorBadInputTest, BytesThatAreNotShiftJis) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += static_cast<char>(b);
    // The explicit length keeps the NUL inside the string; without it the text would end after
    // "1".
    const std::vector<std::string> lines = {
        "\xff\xfe+\x80=", "1+2\x81=",      "\x81(1+2)*2=",  "1+\x81",    std::string("1\0+2=", 5),
        "\x96+\x9c=",     "1" MAN "\x96=", everyByte + "=", "x1\x81+x2", "x1=\x81\xff,x2=\x96"};
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    test::EvaluatorTestText text;
    for (const std::string& line : lines)
        text.TypeLine(evaluator, line);
    // Only the first two lines are compared; the others must just be worked through. Neither side
    // of the first "+" starts with a number, so that line gives 0.0.
    EXPECT_TRUE(text.text.starts_with("\xff\xfe+\x80=0.0\r\n1+2\x81=3.0\r\n"));
    // A NUL ends the number 1 but not the expression.
    EXPECT_EQ(Evaluate(std::string("1\0+2", 4)), "3.0");
}

} // namespace
} // namespace tsk
