/*
 * Tests what is drawn over and beside the text of an editor window. TexColouring gives a colour
 * for each byte, BuildDisplayList turns these into runs and marks for the visible rows, and
 * GutterNumbers supplies the numbers at the left. The window tests share one control whose cells
 * make positions easy to work out by hand. Wrap, scroll and size are read from the control when a
 * list is built, so they have to be set before that.
 */
#include "text/display/DisplayList.h"

#include "support/FixedTextMetrics.h"
#include "text/display/GutterNumbers.h"
#include "text/display/TexColouring.h"

#include <gtest/gtest.h>
#include <optional>

using tsk::ColorRef;
using tsk::ColorSet;
using tsk::DisplayOptions;
using tsk::GutterNumber;
using tsk::Mark;
using tsk::MarkKind;
using tsk::TextControl;

namespace {

// Each character pattern gets a colour of its own so that a result reads as
// one marker per byte: the pattern's own character, 'a' for "\\[", 'b' for
// "\\]", 'u'/'v' for the user strings, '.' for the text colour.
constexpr std::string_view kMarkers = "${}%\\[]()ab";

// Pattern i gets colour i + 1, which markerOf turns back into kMarkers[i]. The markers must
// therefore stand in the order of ColorSet's characters, not in painting order, where "%" comes
// last.
ColorSet distinctColours() {
    ColorSet colours = ColorSet{};
    for (std::size_t i = 0; i < colours.characters.size(); ++i)
        colours.characters[i] = ColorRef(i + 1);
    colours.userColors.fill(ColorRef(100));
    return colours;
}

// A colour that no test handed out becomes '?', so a wrong colour shows up in the compared string
// instead of passing as plain text.
char markerOf(ColorRef colour) {
    if (colour == tsk::TexColouring::kUncoloured)
        return '.';
    if (colour >= 1 && colour <= kMarkers.size())
        return kMarkers[colour - 1];
    return colour == 100 ? 'u' : colour == 200 ? 'v' : '?';
}

// Gives one marker per byte, not per character, so a two-byte Japanese character takes two places
// in the expected string.
std::string colourMarkers(std::string_view text, bool texAware, const ColorSet& colours) {
    tsk::TexColouring colouring(text, 0, int(text.size()), texAware);
    colouring.paintAll(colours);
    std::string markers;
    for (ColorRef colour : colouring.colours())
        markers += markerOf(colour);
    return markers;
}

struct ColouringCase {
    const char* name;
    std::string text;
    bool texAware;
    std::string expected;
};

TEST(TexColouringTest, PaintsPatternsInPaintingOrder) {
    // An escaped percent is painted for its own byte but starts no comment: in the trail byte case
    // the "x" after it stays '.'. A comment stops before CR LF, so "a%b\r\nc" gives ".%%...". In
    // the Japanese command the trail byte 0x7b equals an ASCII "{" but must not end the command;
    // the real brace after it does.
    const std::vector<ColouringCase> cases{
        {"escaped percent, formula, comment", R"(\%$a$%c$b$)", true, R"(\%$.$%%%%%)"},
        {"section command in TeX", R"(\section{a})", true, R"(\\\\\\\\{.})"},
        {"section command in plain text", R"(\section{a})", false, R"(\.......{.})"},
        {"display math opener and closer", R"(\[x\])", true, "aa.bb"},
        {"two backslashes", R"(\\ x)", true, R"(\\..)"},
        {"command running to the end", "ab\\foo", true, R"(..\\\\)"},
        {"command over Japanese up to a brace", "\\\x93\xfa\x96\x7b{", true, R"(\\\\\{)"},
        {"comment ends at the line end", "a%b\r\nc", true, ".%%..."},
        {"comment covers earlier colours", "$a%b{", true, "$.%%%"},
        {"trail byte 0x5C escapes a percent", "\x95\x5c%x", true, "..%."},
        {"a trail byte is no backslash", "\x95\x5cx", true, "..."},
        {"backslash before a parenthesis stays", R"(\(x\))", true, ".(..)"},
        {"plain percent is one character", "a%bc", false, ".%.."},
        {"comment at the very start", "%a\r\n$", true, "%%..$"},
    };
    const ColorSet colours = distinctColours();
    for (const ColouringCase& c : cases)
        EXPECT_EQ(colourMarkers(c.text, c.texAware, colours), c.expected) << c.name;
}

TEST(TexColouringTest, UserStringsSkipEmptyAndTextColoured) {
    ColorSet colours = distinctColours();
    colours.userStrings[0] = "ab";
    colours.userColors[0] = colours.text;
    colours.userStrings[2] = "cd";
    colours.userStrings[3] = "x{";
    colours.userColors[3] = 200;
    // "ab" has the text colour and is skipped, "cd" gets 'u'. "x{" is painted after the brace
    // pattern, so its colour covers the "{" as well. The comment comes last and hides the second
    // "cd".
    EXPECT_EQ(colourMarkers("ab cd x{ %cd", true, colours), "...uu.vv.%%%");
}

TEST(TexColouringTest, LooksBackOnlyToTheVisibleStart) {
    // The comment began above the visible part: what follows is coloured.
    const std::string text = "%a\r\n$b";
    // Byte 4 is the "$" behind the CR LF. The result covers just the range asked for, so index 0
    // belongs to byte 4 of the text.
    tsk::TexColouring colouring(text, 4, int(text.size()), true);
    colouring.paintAll(distinctColours());
    ASSERT_EQ(colouring.colours().size(), 2u);
    EXPECT_EQ(markerOf(colouring.colours()[0]), '$');
}

TEST(DisplayListTest, TexAwareByExtensions) {
    EXPECT_TRUE(tsk::IsTexAware(".tex", ""));
    EXPECT_TRUE(tsk::IsTexAware(".txt", ".TEX"));
    EXPECT_TRUE(tsk::IsTexAware(".VUD", ".txt"));
    EXPECT_FALSE(tsk::IsTexAware(".txt", ".txt"));
    // Lower case and upper case endings are accepted above, but a mixed spelling is not, even when
    // both arguments have it.
    EXPECT_FALSE(tsk::IsTexAware(".Tex", ".Tex"));
}

// A window of 40 × 20 cells with a gutter of 4.
class DisplayWindowTest : public testing::Test {
protected:
    DisplayWindowTest() : control(metrics) {
        control.SetClientSize(40, 20);
        control.SetMargins(4, 0);
        // The options hold a pointer to the member, so a test can set it to null to switch the
        // colouring off.
        options.colours = &colours;
    }

    std::vector<Mark> marks(std::string_view text) {
        control.SetWindowText(text);
        return allMarks(tsk::BuildDisplayList(control, options));
    }

    // Flattens the list row by row and puts the end mark last, so expected lists have to name
    // their marks in that order.
    static std::vector<Mark> allMarks(const tsk::DisplayList& list) {
        std::vector<Mark> marks;
        for (const tsk::DisplayListRow& row : list.rows)
            marks.insert(marks.end(), row.marks.begin(), row.marks.end());
        if (list.endOfText)
            marks.push_back(*list.endOfText);
        return marks;
    }

    // Empty when the list has no end mark, which lets a case expect its absence with nullopt.
    std::optional<Mark> endMark(std::string_view text) {
        control.SetWindowText(text);
        return tsk::BuildDisplayList(control, options).endOfText;
    }

    // Declared before control, which is constructed with it.
    tsk::test::FixedTextMetrics metrics;
    TextControl control;
    ColorSet colours = ColorSet{};
    DisplayOptions options;
};

TEST_F(DisplayWindowTest, EndOfTextMark) {
    struct Case {
        const char* name;
        bool wordWrap;
        std::string text;
        std::optional<Mark> expected;
    };
    // The mark stands two cells behind the end of the text: gutter 4 + "ab" 2 + 2 = 8. After a tab
    // the text ends at the stop 8 columns in, so 4 + 8 + 2 = 14. With 35 characters the sum is 41,
    // beyond the 40 cells: a wrapped window moves the mark to the next row, an unwrapped one drops
    // it.
    const std::vector<Case> cases{
        {"empty text", true, "", std::nullopt},
        {"after the last character", true, "ab", Mark{MarkKind::EndOfText, 8, 0}},
        {"CR LF at the end: next row's left edge", true, "ab\r\n", Mark{MarkKind::EndOfText, 6, 1}},
        {"after a tab: behind the next stop", true, "a\t", Mark{MarkKind::EndOfText, 14, 0}},
        {"no room on the row: next row", true, std::string(35, 'x'),
         Mark{MarkKind::EndOfText, 6, 1}},
        {"unwrapped, after the last character", false, "ab", Mark{MarkKind::EndOfText, 8, 0}},
        {"unwrapped, CR LF at the end", false, "ab\r\n", Mark{MarkKind::EndOfText, 6, 1}},
        {"unwrapped, no room", false, std::string(35, 'x'), std::nullopt},
    };
    for (const Case& c : cases) {
        control.SetWordWrap(c.wordWrap);
        EXPECT_EQ(endMark(c.text), c.expected) << c.name;
    }
}

TEST_F(DisplayWindowTest, EndOfTextMarkNeedsRoomOnTheLastVisibleRow) {
    control.SetWordWrap(true);
    std::string text;
    // Nineteen lines fill rows 0 to 18, so what follows stands on row 19, the last visible one.
    // With a line end after "ab" the mark would belong on row 20 and is left out.
    for (int line = 0; line < 19; ++line)
        text += "x\r\n";
    EXPECT_EQ(endMark(text + "ab"), (Mark{MarkKind::EndOfText, 8, 19}));
    EXPECT_EQ(endMark(text + "ab\r\n"), std::nullopt);
    EXPECT_EQ(endMark(text + "x\r\nab"), std::nullopt); // below the visible rows
}

TEST_F(DisplayWindowTest, EndOfTextMarkNotWithHorizontalScroll) {
    control.SetWordWrap(false);
    control.SetWindowText("ab\r\n");
    control.SetHorizontalScroll(1);
    // The same text without scrolling has its mark at (6, 1), so the scroll alone makes it
    // disappear.
    EXPECT_FALSE(tsk::BuildDisplayList(control, options).endOfText);
}

TEST_F(DisplayWindowTest, MarksAtLineEndsTabsAndSpaces) {
    struct Case {
        const char* name;
        bool english;
        bool calcMode;
        std::string text;
        std::vector<Mark> expected;
    };
    // The language changes where a mark is drawn, not which character gets one: the line end after
    // "ab" is at (6, 3) in Japanese and (9, 6) in English. The end mark stays at the same place in
    // both.
    const std::vector<Case> cases{
        {"line end, Japanese",
         false,
         false,
         "ab\r\nc",
         {{MarkKind::LineEnd, 6, 3}, {MarkKind::EndOfText, 7, 1}}},
        {"line end, English",
         true,
         false,
         "ab\r\nc",
         {{MarkKind::LineEnd, 9, 6}, {MarkKind::EndOfText, 7, 1}}},
        {"tab, Japanese",
         false,
         false,
         "a\tb",
         {{MarkKind::Tab, 7, 2}, {MarkKind::EndOfText, 15, 0}}},
        {"tab, English",
         true,
         false,
         "a\tb",
         {{MarkKind::Tab, 8, -1}, {MarkKind::EndOfText, 15, 0}}},
        {"tab bar before the next cell",
         false,
         true,
         "a\tb",
         {{MarkKind::CalcTab, 0, 1}, {MarkKind::EndOfText, 15, 0}}},
        {"full-width space",
         false,
         false,
         "\x81\x40",
         {{MarkKind::FullWidthSpace, 6, 2}, {MarkKind::EndOfText, 8, 0}}},
    };
    for (const Case& c : cases) {
        options.english = c.english;
        options.calcMode = c.calcMode;
        EXPECT_EQ(marks(c.text), c.expected) << c.name;
    }
}

TEST_F(DisplayWindowTest, MarksLeftOfTheGutterOrAtTheRightEdgeAreLeftOut) {
    control.SetWordWrap(false);
    control.SetWindowText("ab\r\n" + std::string(38, 'x') + "\r\nc");
    // That makes 3, inside the gutter of 4. The second line end stands at 4 + 38 - 3 = 39, the
    // last cell, and the scroll also suppresses the end mark, so nothing is left.
    control.SetHorizontalScroll(3); // the first CR stands at 4 + 2 - 3
    EXPECT_TRUE(allMarks(tsk::BuildDisplayList(control, options)).empty());
}

TEST_F(DisplayWindowTest, NothingOverTheTextWithoutColours) {
    options.colours = nullptr;
    EXPECT_TRUE(marks("a\tb\r\n$").empty());
    // The rows themselves are still listed without colours. Row 1 holds a "$" that would otherwise
    // have a run.
    ASSERT_FALSE(tsk::BuildDisplayList(control, options).rows.empty());
    EXPECT_TRUE(tsk::BuildDisplayList(control, options).rows[1].runs.empty());
}

TEST_F(DisplayWindowTest, RunsPerRow) {
    control.SetWindowText("$x$\r\n\\a{b}");
    tsk::DisplayList list = tsk::BuildDisplayList(control, options);
    ASSERT_EQ(list.rows.size(), 2u);
    const ColorRef red = tsk::Rgb(255, 0, 0);
    const ColorRef blue = tsk::Rgb(0, 0, 255);
    EXPECT_EQ(list.rows[0].runs, (std::vector<tsk::ColourRun>{{0, 1, red}, {2, 3, red}}));
    // Runs count bytes from the start of the whole text and exclude their end. The first line with
    // its CR LF takes 5 bytes, so "\\a" is 5 to 7 and the braces are at 7 and 9; the "b" at 8 has
    // no run.
    EXPECT_EQ(list.rows[1].runs,
              (std::vector<tsk::ColourRun>{{5, 7, blue}, {7, 8, red}, {9, 10, red}}));
}

// Compares field by field, so that a failure names the value that differs, and goes on after the
// first difference.
void expectSameRows(const tsk::DisplayListRow& a, const tsk::DisplayListRow& b) {
    EXPECT_EQ(a.row.line, b.row.line);
    EXPECT_EQ(a.row.start, b.row.start);
    EXPECT_EQ(a.row.next, b.row.next);
    EXPECT_EQ(a.row.y, b.row.y);
    EXPECT_EQ(a.row.text, b.row.text);
    EXPECT_EQ(a.row.byteOffsets, b.row.byteOffsets);
    EXPECT_EQ(a.row.x, b.row.x);
    EXPECT_EQ(a.row.selectionLeft, b.row.selectionLeft);
    EXPECT_EQ(a.runs, b.runs);
    EXPECT_EQ(a.marks, b.marks);
}

// A repaint lists only its own rows; their colours and marks must be those of
// the whole list, also where a comment begins on a row above, or above the
// first visible row.
TEST_F(DisplayWindowTest, RowsAskedForComeOutAsInTheWholeList) {
    control.SetWordWrap(true);
    // The comment line has 53 characters and the window 36 columns beside the gutter, so the
    // comment goes on in the next row. A list that starts there has to look back to colour it
    // rightly.
    std::string text;
    for (int i = 0; i < 6; ++i)
        text +=
            "ab % a comment that runs on for more than forty cells\r\n$x$\tb\r\n\\a{b}\x81\x40\r\n";
    control.SetWindowText(text + "end");
    // Gives some rows a selection, so that selectionLeft is compared with something in it.
    control.SetSel(3, 70);
    const int last = control.GetLineCount();
    for (int scroll : {0, 1, last - 4}) {
        // LineScroll moves by a difference, so the present first line is taken off to reach the
        // wanted position.
        control.LineScroll(0, scroll - control.GetFirstVisibleLine());
        const tsk::DisplayList whole = tsk::BuildDisplayList(control, options);
        const int first = control.GetFirstVisibleLine();
        // Besides ordinary spans these cover one that starts above the window, an empty one, and
        // one that runs past the last line. The end of a span is not included, and the expected
        // rows are clipped to what the window shows.
        const std::vector<tsk::RowSpan> spans{{first, first + 1},
                                              {first + 1, first + 4},
                                              {first - 5, first + 2},
                                              {first + 3, first + 3},
                                              {first + 2, last + 9}};
        for (const tsk::RowSpan& span : spans) {
            SCOPED_TRACE("scroll " + std::to_string(scroll) + ", rows " +
                         std::to_string(span.first) + " to " + std::to_string(span.end));
            const tsk::DisplayList part = tsk::BuildDisplayList(control, options, span);
            std::vector<const tsk::DisplayListRow*> expected;
            for (const tsk::DisplayListRow& row : whole.rows)
                if (row.row.line >= span.first && row.row.line < span.end)
                    expected.push_back(&row);
            ASSERT_EQ(part.rows.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i)
                expectSameRows(part.rows[i], *expected[i]);
            // The end mark does not depend on the span: it must be there even when its row was not
            // asked for.
            EXPECT_EQ(part.endOfText, whole.endOfText);
        }
    }
}

TEST_F(DisplayWindowTest, ALongVisibleRowListsEveryRow) {
    control.SetWordWrap(false);
    control.SetWindowText("a\r\n" + std::string(tsk::RowCheckpoints::kLongRow, 'x') + "\r\nb");
    // Asks for row 0 alone, but the row below it reaches kLongRow, so the three rows come back
    // together.
    const tsk::DisplayList part = tsk::BuildDisplayList(control, options, {0, 1});
    EXPECT_EQ(part.rows.size(), 3u);
}

// Rows without a number stay 0. Each number's row must lie below rows, since it is used as an
// index unchecked.
std::vector<int> numbersOnRows(const std::vector<GutterNumber>& numbers, int rows) {
    std::vector<int> shown(std::size_t(rows), 0);
    for (const GutterNumber& number : numbers)
        shown[std::size_t(number.row)] = number.number;
    return shown;
}

TEST_F(DisplayWindowTest, PhysicalNumbersFillTheWindow) {
    control.SetWindowText("a\r\nb\r\nc");
    std::vector<int> expected;
    // The text has three lines, but physical numbers count rows of the window and go on to the
    // bottom, here to 20. The template is sized by that: "  20:" against "  3:" for the logical
    // numbers.
    for (int n = 1; n <= 20; ++n)
        expected.push_back(n);
    EXPECT_EQ(numbersOnRows(tsk::GutterNumbers(control, tsk::kPhysicalNumbers, false), 20),
              expected);
    EXPECT_EQ(tsk::GutterTemplate(control, tsk::kPhysicalNumbers), "  20:");
    EXPECT_EQ(tsk::GutterTemplate(control, tsk::kLogicalNumbers), "  3:");
    std::vector<GutterNumber> ruler = tsk::GutterNumbers(control, tsk::kPhysicalNumbers, true);
    // With the last argument true the top row gets no number, so 19 of the 20 rows are left and 1
    // stands on row 1.
    ASSERT_EQ(ruler.size(), 19u);
    EXPECT_EQ(ruler.front(), (GutterNumber{1, 1}));
}

TEST_F(DisplayWindowTest, LogicalNumbersOncePerWrappedLine) {
    control.SetClientSize(12, 5); // 8 columns beside the gutter
    control.SetWordWrap(true);
    // Twelve characters in 8 columns take two rows, 8 and 4. The second has no number, which gives
    // 1, 0, 2, 3 and an empty last row.
    control.SetWindowText(std::string(12, 'x') + "\r\ny\r\nz");
    EXPECT_EQ(numbersOnRows(tsk::GutterNumbers(control, tsk::kLogicalNumbers, false), 5),
              (std::vector<int>{1, 0, 2, 3, 0}));
    control.LineScroll(0, 1); // the top row continues line 1
    EXPECT_EQ(numbersOnRows(tsk::GutterNumbers(control, tsk::kLogicalNumbers, false), 5),
              (std::vector<int>{0, 2, 3, 0, 0}));
    control.SetWordWrap(false);
    // Without word wrap the numbers run on below the text to the end of the window, although there
    // are three lines.
    EXPECT_EQ(numbersOnRows(tsk::GutterNumbers(control, tsk::kLogicalNumbers, false), 5),
              (std::vector<int>{1, 2, 3, 4, 5}));
}

} // namespace
