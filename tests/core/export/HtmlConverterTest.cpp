/*
 * Compares the pages that HtmlConverter makes from marked-up text, byte for byte, with expected
 * ones. A table row names only the parts that vary, and pageOf puts the fixed HTML around them.
 * Two tables, one of regular codes and one of odd input, feed the same suite; a third runs its
 * texts in Shift_JIS and in UTF-8. The last tests use one converter twice and convert very long
 * texts.
 */
#include "export/HtmlConverter.h"

#include "support/BothEncodings.h"

#include <gtest/gtest.h>
#include <string>

namespace tsk {
namespace {

// Body openings without a background and with the letters y, g and r of \bgcolor=.
const std::string kPlain = "<body>\r\n";
const std::string kYellow = "<body style=\"background-color: rgb(255, 255, 214);\">\r\n";
const std::string kGreen = "<body style=\"background-color: rgb(234, 255, 195);\">\r\n";
const std::string kRed = "<body style=\"background-color: rgb(255, 244, 234);\">\r\n";
// The cell texts go between these pieces: a row of two cells is kTableOpen, "a", kNextCell, "b",
// kTableClose. The uneven indentation is part of the expected bytes. kTableClose ends in <br>
// without a line end, so the text after a table follows directly on the same line.
const std::string kTableOpen =
    "<table border=\"1\" cellpadding=\"2\" cellspacing=\"2\">\r\n <tbody>\r\n  <tr>\r\n   <td>";
const std::string kNextRow = "</td>\r\n    </tr>\r\n    <tr>\r\n      <td>";
const std::string kNextCell = "</td>\r\n     <td>";
const std::string kTableClose = "</td>\r\n    </tr>\r\n   </tbody>\r\n </table>\r\n <br>";
// Expected in this form for Shift_JIS documents too; the message does not follow the encoding of
// the page.
const std::string kMissingBrace =
    "文字修飾 {\\・・・に対応する終わりの } がありません。修正して下さい。";

// Adds nothing to its parts, so title and body have to be passed already escaped. The default
// charset is the one named by a converter that was given no encoding.
std::string pageOf(const std::string& headComment, const std::string& title,
                   const std::string& bodyOpening, const std::string& body,
                   const std::string& charset = "Shift-JIS") {
    return headComment +
           "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
           "\"http://www.w3.org/TR/html4/strict.dtd\"> \r\n <html>\r\n <head>\r\n   <meta "
           "content=\"text/html; charset=" +
           charset + "\" http-equiv=\"content-type\">\r\n   <title>" + title +
           "</title>\r\n </head>\r\n " + bodyOpening + body + "\r\n<br>\r\n </body></html>";
}

struct Case {
    const char* name;
    std::string input;
    // Only in this mode do tabs make tables. Neighbouring lines with tabs share one table, and the
    // first line without a tab ends it.
    bool calcMode;
    // Ends with its own line end, because pageOf puts it straight before the DOCTYPE. It comes
    // from a first line that begins with %. That line leaves the body when a title line follows
    // it, but stays there too when there is none.
    std::string headComment;
    std::string title; // as written in <title>
    // A \bgcolor= line counts only after the title line; in front of it the line vanishes without
    // effect.
    std::string bodyOpening;
    // An ordinary line end appears here as <br>, a blank and the line end. In a heading the <br>
    // stands before the closing tag and the line end after it.
    std::string body;
    // Has a default so that only rows with an unclosed span need to give it. Their page is
    // compared as well, since a page is made in spite of the message.
    bool missingBrace = false;
};

class HtmlConverterCases : public testing::TestWithParam<Case> {};

TEST_P(HtmlConverterCases, MakesThePage) {
    const Case& c = GetParam();
    HtmlConversion result = HtmlConverter("doc", c.calcMode).convert(c.input);
    EXPECT_EQ(result.page, pageOf(c.headComment, c.title, c.bodyOpening, c.body));
    if (c.missingBrace)
        EXPECT_EQ(result.message, kMissingBrace);
    else
        EXPECT_FALSE(result.message.has_value());
}

// Colours do not follow the order typed: {\yrg x} takes the colour of y although y comes first. A
// letter without a meaning is ignored, so {\bf bold} is just the colour of b, and {\x y} gets a
// span with an empty style. The first span without a closing brace ends the span conversion: the
// one before it is converted, while it and the later ones stay as typed.
const Case kCodes[] = {
    {"CommentTitleAndBackground",
     "%made by hand\r\n\\title=My page\r\n\\bgcolor=y\r\nHello\r\nWorld", false,
     "<!-- %made by hand -->\r\n", "My page.html", kYellow, "Hello<br> \r\nWorld"},
    {"TitleFallsBackToFileName", "Hello", false, "", "doc.html", kPlain, "Hello"},
    {"EmptyTitleFallsBackToFileName", "\\title=\r\nHello", false, "", "doc.html", kPlain, "Hello"},
    {"RuleWithoutExtraBreak", "a\r\n\\-\r\nb", false, "", "doc.html", kPlain,
     "a<br> \r\n<hr> \r\nb"},
    {"RuleFollowedByBlanks", "\\- \r\n\\-  \r\n\\-x", false, "", "doc.html", kPlain,
     "<hr> \r\n<hr> \r\n<hr>x"},
    {"PlainHeading", "\\h2 Results\r\nnext", false, "", "doc.html", kPlain,
     "<h2> Results<br> </h2>\r\nnext"},
    {"RedHeading", "\\h1rTitle\r\nnext", false, "", "doc.html", kPlain,
     "<h1 style=\"color: rgb(252, 40, 104);\">\r\nTitle<br> </h1>\r\nnext"},
    {"ColourStylesKeepTheirDoubleBlanks", "\\h3gG\r\n\\h4bB\r\n\\h5yY", false, "", "doc.html",
     kPlain,
     "<h3 style=\"color: rgb(51, 255,  51);\">\r\nG<br> </h3>\r\n"
     "<h4 style=\"color: rgb(102,  0, 204);\">\r\nB<br> </h4>\r\n"
     "<h5 style=\"color: rgb(255, 204,  0);\">\r\nY</h5>"},
    {"SpanRedBold", "{\\rB important} text", false, "", "doc.html", kPlain,
     "<span style=\"color: rgb(252, 40, 104); font-weight: bold; \"> important</span> text"},
    {"TwoSpansOnALine", "{\\v one} and {\\I two}.", false, "", "doc.html", kPlain,
     "<span style=\"color: rgb(204, 51, 204); \"> one</span> and "
     "<span style=\"font-style: italic; \"> two</span>."},
    {"LastColourLetterWins", "{\\yrg x}", false, "", "doc.html", kPlain,
     "<span style=\"color: rgb(255, 204,  0); \"> x</span>"},
    {"UnknownFlagsGiveEmptyStyle", "{\\bf bold} {\\x y}", false, "", "doc.html", kPlain,
     "<span style=\"color: rgb(102,  0, 204); \"> bold</span> <span style=\"\"> y</span>"},
    {"MissingBraceStopsTheSpans", "{\\r a} {\\b b\r\n{\\g c", false, "", "doc.html", kPlain,
     "<span style=\"color: rgb(252, 40, 104); \"> a</span> {\\b b<br> \r\n{\\g c", true},
    {"NestedSpans", "{\\r a {\\B b} c}", false, "", "doc.html", kPlain,
     "<span style=\"color: rgb(252, 40, 104); \"> a <span style=\"font-weight: bold; \"> "
     "b</span> c</span>"},
    {"SpanAcrossLines", "{\\g a\r\nb}", false, "", "doc.html", kPlain,
     "<span style=\"color: rgb(51, 255,  51); \"> a<br> \r\nb</span>"},
    {"TableInCalcMode", "a\tb\r\nc\td\r\ne\tf\r\nplain", true, "", "doc.html", kPlain,
     kTableOpen + "a" + kNextCell + "b" + kNextRow + "c" + kNextCell + "d" + kNextRow + "e" +
         kNextCell + "f" + kTableClose + "plain"},
    {"TabsStayOutsideCalcMode", "a\tb\r\nc\td\r\ne\tf\r\nplain", false, "", "doc.html", kPlain,
     "a\tb<br> \r\nc\td<br> \r\ne\tf<br> \r\nplain"},
    {"TwoTablesAndATableOnTheLastLine", "x\r\na\tb\r\ny\r\nc\td", true, "", "doc.html", kPlain,
     "x<br> \r\n" + kTableOpen + "a" + kNextCell + "b" + kTableClose + "y<br> \r\n" + kTableOpen +
         "c" + kNextCell + "d" + kTableClose},
    {"TableEndingWithTheText", "a\tb\r\n", true, "", "doc.html", kPlain,
     kTableOpen + "a" + kNextCell + "b" + kTableClose},
    {"CommentLineInTheMiddle", "a\r\n%note\r\n%more\r\nb\r\n%", false, "", "doc.html", kPlain,
     "a<br> \r\nb"},
    {"FirstCommentLineStaysWithoutTitle", "%top\r\nbody", false, "<!-- %top -->\r\n", "doc.html",
     kPlain, "%top<br> \r\nbody"},
    {"BackgroundBeforeTitleHasNoEffect", "\\bgcolor=r\r\n\\title=T\r\nx", false, "", "T.html",
     kPlain, "x"},
};
// The prefix keeps this table's tests apart from those of the second table, which feeds the same
// suite. The row names become test names, so within a table they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Codes, HtmlConverterCases, testing::ValuesIn(kCodes),
                         [](const auto& info) { return std::string(info.param.name); });

// Input that the codes do not expect: nothing is lost, nothing breaks the page.
const Case kOddInput[] = {
    {"TitleLineIsTheOnlyLine", "\\title=Only", false, "", "Only.html", kPlain, ""},
    {"BackgroundOnTheLastLine", "x\r\n\\bgcolor=g", false, "", "doc.html", kGreen, ""},
    {"EmptyBackgroundLineTakesOnlyItself", "\\bgcolor=\r\nkeep", false, "", "doc.html", kPlain,
     "keep"},
    {"BackgroundLetterOnTheLastLine", "\\bgcolor=r", false, "", "doc.html", kRed, ""},
    {"HeadingCodeAtTheEnd", "abc\\h", false, "", "doc.html", kPlain, "abc\\h"},
    {"HeadingCodeWithoutText", "abc\\h2", false, "", "doc.html", kPlain, "abc\\h2"},
    {"HeadingOnTheLastLine", "\\h2 Last", false, "", "doc.html", kPlain, "<h2> Last</h2>"},
    {"EmptyHeadingEndsWithItsLine", "\\h2 \r\nnext", false, "", "doc.html", kPlain,
     "<h2> <br> </h2>\r\nnext"},
    {"UnknownHeadingLetterStaysAsTyped", "\\h2x y\r\n\\hline\r\n\\h7 z", false, "", "doc.html",
     kPlain, "\\h2x y<br> \r\n\\hline<br> \r\n\\h7 z"},
    {"CodesInsideAHeadingStayAsTyped", "\\h1 a \\h2 b", false, "", "doc.html", kPlain,
     "<h1> a \\h2 b</h1>"},
    {"DocumentTextIsEscaped", "a<b> & \"c\"", false, "", "doc.html", kPlain,
     "a&lt;b&gt; &amp; &quot;c&quot;"},
    {"TitleIsEscaped", "\\title=</title><b>\r\n", false, "", "&lt;/title&gt;&lt;b&gt;.html", kPlain,
     ""},
    {"HeadCommentCannotEndEarly", "%a--b--->x\r\n", false, "<!-- %a- -b- - ->x -->\r\n", "doc.html",
     kPlain, "%a--b---&gt;x<br> \r\n"},
    {"FlagsOtherThanLettersAreNoSpan", "{\\LaTeX} is {\\r\r\nx}", false, "", "doc.html", kPlain,
     "{\\LaTeX} is {\\r<br> \r\nx}"},
    {"SpanCodeWithoutBlank", "{\\r", false, "", "doc.html", kPlain, "{\\r"},
    // 0x95 0x5C is one character whose second byte looks like a backslash.
    {"BackslashInsideACharacterIsNoCode", "\x95\x5c-\r\n\x95\x5ch2 x\r\n\x95\x5ctitle=y", false, "",
     "doc.html", kPlain, "\x95\x5c-<br> \r\n\x95\x5ch2 x<br> \r\n\x95\x5ctitle=y"},
    // 0x95 0x7B and 0x95 0x7D are characters whose second bytes look like braces.
    {"BracesInsideACharacterAreNoCode", "\x95{\\r a} {\\b x\x95} y}", false, "", "doc.html", kPlain,
     "\x95{\\r a} <span style=\"color: rgb(102,  0, 204); \"> x\x95}"
     " y</span>"},
    {"StrayLeadByteKeepsTheLineEnd", "a\x95\r\nb\x95", false, "", "doc.html", kPlain,
     "a\x95<br> \r\nb\x95"},
    {"RowEndingInAHeadingKeepsItsClosingTag", "\\h2 a\tb\r\nc", true, "", "doc.html", kPlain,
     kTableOpen + "<h2> a" + kNextCell + "b<br> </h2>" + kTableClose + "c"},
};
// In the comment before the DOCTYPE each "--" is split, so "%a--b--->x" gives "- -b- - ->" and
// cannot close the comment, while in the body only the > is escaped. In the brace row 95 7B is one
// character, so no span opens there; in the second span 95 7D is one as well, and the span ends at
// the last brace. A lone 95 before a line end does not swallow the CR.
INSTANTIATE_TEST_SUITE_P(OddInput, HtmlConverterCases, testing::ValuesIn(kOddInput),
                         [](const auto& info) { return std::string(info.param.name); });

// The same documents as Shift_JIS and as UTF-8 text make the same page in
// their own encoding, whose charset the page names; rows that Shift_JIS
// cannot hold run on UTF-8 only.
struct TextCase {
    const char* name;
    const char* input;
    bool calcMode;
    const char* title;
    const char* body;
};

using TextInEncoding = test::InEncoding<TextCase>;

class HtmlConverterInEncodingTest : public testing::TestWithParam<TextInEncoding> {};

TEST_P(HtmlConverterInEncodingTest, MakesTheSamePageInTheDocumentsEncoding) {
    const auto& [c, encoding] = GetParam();
    auto bytes = [&](const char* utf8) { return test::inEncoding(encoding, utf8); };
    // The file title is passed in UTF-8 whatever the encoding, but expected in the page's own
    // bytes, so the converter has to convert it. The text is handed over already encoded.
    HtmlConversion result = HtmlConverter("報告", c.calcMode, encoding).convert(bytes(c.input));
    // kPlain needs no conversion, as ASCII has the same bytes in both encodings.
    EXPECT_EQ(result.page, pageOf("", bytes(c.title), kPlain, bytes(c.body),
                                  encoding.isUtf8() ? "UTF-8" : "Shift-JIS"));
    EXPECT_FALSE(result.message.has_value());
}

// The table HTML is spelled out because the fields are plain character pointers and cannot keep a
// string joined from kTableOpen and the other pieces.
const std::vector<TextCase> kTextCases = {
    {"KanjiHeading", "\\h2 見出し①\r\n本文髙", false, "報告.html",
     "<h2> 見出し①<br> </h2>\r\n本文髙"},
    // "表" and "ソ" end in 5C in Shift_JIS, "あ" in 82 (a lead byte) in UTF-8.
    {"SpanAroundKanji", "{\\r 表示} ソあ{\\B い}", false, "報告.html",
     "<span style=\"color: rgb(252, 40, 104); \"> 表示</span> ソあ"
     "<span style=\"font-weight: bold; \"> い</span>"},
    {"TitleLine", "\\title=報告書①\r\nx", false, "報告書①.html", "x"},
    {"RuleAndHeadingAfterKana", "あ\r\n\\-\r\nあ\\h1 ソ", false, "報告.html",
     "あ<br> \r\n<hr> \r\nあ<h1> ソ</h1>"},
    {"TableOfKanji", "①\t髙\r\n表\tソ\r\nend", true, "報告.html",
     "<table border=\"1\" cellpadding=\"2\" cellspacing=\"2\">\r\n <tbody>\r\n  <tr>\r\n   <td>"
     "①</td>\r\n     <td>髙</td>\r\n    </tr>\r\n    <tr>\r\n      <td>表</td>\r\n     <td>ソ"
     "</td>\r\n    </tr>\r\n   </tbody>\r\n </table>\r\n <br>end"},
    {"BeyondShiftJis", "{\\B 𠮷野家} 😀 café e\u0301\r\n\\h3 😀", false, "報告.html",
     "<span style=\"font-weight: bold; \"> 𠮷野家</span> 😀 café e\u0301<br> \r\n<h3> 😀</h3>"},
    {"TableBeyondShiftJis", "𠮷\t😀", true, "報告.html",
     "<table border=\"1\" cellpadding=\"2\" cellspacing=\"2\">\r\n <tbody>\r\n  <tr>\r\n   <td>"
     "𠮷</td>\r\n     <td>😀</td>\r\n    </tr>\r\n   </tbody>\r\n </table>\r\n <br>"},
    {"EscapedAfterEmoji", "😀<b>&é", false, "報告.html", "😀&lt;b&gt;&amp;é"},
};

// The input alone decides whether a row runs in Shift_JIS: title and body add only markup and the
// file title to it, and Shift_JIS can hold these.
INSTANTIATE_TEST_SUITE_P(
    Texts, HtmlConverterInEncodingTest,
    testing::ValuesIn(test::inEveryEncodingThatHolds(
        kTextCases, [](const TextCase& c) { return std::vector<std::string_view>{c.input}; })),
    test::caseName<TextCase>);

// "𠮷" and "😀" do not exist in Shift_JIS, yet in a UTF-8 page they must come through unchanged.
// Only the & is escaped.
TEST(HtmlConverter, Utf8PageTitleIsTheFileNameItself) {
    HtmlConversion result = HtmlConverter("𠮷&😀", false, TextEncoding::Utf8()).convert("x");
    EXPECT_NE(result.page.find("<title>𠮷&amp;😀.html</title>"), std::string::npos);
}

// The first text sets a title and a background and leaves a span open. None of this may reach the
// second page, which must have the title from the constructor, the plain body and no message.
TEST(HtmlConverter, EachConversionStartsFromTheFileTitle) {
    HtmlConverter converter("doc", false);
    converter.convert("\\title=First\r\n\\bgcolor=r\r\n{\\r x");
    HtmlConversion second = converter.convert("plain");
    EXPECT_EQ(second.page, pageOf("", "doc.html", kPlain, "plain"));
    EXPECT_FALSE(second.message.has_value());
}

// The text is 50000 times 7 bytes, without a single closing brace. Looking for one from every
// opening to the end of the text would read about 8.75 billion bytes. No time is checked, so such
// a search would show only as a very slow test.
TEST(HtmlConverter, ThousandsOfUnclosedSpansStayAsTyped) {
    std::string text;
    for (int i = 0; i < 50000; ++i)
        text += "{\\rB x ";
    HtmlConversion result = HtmlConverter("doc", false).convert(text);
    EXPECT_EQ(result.message, kMissingBrace);
    // The body begins right after its opening tag. The text has no line end and nothing to escape,
    // so it must appear there exactly as typed.
    std::size_t body = result.page.find(kPlain) + kPlain.size();
    EXPECT_EQ(result.page.substr(body, text.size()), text);
}

// Each of the 10000 groups has a nested span, a heading, a table row and a rule. The page is not
// compared in full: it is enough that no span code, heading code or tab is left, since the fixed
// HTML contains none of them. Calc mode is on because the tabs would otherwise stay.
TEST(HtmlConverter, ManySpansHeadingsAndRowsAreConvertedInOnePass) {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "{\\r a {\\B b} c}\r\n\\h2 t\r\n1\t2\r\n\\-\r\n";
    HtmlConversion result = HtmlConverter("doc", true).convert(text);
    EXPECT_FALSE(result.message.has_value());
    EXPECT_EQ(result.page.find("{\\"), std::string::npos);
    EXPECT_EQ(result.page.find("\\h"), std::string::npos);
    EXPECT_EQ(result.page.find('\t'), std::string::npos);
}

} // namespace
} // namespace tsk
