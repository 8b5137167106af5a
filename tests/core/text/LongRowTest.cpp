// A line far longer than the window, word wrap off: positions, hits and the
// display list must be what measuring the whole row gives, however the row
// was edited and wherever it is scrolled, though only the part around the
// window is measured.

#include "support/FixedTextMetrics.h"
#include "text/TextControl.h"
#include "text/display/DisplayList.h"
#include "text/display/TexColouring.h"

#include <gtest/gtest.h>
#include <map>

using namespace tsk;

namespace {

// Used both as the client width and as an x distance in the checks, so the window is 80 units wide
// in the same measure the metrics use.
constexpr int kColumns = 80;

// Shift-JIS text with commands, braces, tabs, full-width spaces and kanji,
// one comment near the end, and no line end: `length` bytes or a few more.
std::string longLine(std::size_t length) {
    static const char* const kPieces[] = {"\\section{", "}",    "\x95\x5c", "\x81\x40",
                                          "\t",         "$x$ ", "abc ",     "\\ref{a}"};
    std::string text;
    // The index is unsigned, so wrapping past its largest value is well defined, and a given
    // length yields the same text on each run.
    for (std::size_t i = 0; text.size() < length; i = i * 7 + 3)
        text += kPieces[i % std::size(kPieces)];
    return text;
}

// The control is the object under test. CharMeasure is the reference ruler, built on the same
// metrics, so the two can be compared unit for unit.
struct LongRow : ::testing::Test {
    LongRow() : control(metrics), measure(metrics) {
        control.SetClientSize(kColumns, 20);
        control.SetWordWrap(false);
    }

    // The x of every character start of the line holding `start`, measured
    // from the line's start.
    std::map<int, int> measuredWhole(int start) const {
        // Walks character by character up to the first CR or the end of the text, adding up
        // advances. The end offset gets an entry too, so the map is never empty, even for an empty
        // line, and rbegin() gives the row's full width.
        const std::string& text = control.Text();
        std::map<int, int> xs;
        int x = 0;
        int at = start;
        for (; at < int(text.size()) && text[std::size_t(at)] != '\r';) {
            xs[at] = x;
            int next = int(sjis::nextCharOffset(text, std::size_t(at)));
            // The current x is passed in because the width of a tab depends on where it starts.
            x += measure.advance(text, at, next, x);
            at = next;
        }
        xs[at] = x;
        return xs;
    }

    // Compares the control with the reference at the first character, at each 37th one after it
    // and at the end of the row. A sample keeps long rows quick to check after each edit.
    void expectPositionsOfWholeRow(int start) {
        int origin = control.GetLeftMargin() - control.GetHorizontalScroll();
        std::map<int, int> xs = measuredWhole(start);
        int checked = 0;
        for (auto [offset, x] : xs) {
            if (checked++ % 37 != 0 && offset != xs.rbegin()->first)
                continue;
            // A failed ASSERT leaves this helper but not the calling test, which goes on with its
            // next line.
            ASSERT_EQ(control.PosFromChar(offset)->x, origin + x) << "offset " << offset;
        }
    }

    // Declared before the control and the measure because both are constructed with it and members
    // are initialised in order of declaration.
    test::FixedTextMetrics metrics;
    TextControl control;
    CharMeasure measure;
};

TEST_F(LongRow, PositionsAndHitsMatchMeasuringTheWholeRowThroughEdits) {
    control.SetWindowText(longLine(20000));
    expectPositionsOfWholeRow(0);

    // The edits build on each other. Each share is applied to the text as the earlier edits left
    // it, so reordering the table changes what the later entries hit.
    struct Edit {
        const char* what;
        double where; // share of the text
        int removed;
        std::string inserted;
    };
    const Edit edits[] = {
        {"a letter in the middle", 0.5, 0, "x"},
        {"a tab near the start moves every stop after it", 0.1, 0, "\t"},
        {"a kanji removed", 0.7, 2, ""},
        {"a line end splits the row", 0.4, 0, "\r\n"},
        {"the line end taken out again", 0.4, 2, ""},
        {"text pasted near the end", 0.95, 0, std::string(300, 'p')},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        int at = int(sjis::charStart(
            control.Text(), std::size_t(double(control.GetWindowTextLength()) * edit.where)));
        control.SetSel(at, at + edit.removed);
        ASSERT_TRUE(control.ReplaceSel(edit.inserted));
        // Each row is checked, not just the edited one, since an edit with a line end changes how
        // many rows there are and where they start.
        for (int line = 0; line < control.GetLineCount(); ++line)
            expectPositionsOfWholeRow(control.LineIndex(line));
    }

    std::map<int, int> xs = measuredWhole(0);
    // The same run of up to 40 characters is asked for at each scroll, so the client x shifts by
    // the scroll and can lie far outside the 80 columns, even below zero. No left margin is added,
    // so this counts on a margin of 0.
    for (int scroll : {0, 5000, 12000}) {
        control.SetHorizontalScroll(scroll);
        auto hit = xs.lower_bound(xs.size() / 2);
        for (int i = 0; i < 40 && hit != xs.end(); ++i, ++hit) {
            int clientX = hit->second - scroll;
            EXPECT_EQ(control.CharFromPos(clientX, 0).offset, hit->first) << "x " << clientX;
        }
    }
}

TEST_F(LongRow, DisplayListShowsTheVisiblePartAsTheWholeRowWouldColourIt) {
    control.SetWindowText(longLine(30000));
    ColorSet colours;
    DisplayOptions options;
    options.colours = &colours;
    const std::string& text = control.Text();
    // Colours the whole text from offset 0, so its colour array can be indexed with absolute byte
    // offsets below.
    TexColouring whole(text, 0, int(text.size()), true);
    whole.paintAll(colours);
    std::map<int, int> xs = measuredWhole(0);

    // The last scroll puts the end of the row in mid-window: the row then ends at client x 40, and
    // 40 rather than 80 is the right edge demanded below.
    for (int scroll : {0, 7000, xs.rbegin()->second - kColumns / 2}) {
        SCOPED_TRACE(scroll);
        control.SetHorizontalScroll(scroll);
        DisplayList list = BuildDisplayList(control, options);
        ASSERT_EQ(list.rows.size(), 1u);
        const DisplayRow& row = list.rows[0].row;
        ASSERT_LT(row.byteOffsets.size(), 1000u) << "only the part around the window is listed";
        EXPECT_LE(row.x.front(), 0);
        EXPECT_GE(row.x.back(), std::min(kColumns, xs.rbegin()->second - scroll));
        // The offsets listed include the closing one, which measuredWhole also records. An offset
        // that is not a character start would make at() throw.
        for (std::size_t i = 0; i < row.byteOffsets.size(); ++i)
            ASSERT_EQ(row.x[i], xs.at(row.byteOffsets[i]) - scroll);

        // Starts out uncoloured, so bytes that no run covers are compared as uncoloured. Runs are
        // half-open and must stay inside the listed offsets, as there is room for no others.
        std::vector<ColorRef> shown(std::size_t(row.byteOffsets.back() - row.byteOffsets.front()),
                                    TexColouring::kUncoloured);
        for (const ColourRun& run : list.rows[0].runs)
            for (int at = run.start; at < run.end; ++at)
                shown[std::size_t(at - row.byteOffsets.front())] = run.colour;
        for (std::size_t i = 0; i < shown.size(); ++i)
            ASSERT_EQ(shown[i], whole.colours()[std::size_t(row.byteOffsets.front()) + i])
                << "byte " << row.byteOffsets.front() + int(i);
    }
}

TEST_F(LongRow, CommentBegunLeftOfTheWindowColoursAllOfIt) {
    // The escaped percent sign at the front must not open a comment. The one in the middle does,
    // with some 10000 bytes on either side of it.
    std::string line = "\\% not a comment " + longLine(10000) + "% from here " + longLine(10000);
    control.SetWindowText(line);
    ColorSet colours;
    DisplayOptions options;
    options.colours = &colours;
    std::map<int, int> xs = measuredWhole(0);

    // Puts the end of the line at the right edge, so the start of the comment lies thousands of
    // columns to the left and one run has to span everything listed.
    control.SetHorizontalScroll(xs.at(int(line.size())) - kColumns);
    DisplayList list = BuildDisplayList(control, options);
    const DisplayRow& row = list.rows[0].row;
    ASSERT_EQ(list.rows[0].runs.size(), 1u);
    EXPECT_EQ(list.rows[0].runs[0].start, row.byteOffsets.front());
    EXPECT_EQ(list.rows[0].runs[0].end, row.byteOffsets.back());

    control.SetHorizontalScroll(2000);
    // The reference row points into the list replaced here, so it must not be used after this
    // assignment.
    list = BuildDisplayList(control, options);
    EXPECT_GT(list.rows[0].runs.size(), 1u) << "before the comment the TeX colours show";
}

} // namespace
