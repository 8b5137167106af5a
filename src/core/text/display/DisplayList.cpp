/*
 * Works out what to draw for the visible rows: the rows, their colour runs, the marks for tabs,
 * full-width spaces and line ends, and the end-of-text mark. BuildDisplayList cuts the wanted rows
 * to the visible ones, fetches them from the control and stops there if no colours are given.
 * Otherwise it colours them from one shared pass or, when a row is listed only in part, row by
 * row, and then collects the marks. Row offsets count from the start of the text, while a
 * colouring array starts at its own `from`, which must be subtracted.
 */
#include "text/display/DisplayList.h"

#include "sjis/Utf16.h"
#include "text/display/TexColouring.h"

#include <algorithm>
#include <cstring>

namespace tsk {

namespace {

// Stretches of equal colour, left out where the text colour shows.
std::vector<ColourRun> runsOfRow(const DisplayRow& row, const TexColouring& colouring, int from) {
    std::vector<ColourRun> runs;
    const std::vector<ColorRef>& colours = colouring.colours();
    // Neighbouring bytes of one colour merge: bytes 10, 11 and 12 become the run {10, 13}. An
    // uncoloured byte leaves a gap, and the end == at test keeps the runs on either side of it
    // apart.
    for (int at = row.byteOffsets.front(); at < row.byteOffsets.back(); ++at) {
        ColorRef colour = colours[std::size_t(at - from)];
        if (colour == TexColouring::kUncoloured)
            continue;
        if (!runs.empty() && runs.back().end == at && runs.back().colour == colour)
            runs.back().end = at + 1;
        else
            runs.push_back({at, at + 1, colour});
    }
    return runs;
}

bool listsPartOnly(const DisplayRow& row) {
    return row.byteOffsets.front() > row.start || row.byteOffsets.back() < row.end;
}

// The end of the text lies right of the listed part of a long row, off the
// screen: no "[EOF]", and no measuring up to it.
bool endBeyondListedPart(const DisplayList& list, int textSize) {
    const DisplayRow& last = list.rows.back().row;
    return listsPartOnly(last) && last.next == textSize && last.byteOffsets.back() < last.end;
}

bool hasLongRow(const TextControl& control, RowSpan rows) {
    for (int line = rows.first; line < rows.end; ++line)
        if (control.IsLongRow(line))
            return true;
    return false;
}

// Whether a `%` before `before` on the row starts a comment that runs on
// over the rest of it (`%` is never the second byte of a character).
bool commentBefore(std::string_view text, int rowStart, int before) {
    // A `%` right after a backslash does not count, and the search goes on behind it. In `a\%b%`
    // the hit at 2 is passed over and the one at 4 returns true. The at == 0 test avoids reading
    // before the text.
    for (int at = rowStart; at < before; ++at) {
        const void* found = std::memchr(text.data() + at, '%', std::size_t(before - at));
        if (!found)
            return false;
        at = int(static_cast<const char*>(found) - text.data());
        if (at == 0 || text[std::size_t(at) - 1] != '\\')
            return true;
    }
    return false;
}

ColorRef commentColour(const ColorSet& colours) {
    for (const PatternColor& pattern : colours.patternsInPaintingOrder())
        if (pattern.pattern == "%")
            return pattern.color;
    return TexColouring::kUncoloured;
}

// The colours of the listed part of a long row: the passes look a little to
// the left of it, far enough for the commands and strings reaching into it,
// and a comment begun anywhere before it colours all of it.
std::vector<ColourRun> runsOfPartOfRow(std::string_view text, TextEncoding encoding,
                                       const DisplayRow& row, const DisplayOptions& options) {
    constexpr int kLookBehind = 256;
    const int shownFrom = row.byteOffsets.front();
    const int shownTo = row.byteOffsets.back();
    // The look-behind stays within the row, and charStart moves it back to a character boundary so
    // that the passes do not begin inside a character. For a row starting at 0 and shown from
    // 1000, it begins at 744 or just before.
    const int from =
        int(encoding.charStart(text, std::size_t(std::max(row.start, shownFrom - kLookBehind))));
    // The search ends at `from`, because a `%` between there and the shown part lies in the
    // stretch that TexColouring receives below.
    if (options.texAware && commentBefore(text, row.start, from)) {
        ColorRef colour = commentColour(*options.colours);
        // An empty listed part must give no run at all, not one of zero length.
        if (colour == TexColouring::kUncoloured || shownFrom == shownTo)
            return {};
        return {{shownFrom, shownTo, colour}};
    }
    TexColouring colouring(text, from, shownTo, options.texAware, encoding);
    colouring.paintAll(*options.colours);
    return runsOfRow(row, colouring, from);
}

int textWidth(const TextMetrics& metrics, std::u16string_view text) {
    int width = 0;
    for (std::size_t at = 0; at < text.size();) {
        auto [ch, units] = utf16::codePointAt(text, at);
        width += units == 1 ? metrics.charWidth(char16_t(ch)) : metrics.codePointWidth(ch);
        at += units;
    }
    return width;
}

class MarkCollector {
public:
    MarkCollector(const TextControl& control, const DisplayOptions& options)
        : text_(control.Text()),
          fullWidthSpace_(control.encoding().isUtf8() ? "\xE3\x80\x80" : "\x81\x40"),
          options_(options), gutter_(control.GetLeftMargin()),
          clientWidth_(control.GetClientWidth()) {}

    void addRow(const DisplayRow& row, std::vector<Mark>& marks) const {
        // The mark needs bytes between the row's end and the next row, a row listed right to its
        // end, and a CR there; a bare LF gets no mark.
        if (row.next > row.end && row.byteOffsets.back() == row.end &&
            text_[std::size_t(row.end)] == '\r')
            addLineEnd(row.x.back(), row.y, marks);
        // x has a closing entry behind the last character, so the loop stops one short and addTab
        // can read x[i + 1].
        for (std::size_t i = 0; i + 1 < row.x.size(); ++i) {
            std::size_t at = std::size_t(row.byteOffsets[i]);
            if (text_[at] == '\t')
                addTab(row, i, marks);
            else if (text_.compare(at, fullWidthSpace_.size(), fullWidthSpace_) == 0)
                addSpaceMark(MarkKind::FullWidthSpace, row.x[i], options_.markWidths.space,
                             row.x[i] + 2, row.y + 2, marks);
        }
    }

private:
    void addLineEnd(int x, int y, std::vector<Mark>& marks) const {
        if (x < gutter_ || x >= clientWidth_ - options_.markWidths.lineEnd)
            return;
        if (options_.english)
            marks.push_back({MarkKind::LineEnd, x + 3, y + 6});
        else
            marks.push_back({MarkKind::LineEnd, x, y + 3});
    }

    void addTab(const DisplayRow& row, std::size_t i, std::vector<Mark>& marks) const {
        int x = row.x[i];
        int width = options_.markWidths.tab;
        // In calc mode the mark is placed back from the tab's far end, 12 pixels before the next
        // character; otherwise it stands near the tab's start.
        if (options_.calcMode)
            addSpaceMark(MarkKind::CalcTab, x, width, row.x[i + 1] - 12, row.y + 1, marks);
        else if (options_.english)
            addSpaceMark(MarkKind::Tab, x, width, x + 3, row.y - 1, marks);
        else
            addSpaceMark(MarkKind::Tab, x, width, x + 2, row.y + 2, marks);
    }

    void addSpaceMark(MarkKind kind, int x, int fontWidth, int markX, int markY,
                      std::vector<Mark>& marks) const {
        // The test uses the character's own x, not markX. With a gutter of 10, a client width of
        // 200 and a fontWidth of 8, x may run from 9 to 184.
        if (x + 1 >= gutter_ && x + 1 < clientWidth_ - 2 * fontWidth + 2)
            marks.push_back({kind, markX, markY});
    }

    const std::string& text_;
    std::string_view fullWidthSpace_;
    const DisplayOptions& options_;
    int gutter_;
    int clientWidth_;
};

// "[EOF]" right behind the last character, or at the start of the next row
// when the text ends a line or the mark does not fit.
std::optional<Mark> endOfTextMark(const TextControl& control, const DisplayOptions& options) {
    const std::string& text = control.Text();
    if (text.empty())
        return std::nullopt;
    const int visibleRows = VisibleRowCount(control, options.calcMode, options.lineNumberMode);
    // The start of the last character, not size - 1, so that a character of several bytes is
    // located and measured whole.
    const int last = int(control.encoding().previousCharOffset(text, text.size()));
    const int row = control.LineFromChar(last) - control.GetFirstVisibleLine();
    if (row < 0 || row >= visibleRows)
        return std::nullopt;
    const TextMetrics& metrics = control.GetMetrics();
    const int gutter = control.GetLeftMargin();
    const int clientWidth = control.GetClientWidth();
    const int lineHeight = metrics.lineHeight();
    TextPoint position = *control.PosFromChar(last);
    int x = position.x < 0 ? gutter : position.x;
    int y = std::max(0, position.y);
    int previousX = last > 0 ? control.PosFromChar(last - 1)->x : x;
    if (previousX < 0)
        previousX = gutter;
    const int average = metrics.averageCharWidth();
    // A gap of exactly 2 * average - 1 to the position before is reduced to one average width:
    // with an average of 8, a gap of 15 becomes 8.
    if (x - previousX > average && x - previousX == 2 * average - 1)
        x += 1 - average;
    const int tabStop = std::max(1, options.tabWidth * average);
    const int x0 = control.PosFromChar(0)->x;
    // Tab stops count from the first character of the text. With x0 = 4, tabStop = 32 and x = 50,
    // the division gives 1 and the next stop is 68; an x already on a stop goes on to the
    // following one.
    const int nextStop = x0 + ((x - x0) / tabStop + 1) * tabStop;
    const int markWidth = textWidth(metrics, u"[EOF]");
    const char lastChar = text[std::size_t(last)];
    const bool tab = lastChar == '\t';
    const bool lineFeed = lastChar == '\n';
    const std::u16string lastText =
        control.encoding().decodeText(std::string_view(text).substr(std::size_t(last)));
    // A tab or line feed counts as one average character here; a tab's real reach is nextStop.
    const int k = tab || lineFeed ? average : textWidth(metrics, lastText);
    const bool lastRow = row >= visibleRows - 1;
    const Mark nextRow{MarkKind::EndOfText, gutter + 2, y + lineHeight};
    const Mark behind{MarkKind::EndOfText, x + k + 2, y};
    // The order of these tests matters: line feeds and tabs are tried first, and only then the
    // plain width. On the last visible row no next row can take the mark, so a tab whose stop
    // leaves no room may still get it one average width behind.
    if (control.IsWordWrap()) {
        if (lineFeed && !lastRow)
            return nextRow;
        if (tab && nextStop + markWidth <= clientWidth)
            return Mark{MarkKind::EndOfText, nextStop + 2, y};
        if (tab && !lastRow)
            return nextRow;
        if (x + k + markWidth > clientWidth && !lastRow)
            return nextRow;
        // Off the last row the mark is known to fit here, since the test above has already sent
        // the others to the next row.
        if (!lastRow || (x + k + markWidth <= clientWidth && !lineFeed))
            return behind;
        return std::nullopt;
    }
    // Without word wrap a mark that does not fit is left out, not moved down. The next-row place
    // also requires the first character to stand at the margin, so text scrolled sideways does not
    // get it.
    if (lineFeed && !lastRow && x0 == gutter && x0 + markWidth <= clientWidth)
        return Mark{MarkKind::EndOfText, x0 + 2, y + lineHeight};
    if (tab && nextStop + markWidth <= clientWidth && nextStop > gutter)
        return Mark{MarkKind::EndOfText, nextStop + 2, y};
    if (!tab && !lineFeed && x + k > gutter && x + k + markWidth <= clientWidth)
        return behind;
    return std::nullopt;
}

} // namespace

bool IsTexAware(std::string_view documentExtension, std::string_view targetExtension) {
    // Only these exact spellings count, so ".Tex" does not match, and ".vud" counts for the
    // document but not for the target.
    return targetExtension == ".tex" || targetExtension == ".TEX" || documentExtension == ".tex" ||
           documentExtension == ".TEX" || documentExtension == ".vud" ||
           documentExtension == ".VUD";
}

int VisibleRowCount(const TextControl& control, bool calcMode, int lineNumberMode) {
    int rows = control.GetClientHeight() / std::max(1, control.GetMetrics().lineHeight());
    // The row taken off here also moves up the last row that endOfTextMark allows for its mark.
    return calcMode && lineNumberMode == 1 ? rows - 1 : rows;
}

DisplayList BuildDisplayList(const TextControl& control, const DisplayOptions& options) {
    return BuildDisplayList(control, options, control.GetVisibleRowSpan());
}

DisplayList BuildDisplayList(const TextControl& control, const DisplayOptions& options,
                             RowSpan wanted) {
    const RowSpan visible = control.GetVisibleRowSpan();
    RowSpan listed{std::max(wanted.first, visible.first), std::min(wanted.end, visible.end)};
    // One long row in view overrides the wanted span, and all visible rows are listed.
    if (hasLongRow(control, visible))
        listed = visible;
    DisplayList list;
    for (DisplayRow& row : control.GetRows(listed))
        list.rows.push_back({std::move(row), {}, {}});
    if (!options.colours)
        return list;
    // A single partly listed row switches every listed row to its own pass, because the shared
    // pass would have to colour the whole of the long row.
    if (std::any_of(list.rows.begin(), list.rows.end(),
                    [](const DisplayListRow& row) { return listsPartOnly(row.row); })) {
        for (DisplayListRow& row : list.rows)
            row.runs = runsOfPartOfRow(control.Text(), control.encoding(), row.row, options);
    } else {
        // The colours come from one pass over all visible rows, whichever are listed.
        const int from = control.LineIndex(visible.first);
        // visible.end may lie one past the last line, which has no start offset, so the text
        // length closes the range then.
        const int to = visible.end < control.GetLineCount() ? control.LineIndex(visible.end)
                                                            : control.GetWindowTextLength();
        TexColouring colouring(control.Text(), from, to, options.texAware, control.encoding());
        colouring.paintAll(*options.colours);
        for (DisplayListRow& row : list.rows)
            row.runs = runsOfRow(row.row, colouring, from);
    }
    MarkCollector marks(control, options);
    for (DisplayListRow& row : list.rows)
        marks.addRow(row.row, row.marks);
    // The empty test must come first, as endBeyondListedPart reads the last row.
    if (list.rows.empty() || !endBeyondListedPart(list, int(control.Text().size())))
        list.endOfText = endOfTextMark(control, options);
    return list;
}

} // namespace tsk
