#include "EncodingCases.h"
#include "EvaluatorTestText.h"
#include "calc/Evaluator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tsk {
namespace {

using test::In;

const std::string kManBase = "累乗の底に『万』は使えません。";

// Lines typed and the whole text afterwards, in Unicode; run as the bytes of
// each encoding.
struct EncodedLineCase {
    const char* name;
    std::vector<std::string> typed;
    std::string expected;
    std::vector<std::string> messages;
    TextEncoding encoding;
};

void PrintTo(const EncodedLineCase& c, std::ostream* os) {
    *os << c.name << " in " << c.encoding.name();
}

class EvaluatorEncodingTest : public testing::TestWithParam<EncodedLineCase> {};

TEST_P(EvaluatorEncodingTest, EvaluatesTheLineInTheDocumentsEncoding) {
    const EncodedLineCase& c = GetParam();
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    test::EvaluatorTestText text;
    text.encoding = c.encoding;
    for (const std::string& line : c.typed)
        text.TypeLine(evaluator, In(c.encoding, line));
    EXPECT_EQ(text.text, In(c.encoding, c.expected));
    EXPECT_EQ(prompter.messageTexts(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    BothEncodings, EvaluatorEncodingTest,
    testing::ValuesIn(test::ForBothEncodings<EncodedLineCase>({
        {"Precedence", {"1+2*3="}, "1+2*3=7.0\r\n", {}, {}},
        // Full-width digits and signs are text, not numbers or operators.
        {"FullWidthDigitsAndSigns", {"１＋２＝"}, "１＋２＝\r\n", {}, {}},
        {"FullWidthDigitsReadAsZero", {"１２+3="}, "１２+3=3.0\r\n", {}, {}},
        {"FullWidthSlashIsNoOperator", {"１／２="}, "１／２=\r\n", {}, {}},
        {"Man", {"3万+1="}, "3万+1=3万1.0\r\n", {}, {}},
        {"ManSpelt", {"3man+1="}, "3万+1=3万1.0\r\n", {}, {}},
        {"ManFraction", {"1.5万*2="}, "1.5万*2=3万0.0\r\n", {}, {}},
        {"ManSmallResult", {"1万/4="}, "1万/4=2500.0\r\n", {}, {}},
        {"ManInAPowerBase", {"2万^2="}, "2万^2=0.0\r\n", {kManBase}, {}},
        // In UTF-8 "あ" ends in 0x82, a Shift-JIS lead byte: read with the
        // Shift-JIS rules it would swallow the "^".
        {"PowerAfterKana", {"2あ^2="}, "2あ^2=4.0\r\n", {}, {}},
        {"TextBeforeTab", {"合計\t2*3="}, "合計\t2*3=6.0\r\n", {}, {}},
        // "円" ends in 0x86 in UTF-8: the "x" after it is still a name.
        {"FormulaAfterKanji", {"円x1*2", "x1=3"}, "円x1*2\r\n0.0, if x1=3\r\n\r\n", {}, {}},
        {"FormulaWithMan",
         {"x1*2+x2", "x1=1, x2=5万"},
         "x1*2+x2\r\n5万2.0, if x1=1, x2=5万\r\n\r\n",
         {},
         {}},
    })),
    test::CaseName<EncodedLineCase>);

// Characters no Shift_JIS document can hold.
INSTANTIATE_TEST_SUITE_P(
    BeyondShiftJis, EvaluatorEncodingTest,
    testing::ValuesIn(test::ForUtf8<EncodedLineCase>({
        {"FourByteCharacter", {"𠮷+1="}, "𠮷+1=1.0\r\n", {}, {}},
        {"EmojiBeforeTheExpression", {"😀\t2^3="}, "😀\t2^3=8.0\r\n", {}, {}},
        {"CombiningMark", {"e\u0301 1+1="}, "e\u0301 1+1=1.0\r\n", {}, {}},
        {"ManAfterFourByteCharacter", {"𠮷\t2万+3万="}, "𠮷\t2万+3万=5万0.0\r\n", {}, {}},
    })),
    test::CaseName<EncodedLineCase>);

TEST(EvaluatorEncodingTest, AFormulaFromAShiftJisDocumentServesAUtf8One) {
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    const std::string formula = In(TextEncoding::ShiftJis(), "x1+1万\r\n");
    EXPECT_FALSE(evaluator.EvaluateLine(formula, formula.size(), 1, TextEncoding::ShiftJis()));
    const std::string definitions = "x1=1\r\n";
    const auto edit =
        evaluator.EvaluateLine(definitions, definitions.size(), 1, TextEncoding::Utf8());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->replacement, "1万1.0, if x1=1\r\n");
}

} // namespace
} // namespace tsk
