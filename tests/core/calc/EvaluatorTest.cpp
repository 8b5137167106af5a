/*
 * Checks what happens to a line once Enter has finished it: an expression ending in "=" gets its
 * result appended, and a formula in x1, x2 and so on is kept until a line of definitions gives it
 * values. OnInitialUpdate must come first, or lines stay as typed. The evaluator carries the
 * pending formula from line to line, so the order of typed lines matters. EvaluateOnEnter edits a
 * text around its caret, while EvaluateLine only returns the edit to make.
 */
#include "calc/Evaluator.h"

#include "EvaluatorTestText.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tsk {
namespace {

// CP932 bytes of 万; split from what follows so hex escapes end in time.
#define MAN "\x96\x9c"

const std::string kNoParen = "( が足りません。";
const std::string kIntegerExponent = "累乗の指数に誤りがあります。整数乗しか扱えません。\n"
                                     "（a^n で n は整数で、a は小数でも良い) ";
const std::string kNoValueX1 = "変数 x1 の値が定義されていません。";

struct LineCase {
    const char* name;
    std::vector<std::string> typed; // lines typed, each followed by Enter
    std::string expected;           // the whole text afterwards
    std::vector<std::string> messages;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class EvaluatorLineTest : public testing::TestWithParam<LineCase> {};

// All lines of a case go through one evaluator and one text, so a formula typed first is still
// pending for the next line. Each case starts with a new evaluator.
TEST_P(EvaluatorLineTest, RewritesTheFinishedLine) {
    const LineCase& c = GetParam();
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    test::EvaluatorTestText text;
    for (const std::string& line : c.typed)
        text.TypeLine(evaluator, line);
    EXPECT_EQ(text.text, c.expected);
    EXPECT_EQ(prompter.messageTexts(), c.messages);
    // Messages only inform: they carry the application title and offer nothing but OK.
    for (const MessageRequest& request : prompter.messages) {
        EXPECT_EQ(request.caption, kAppTitle);
        EXPECT_EQ(request.buttons, MessageButtons::Ok);
    }
}

// Ten names, so that x10 is tested against being read as x1 and a 0: 2*3+5 is 11, the misreading
// would give 2*3+20. The zeros for x3 to x9 are needed because replacement stops at the first
// number without a definition.
const std::string kDefinitions = "x1=2, x2=3, x3=0, x4=0, x5=0, x6=0, x7=0, x8=0, x9=0, x10=5";

// A result needs both an operator and a closing "=", so "5=" and "1+2" stay as typed. Spelt "man"
// turns into 万 only on a line that is evaluated. A missing "(" is told and leaves the line alone,
// whereas a bad exponent is told and still gives 0.0. With tabs, only the text after the last one
// is worked out. For definitions the result goes in front and an empty line is added behind.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, EvaluatorLineTest,
    testing::Values(
        LineCase{"Precedence", {"1+2*3="}, "1+2*3=7.0\r\n", {}},
        LineCase{"Division", {"10/4="}, "10/4=2.5\r\n", {}},
        LineCase{"Power", {"2^10="}, "2^10=1024.0\r\n", {}},
        LineCase{"NegativePower", {"2^-1="}, "2^-1=0.5\r\n", {}},
        LineCase{"FractionalExponent", {"2^0.5="}, "2^0.5=0.0\r\n", {kIntegerExponent}},
        LineCase{"Parentheses", {"(1+2)*3="}, "(1+2)*3=9.0\r\n", {}},
        LineCase{"NegativeParentheses", {"2*(1-3)="}, "2*(1-3)=-4.0\r\n", {}},
        // No operator character: the line stays as typed (its value, 2.0, is
        // checked on the expression itself).
        LineCase{"NestedParentheses", {"((2))="}, "((2))=\r\n", {}},
        LineCase{"ThousandsSeparators", {"1,234+1="}, "1,234+1=1235.0\r\n", {}},
        LineCase{"ManResult", {"3" MAN "5000+5000="}, "3" MAN "5000+5000=4" MAN "0.0\r\n", {}},
        LineCase{"ManBelowTenThousand", {"2" MAN "/4="}, "2" MAN "/4=5000.0\r\n", {}},
        LineCase{"ManSpelt", {"1man+2000="}, "1" MAN "+2000=1" MAN "2000.0\r\n", {}},
        LineCase{"ManWithoutOperator", {"3man="}, "3man=\r\n", {}},
        LineCase{"MissingOpenParenthesis", {"1+2)="}, "1+2)=\r\n", {kNoParen}},
        LineCase{"LastCellOnly", {"1\t2\t3+4="}, "1\t2\t3+4=7.0\r\n", {}},
        LineCase{"Formula",
                 {"x1*x2+x10", kDefinitions},
                 "x1*x2+x10\r\n11.0, if " + kDefinitions + "\r\n\r\n",
                 {}},
        LineCase{"DefinitionsWithoutSeparator",
                 {"x1*x2", "x1=3x2=4"},
                 "x1*x2\r\n0.0, if x1=3x2=4\r\n\r\n",
                 {kNoValueX1}},
        LineCase{"NoOperator", {"5="}, "5=\r\n", {}},
        LineCase{"NoEqualSign", {"1+2"}, "1+2\r\n", {}}));

// Blanks after "=" and repeated "=" are dropped, but spaces inside the expression stay. The two
// empty lines after the repeated definitions show that the caret stands before the line added by
// the first evaluation: the second line is typed above it and adds its own. Values are put in as
// text without parentheses, so x1*x2 with x1=1+1 and x2=3 is 1+1*3, which is 4.
INSTANTIATE_TEST_SUITE_P(
    LineHandling, EvaluatorLineTest,
    testing::Values(LineCase{"SpacesAndTrailingBlanks", {"1 + 2 =  "}, "1 + 2 =3.0\r\n", {}},
                    LineCase{"SeveralEqualSigns", {"1+2=="}, "1+2=3.0\r\n", {}},
                    LineCase{"LaterLinesOnly", {"abc", "2*3="}, "abc\r\n2*3=6.0\r\n", {}},
                    LineCase{"FormulaKeptAcrossDefinitions",
                             {"x1+x2", "x1=1,x2=2", "x1=10,x2=20"},
                             "x1+x2\r\n3.0, if x1=1,x2=2\r\n30.0, if x1=10,x2=20\r\n\r\n\r\n",
                             {}},
                    LineCase{"FormulaClearedByOtherLine",
                             {"x1+x2", "text", "x1=1,x2=2"},
                             "x1+x2\r\ntext\r\nx1=1,x2=2\r\n",
                             {}},
                    LineCase{"FormulaClearedByEvaluation",
                             {"x1+x2", "1+1=", "x1=1,x2=2"},
                             "x1+x2\r\n1+1=2.0\r\nx1=1,x2=2\r\n",
                             {}},
                    LineCase{"DefinitionsWithOperators",
                             {"x1*x2", "x1=1+1,x2=3"},
                             "x1*x2\r\n4.0, if x1=1+1,x2=3\r\n\r\n",
                             {}},
                    LineCase{"FormulaWithEqualSignIsNotRemembered",
                             {"y=x1+1", "x1=2"},
                             "y=x1+1\r\nx1=2\r\n",
                             {}},
                    // "／" is 0x81 0x5E: its second byte is not the power operator.
                    LineCase{"DoubleByteSlash",
                             {"\x82\x50\x81\x5e\x82\x51="},
                             "\x82\x50\x81\x5e\x82\x51=\r\n",
                             {}}));

TEST(EvaluatorTest, DoesNothingBeforeTheInitialUpdate) {
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    test::EvaluatorTestText text;
    text.TypeLine(evaluator, "1+1=");
    // The line typed before the update is not made up for later; it still has no result in the
    // final text.
    EXPECT_EQ(text.text, "1+1=\r\n");
    evaluator.OnInitialUpdate();
    EXPECT_TRUE(evaluator.IsEvaluatingOnEnter());
    text.TypeLine(evaluator, "1+1=");
    EXPECT_EQ(text.text, "1+1=\r\n1+1=2.0\r\n");
}

TEST(EvaluatorTest, CaretEndsAtTheStartOfTheNextLine) {
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    test::EvaluatorTestText text;
    text.text = "first\r\n1+2*3=\r\nlast";
    // Places the caret where Enter would leave it, just after the line break; the line evaluated
    // is the one that ends there.
    text.selStart = text.selEnd = static_cast<int>(std::string("first\r\n1+2*3=\r\n").size());
    evaluator.EvaluateOnEnter(text, 1);
    EXPECT_EQ(text.text, "first\r\n1+2*3=7.0\r\nlast");
    // The caret moves by the three bytes of "7.0" and so stays in front of "last".
    EXPECT_EQ(text.selStart, static_cast<int>(std::string("first\r\n1+2*3=7.0\r\n").size()));
    EXPECT_EQ(text.selEnd, text.selStart);
    EXPECT_EQ(text.scrolls, 1);
}

TEST(EvaluatorTest, UsesTheDecimalsGiven) {
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    test::EvaluatorTestText text;
    text.TypeLine(evaluator, "10/3=", 3);
    // 2.5 becomes 3: a half is rounded away from zero, not to the even digit as the standard
    // formatting functions commonly do.
    text.TypeLine(evaluator, "10/4=", 0);
    EXPECT_EQ(text.text, "10/3=3.333\r\n10/4=3\r\n");
}

// The caret must directly follow a line break. Here it stands behind "=" with none inserted.
TEST(EvaluatorTest, LeavesTextAloneWhenEnterInsertedNoLineBreak) {
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    test::EvaluatorTestText text;
    text.text = "1+1=ab";
    text.selStart = text.selEnd = 6;
    evaluator.EvaluateOnEnter(text, 1);
    EXPECT_EQ(text.text, "1+1=ab");
    // Offset 7 lies past the six bytes of the text, and offset 1 has no line break before it; both
    // give no edit.
    EXPECT_FALSE(evaluator.EvaluateLine("1+1=\r\n", 7, 1));
    EXPECT_FALSE(evaluator.EvaluateLine("1+1=\r\n", 1, 1));
}

TEST(EvaluatorTest, LeavesReadOnlyTextAlone) {
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    test::EvaluatorTestText text;
    // Otherwise the text and caret would be good for a result, so only the flag holds it back.
    text.readOnly = true;
    text.text = "1+1=\r\n";
    text.selStart = text.selEnd = 6;
    evaluator.EvaluateOnEnter(text, 1);
    EXPECT_EQ(text.text, "1+1=\r\n");
}

TEST(EvaluatorTest, InitialUpdateKeepsARememberedFormula) {
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    test::EvaluatorTestText text;
    // No formula yet: a definitions line stays as typed.
    text.TypeLine(evaluator, "x1=2,x2=3");
    EXPECT_EQ(text.text, "x1=2,x2=3\r\n");
    EXPECT_FALSE(evaluator.HasPendingFormula());

    text.TypeLine(evaluator, "x1*x2");
    // A second initial update must not drop the formula already waiting.
    evaluator.OnInitialUpdate();
    EXPECT_TRUE(evaluator.HasPendingFormula());
    EXPECT_EQ(evaluator.PendingFormula(), "x1*x2");
    // The formula belongs to the evaluator and not to the text it was typed in, so definitions
    // typed into another text still use it.
    test::EvaluatorTestText other;
    other.TypeLine(evaluator, "x1=2,x2=3");
    EXPECT_EQ(other.text, "6.0, if x1=2,x2=3\r\n\r\n");
}

TEST(EvaluatorTest, EditReplacesTheLineFromItsStart) {
    test::ScriptedPrompter prompter;
    Evaluator evaluator(prompter);
    evaluator.OnInitialUpdate();
    const std::string text = "a\r\nb\r\n2*2=\r\nc";
    // Offset 12 is the start of "c", right after the line to evaluate.
    const auto edit = evaluator.EvaluateLine(text, 12, 1);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->start, 6u);
    // The range runs from byte 6 up to but not including 12 and takes in the line end, which is
    // why the replacement brings its own CR LF.
    EXPECT_EQ(edit->end, 12u);
    EXPECT_EQ(edit->replacement, "2*2=4.0\r\n");
}

} // namespace
} // namespace tsk
