/*
 * Checks how the TeX commands used in a piece of text are counted into an old command list, and
 * how the rebuilt list is grouped and sorted. Most tests are tables: each case gives an old list
 * and a piece, CountCommands returns a whole section, and entryLines strips it to its entries for
 * comparison. One table runs on Shift_JIS pieces, the other on the same pieces in each encoding
 * that can hold them, while the list stays Shift_JIS. Separate tests cover the full layout,
 * feeding a result back in as the old list, and the number reading and ordering helpers.
 */
#include "assist/CountCommands.h"

#include "sjis/Cp932Codec.h"
#include "support/BothEncodings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tsk {
namespace {

std::string sjis(const char* utf8) {
    return Cp932Codec::instance().fromUtf8(utf8).bytes;
}

// The entry lines of a rebuilt section, without headers and empty lines.
std::vector<std::string> entryLines(const std::string& section) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The bound includes size() so that text after the last break is read too. If the section ends
    // in CR LF, the last round yields an empty line, which is dropped; after a last line without a
    // break, start becomes size() + 2 and the loop ends.
    while (start <= section.size()) {
        std::size_t end = section.find("\r\n", start);
        if (end == std::string::npos)
            end = section.size();
        std::string line = section.substr(start, end - start);
        // Dropping headers and blank lines keeps the cases short, but it means they cannot notice
        // a wrong layout; WritesAllFiftyTwoGroupsInOrder compares the raw section for that.
        if (!line.empty() && line[0] != '%')
            lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// No encoding is passed, so the piece is read as Shift_JIS, and cases with Japanese text must
// convert it with sjis first.
std::vector<std::string> count(std::string old, std::string piece) {
    return entryLines(CountCommands(old, piece));
}

using Lines = std::vector<std::string>;

struct CountCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::string old;
    std::string piece;
    Lines expected;
};

class CountCommandsCases : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountCommandsCases, GivesTheEntries) {
    const CountCase& c = GetParam();
    EXPECT_EQ(count(c.old, c.piece), c.expected);
}

// Some sums: five uses of \alpha on top of 473 give 478, and two \begin{itemize} on top of 4 give
// 6, with the description "%list" kept. An old line without a number counts as one use, so
// "section{" and one more use give 2. Groups run a, A, b, B and so on; inside a group the higher
// frequency goes first and the name decides between equals. That is why "section{" with 2 comes
// before "section*{" with 1, although '*' sorts before '{'.
INSTANTIATE_TEST_SUITE_P(
    Pieces, CountCommandsCases,
    ::testing::Values(
        CountCase{"OldFrequencyAdded", "\r\nalpha\t473",
                  "\\alpha \\alpha $\\alpha$ \\alpha\r\n\\alpha", Lines{"alpha\t478"}},
        CountCase{"BraceBelongsToTheName", "", "\\section{A}\\section{B}\\section*{C}",
                  Lines{"section{\t2", "section*{\t1"}},
        CountCase{"DigitEndsTheName", "", "$\\frac{1}{2} + \\frac12$",
                  Lines{"frac\t1", "frac{\t1"}},
        CountCase{"BlankEndsTheName", "", "\\quad x\\quad", Lines{"quad\t2"}},
        CountCase{"EscapedPairsNeverCount", "", "a\\\\b \\{x\\} \\[ y \\] \\| \\\" \\ z \\emph{q}",
                  Lines{"emph{\t1"}},
        CountCase{"LoneBackslashesKeepCounting", "",
                  "\\, \\$ \\( \\) \\; \\textbf{a}\\, \\textbf{b}", Lines{"textbf{\t2"}},
        CountCase{"PreambleAndCommentsSkipped", "",
                  "\\documentclass{jarticle}\r\n\\usepackage{amsmath}\r\n\\begin{document}\r\n"
                  "% \\ignored\r\n\\label{a}%\\ignored\r\nx\\%\\ignored\r\ny\r\n\\end{document}\r\n"
                  "\\after",
                  Lines{"label{\t1"}},
        CountCase{"ItBeforeItemTakesItsUses", "", "{\\it x}\r\n\\item a\r\n\\item b",
                  Lines{"it\t3"}},
        CountCase{"OneCharacterNamesDropped", "", "\\a \\_ \\^ \\relax", Lines{"relax\t1"}},
        CountCase{"DescriptionKept", sjis("\r\naleph%アレフ\t333"), "\\aleph\\aleph",
                  Lines{sjis("aleph%アレフ\t335")}},
        CountCase{"UncountedOldEntriesResorted", "\r\nbeta\t2\r\nalpha\t3\r\nAlpha\t9\r\ngamma\t7",
                  "\\beta", Lines{"alpha\t3", "Alpha\t9", "beta\t3", "gamma\t7"}},
        CountCase{"EqualFrequenciesByName", "", "\\zeta\\eta\\beta\\alpha",
                  Lines{"alpha\t1", "beta\t1", "eta\t1", "zeta\t1"}},
        CountCase{"UnwantedStartsDropped", "", sjis("\\@ifnextchar \\makeatletter \\日本 \\1st"),
                  Lines{"makeatletter\t1"}},
        CountCase{"LineFeedsOnlyAndTrailingComment", "",
                  "\\emph{a}\n%\\hidden\n\\emph{b} %\\hidden", Lines{"emph{\t2"}},
        CountCase{"SecondByteIsNoBackslash", "", sjis("表\\section{表示}ソ\\label{x}"),
                  Lines{"label{\t1", "section{\t1"}},
        CountCase{"NamesEndAtTheFirstCharacterThatIsNoLetter", "",
                  sjis("\\LaTeXを使う。\\section{見出し}\\ref{図1}の\\\\\r\n"
                       "\\LaTeX！ \\rangle| \\TeX.\r\nx\\alpha\tb 50\\%です\\hidden"),
                  Lines{"alpha\t1", "LaTeX\t2", "rangle\t1", "ref{\t1", "section{\t1", "TeX\t1"}},
        CountCase{"EnvironmentsCountedUnderTheirOwnEntries", "\r\nbegin{itemize}%list\t4",
                  "\\begin{itemize}\\item a\\end{itemize}\\begin{itemize}\\begin{my-env}"
                  "\\begin{align*}\\begin {x}",
                  Lines{"begin{itemize}%list\t6", "begin\t1", "begin{\t1", "begin{align*}\t1",
                        "end{\t1", "item\t1"}},
        CountCase{"HandWrittenLineWithoutCount", "\r\nsection{\r\nsubsection{\t",
                  "\\section{a}\\subsection{b}", Lines{"section{\t2", "subsection{\t2"}},
        CountCase{"HandWrittenLineCountsOnce", "\r\nbegin{itemize}%list", "x",
                  Lines{"begin{itemize}%list\t1"}},
        CountCase{"DuplicateOldLinesPlacedOnce", "\r\nchapter{\t5\r\nchapter{\t5\r\nchapter{\t50",
                  "x", Lines{"chapter{\t50", "chapter{\t5"}},
        CountCase{"FrequencyHeldAt32Bits", "\r\nalpha\t2147483647", "\\alpha",
                  Lines{"alpha\t2147483647"}}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

// The same pieces as Shift_JIS and as UTF-8 documents give the same counts:
// names are ASCII, and no byte of a character is taken for a backslash,
// brace or percent sign. The old list is the command file's Shift_JIS.
struct PieceCase {
    const char* name;
    const char* old; // UTF-8, written to the list as Shift_JIS
    const char* piece;
    // Written in UTF-8 like old, and converted to Shift_JIS before the comparison.
    std::vector<const char*> expected;
};

using PieceInEncoding = test::InEncoding<PieceCase>;

class CountPieceInEncodingTest : public ::testing::TestWithParam<PieceInEncoding> {};

TEST_P(CountPieceInEncodingTest, GivesTheSameEntries) {
    const auto& [c, encoding] = GetParam();
    std::string old = sjis(c.old);
    std::string piece = test::inEncoding(encoding, c.piece);
    Lines expected;
    // The result is compared as Shift_JIS even for a UTF-8 piece, because descriptions such as the
    // one after "aleph%" come from the old list and keep its bytes.
    for (const char* line : c.expected)
        expected.push_back(sjis(line));
    EXPECT_EQ(entryLines(CountCommands(old, piece, encoding)), expected);
}

// "ソ" ends in 5C in Shift_JIS, the code of a backslash. In the first case a scan by single bytes
// would see two backslashes before "ref" and take them for an escaped pair, losing the command.
const std::vector<PieceCase> kPieceCases = {
    // "あ" ends in 82 in UTF-8, a Shift_JIS lead byte.
    {"KanaBeforeBackslashes",
     "",
     "あ\\section{見出し}い\\label{x}ソ\\ref{表}",
     {"label{\t1", "ref{\t1", "section{\t1"}},
    {"DescriptionOfTheListKept",
     "\r\naleph%アレフ\t333",
     "アレフ\\aleph①\\aleph髙",
     {"aleph%アレフ\t335"}},
    {"JapaneseEndsTheName",
     "",
     "\\LaTeXを使う。\\TeX！\\alpha①",
     {"alpha\t1", "LaTeX\t1", "TeX\t1"}},
    {"CommentAfterJapanese", "", "\\emph{あ}% \\hidden あ\r\n\\emph{い}", {"emph{\t2"}},
    {"BeyondShiftJis",
     "",
     "𠮷\\emph{😀}é\\textbf{𠮷}😀\\ref{x}e\u0301\\alpha",
     {"alpha\t1", "emph{\t1", "ref{\t1", "textbf{\t1"}},
    {"EmojiInAComment", "", "\\beta % 😀 \\hidden\r\n\\beta", {"beta\t2"}},
    {"BodyBetweenBeginAndEndDocument",
     "",
     "\\title{𠮷}\r\n\\begin{document}\r\n😀\\item\r\n\\end{document}\r\n\\after",
     {"item\t1"}},
};

// Only the piece is handed over for choosing the encodings, since old goes into Shift_JIS in every
// case. Pieces with characters such as "𠮷" have no Shift_JIS form.
INSTANTIATE_TEST_SUITE_P(
    Pieces, CountPieceInEncodingTest,
    ::testing::ValuesIn(test::inEveryEncodingThatHolds(
        kPieceCases, [](const PieceCase& c) { return std::vector<std::string_view>{c.piece}; })),
    test::caseName<PieceCase>);

TEST(CountCommandsTest, WritesAllFiftyTwoGroupsInOrder) {
    std::string old;
    std::string piece = "\\Alpha \\zeta";
    std::string section = CountCommands(old, piece);
    // The section opens with the line break that would follow "%a", without the header itself. The
    // old lists in the cases above begin with the same bare break.
    std::string expected = "\r\n\r\n\r\n%A\r\nAlpha\t1\r\n\r\n\r\n";
    // Starts at 'b' because the string above already holds both groups of the letter a. Every
    // group is closed by two empty lines, whether it has entries or not.
    for (char letter = 'b'; letter <= 'z'; ++letter) {
        expected += std::string("%") + letter + "\r\n";
        if (letter == 'z')
            expected += "zeta\t1\r\n";
        expected += "\r\n\r\n%" + std::string(1, char(letter - 'a' + 'A')) + "\r\n\r\n\r\n";
    }
    EXPECT_EQ(section, expected);
}

TEST(CountCommandsTest, ResultServesAsTheOldListOfTheNextPiece) {
    std::string old;
    std::string first = "\\begin{document}\\alpha \\beta";
    std::string section = CountCommands(old, first);
    // This piece has an end but no beginning of the document, so it counts from its first byte up
    // to \end{document}. The two \alpha raise 1 to 3, and the \beta behind the end leaves its 1
    // alone.
    std::string second = "\\alpha\\alpha \\end{document} \\beta";
    EXPECT_EQ(count(section, second), (Lines{"alpha\t3", "beta\t1"}));
}

TEST(CountCommandsTest, ReadsFrequenciesAsAtoiDoes) {
    EXPECT_EQ(ReadFrequency("  42x"), 42);
    EXPECT_EQ(ReadFrequency("-7"), -7);
    EXPECT_EQ(ReadFrequency("+3"), 3);
    EXPECT_EQ(ReadFrequency("x1"), 0);
    EXPECT_EQ(ReadFrequency(""), 0);
    // Numbers beyond 32 bits are held at the limits, a case that the standard leaves undefined for
    // atoi.
    EXPECT_EQ(ReadFrequency("99999999999"), 2147483647);
    // The smallest int is written as a difference because 2147483648 alone does not fit an int.
    EXPECT_EQ(ReadFrequency("-99999999999"), -2147483647 - 1);
}

TEST(CountCommandsTest, OrdersOneByteCharactersBeforeTwoByteOnes) {
    EXPECT_TRUE(SjisLess("ab", "ac"));
    EXPECT_TRUE(SjisLess("Zz", "az"));
    EXPECT_TRUE(SjisLess("a", "ab"));
    // Plain byte order would put FE after the lead byte 82 of "あ"; the one-byte character must
    // still come first.
    EXPECT_TRUE(SjisLess("a\xFE", sjis("aあ")));
    EXPECT_TRUE(SjisLess(sjis("aア"), sjis("aイ")));
    // Equal names are not less than each other, as a sort's comparison requires.
    EXPECT_FALSE(SjisLess("ab", "ab"));
}

} // namespace
} // namespace tsk
