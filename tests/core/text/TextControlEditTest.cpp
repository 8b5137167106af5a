/*
 * Applies random and hand-picked edits to a TextControl and checks that its rows, lines,
 * notifications and unchanged ends stay right. The random runs compare the edited control after
 * each step with a second one that receives the same text in one go, so an error left behind by an
 * earlier edit shows up as a difference. Both need the same metrics, size, tab stops and wrap
 * setting, or the comparison means nothing. A shadow string fed by the change listener and a copy
 * taken at each mark cover the rest.
 */
#include "support/FixedTextMetrics.h"
#include "text/TextControl.h"

#include <gtest/gtest.h>
#include <random>

using tsk::TextChange;
using tsk::TextControl;

namespace {

// Pieces that stress the layout: blanks, tabs, line ends of every kind, kanji
// whose trail byte is a backslash or a lead-range byte, stray lead bytes.
const char* const kPieces[] = {
    "a",
    "word ",
    " ",
    "\t",
    "\r\n",
    "\n",
    "\r",
    "\x82\xa0",
    "\x95\x5c",
    "\x8a\xbf",
    "\x82",
    "\xb1",
    "\\section{x}",
    "abcdefghijklmnop",
    "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8",
};

// Draws from the caller's generator, so each call moves the sequence on and a seed fixes the whole
// run. Zero pieces give an empty string, which turns the replacement into a plain deletion.
std::string randomText(std::mt19937& random, int pieces) {
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
    std::string text;
    for (int i = 0; i < pieces; ++i)
        text += kPieces[pick(random)];
    return text;
}

// Collects the starts of display rows, which depend on the width when wrap is on; logicalStarts
// collects the lines that wrapping does not add to.
std::vector<int> rowStarts(const TextControl& control) {
    std::vector<int> starts;
    for (int line = 0; line < control.GetLineCount(); ++line)
        starts.push_back(control.LineIndex(line));
    return starts;
}

std::vector<int> logicalStarts(const TextControl& control) {
    std::vector<int> starts;
    for (int line = 0; line < control.GetLogicalLineCount(); ++line)
        starts.push_back(control.LogicalLineIndex(line));
    return starts;
}

// The ends the control reports as untouched since the mark really are.
bool endsAreUnchanged(const TextControl& control, const std::string& marked) {
    tsk::UnchangedEnds ends = control.GetUnchangedEnds();
    const std::string& text = control.Text();
    std::size_t shorter = std::min(text.size(), marked.size());
    // The lengths are tested first because a tail longer than the text would make the unsigned
    // subtraction below wrap round and compare() throw. Head and tail may overlap: right after a
    // mark both can be the full length.
    return ends.head <= shorter && ends.tail <= shorter &&
           text.compare(0, ends.head, marked, 0, ends.head) == 0 &&
           text.compare(text.size() - ends.tail, ends.tail, marked, marked.size() - ends.tail,
                        ends.tail) == 0;
}

void runRandomEdits(bool wordWrap, unsigned seed) {
    std::mt19937 random(seed);
    tsk::test::FixedTextMetrics metrics;
    TextControl control(metrics);
    // A narrow window makes rows wrap often, so most edits there have a chance to move row breaks.
    control.SetClientSize(13, 5);
    control.SetTabStops(16);
    control.SetWordWrap(wordWrap);
    control.SetWindowText(randomText(random, 40));

    // A copy kept only from the notifications must match the text.
    std::string shadow = control.Text();
    // Added after the first text is set and copied, so the shadow sees just the edits. It reads
    // the inserted bytes from the control, which works because the listener runs once the new text
    // is in place.
    control.AddChangeListener([&](const TextChange& change) {
        shadow.replace(static_cast<std::size_t>(change.offset),
                       static_cast<std::size_t>(change.removedLength),
                       control.Text().substr(static_cast<std::size_t>(change.offset),
                                             static_cast<std::size_t>(change.insertedLength)));
    });

    std::string marked;
    for (int step = 0; step < 300; ++step) {
        // The mark is renewed every seventh step, so up to seven edits pile up on one mark and the
        // reported ends have to hold across them.
        if (step % 7 == 0) {
            control.MarkUnchanged();
            marked = control.Text();
        }
        int size = control.GetWindowTextLength();
        std::uniform_int_distribution<int> offset(0, size);
        // The size itself is a possible offset, so appending is covered. The ends come in either
        // order and may fall inside a character or between CR and LF, which SetSel has to sort
        // out.
        control.SetSel(offset(random), offset(random));
        std::uniform_int_distribution<int> pieces(0, 3);
        ASSERT_TRUE(control.ReplaceSel(randomText(random, pieces(random))));

        // Built anew in each step, so it carries no state from earlier edits.
        TextControl fresh(metrics);
        fresh.SetClientSize(13, 5);
        fresh.SetTabStops(16);
        fresh.SetWordWrap(wordWrap);
        fresh.SetWindowText(control.Text());
        ASSERT_EQ(shadow, control.Text()) << "step " << step;
        ASSERT_TRUE(endsAreUnchanged(control, marked)) << "step " << step;
        ASSERT_EQ(rowStarts(control), rowStarts(fresh)) << "step " << step;
        ASSERT_EQ(logicalStarts(control), logicalStarts(fresh)) << "step " << step;
        int caret = control.GetSel().start;
        ASSERT_EQ(control.LineFromChar(caret), fresh.LineFromChar(caret)) << "step " << step;
    }
}

} // namespace

TEST(TextControlEdits, RandomEditsMatchAFreshLayoutWithWrap) {
    // A failed ASSERT ends the run of that seed; the loop still tries the next one.
    for (unsigned seed = 1; seed <= 4; ++seed)
        runRandomEdits(true, seed);
}

TEST(TextControlEdits, RandomEditsMatchAFreshLayoutWithoutWrap) {
    for (unsigned seed = 11; seed <= 12; ++seed)
        runRandomEdits(false, seed);
}

TEST(TextControlEdits, JoiningAndSplittingLinesRewrapsBoth) {
    tsk::test::FixedTextMetrics metrics;
    TextControl control(metrics);
    control.SetClientSize(4, 5);
    control.SetWordWrap(true);
    control.SetWindowText("abc\r\ndefgh\r\nij");
    control.SetSel(3, 5); // remove the first line end
    control.ReplaceSel("");
    EXPECT_EQ(control.Text(), "abcdefgh\r\nij");
    // Four columns per row: "abcd" at 0 and "efgh" at 4, which fills its row exactly without
    // leaving an empty one, then "ij" at 10 after the line end at 8.
    EXPECT_EQ(rowStarts(control), (std::vector<int>{0, 4, 10}));
    control.SetSel(2, 2);
    control.ReplaceSel("\r\n");
    // The split gives "ab" at 0, "cdef" at 4, "gh" at 8 and "ij" at 12, so the tail of the old
    // line is wrapped again from its new start.
    EXPECT_EQ(rowStarts(control), (std::vector<int>{0, 4, 8, 12}));
    // Typing a LF right after a CR joins them into one line end.
    control.SetWindowText("ab\rcd");
    control.SetSel(3, 3);
    control.ReplaceSel("\n");
    EXPECT_EQ(rowStarts(control), (std::vector<int>{0, 4}));
    // The length leaves out the line end, which now takes the two bytes at 2 and 3.
    EXPECT_EQ(control.LineLength(0), 2);
}

TEST(TextControlEdits, UnchangedEndsNarrowWithEachEditAndVanishWithANewText) {
    tsk::test::FixedTextMetrics metrics;
    TextControl control(metrics);
    control.SetWindowText("0123456789");
    // Without a mark nothing counts as unchanged.
    EXPECT_EQ(control.GetUnchangedEnds().head, 0u);
    control.MarkUnchanged();
    EXPECT_EQ(control.GetUnchangedEnds().head, 10u);
    EXPECT_EQ(control.GetUnchangedEnds().tail, 10u);
    control.SetSel(6, 7);
    control.ReplaceSel("xyz"); // 012345xyz789
    // Replacing offset 6 keeps "012345" in front and "789" behind.
    EXPECT_EQ(control.GetUnchangedEnds().head, 6u);
    EXPECT_EQ(control.GetUnchangedEnds().tail, 3u);
    control.SetSel(2, 2);
    control.ReplaceSel("-"); // 01-2345xyz789
    // The insertion at 2 shortens the head, while the tail stays at 3 because the edit lies before
    // it.
    EXPECT_EQ(control.GetUnchangedEnds().head, 2u);
    EXPECT_EQ(control.GetUnchangedEnds().tail, 3u);
    // Setting a new text drops the mark even though the bytes equal the marked ones.
    control.SetWindowText("0123456789");
    EXPECT_EQ(control.GetUnchangedEnds().head, 0u);
    EXPECT_EQ(control.GetUnchangedEnds().tail, 0u);
}
