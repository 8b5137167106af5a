#include "text/display/DisplayList.h"

#include "sjis/Cp932Codec.h"
#include "sjis/Sjis.h"
#include "text/display/TexColouring.h"

namespace tsk {

namespace {

// Stretches of equal colour, left out where the text colour shows.
std::vector<ColourRun> runsOfRow(const DisplayRow& row, const TexColouring& colouring, int from) {
    std::vector<ColourRun> runs;
    const std::vector<ColorRef>& colours = colouring.colours();
    for (int at = row.start; at < row.end; ++at) {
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

int textWidth(const TextMetrics& metrics, std::u16string_view text) {
    int width = 0;
    for (char16_t ch : text)
        width += metrics.charWidth(ch);
    return width;
}

class MarkCollector {
public:
    MarkCollector(const TextControl& control, const DisplayOptions& options)
        : text_(control.Text()), options_(options), gutter_(control.GetLeftMargin()),
          clientWidth_(control.GetClientWidth()) {}

    void addRow(const DisplayRow& row, std::vector<Mark>& marks) const {
        if (row.next > row.end && text_[std::size_t(row.end)] == '\r')
            addLineEnd(row.x.back(), row.y, marks);
        for (std::size_t i = 0; i + 1 < row.x.size(); ++i) {
            std::size_t at = std::size_t(row.byteOffsets[i]);
            if (text_[at] == '\t')
                addTab(row, i, marks);
            else if (text_.compare(at, 2, "\x81\x40") == 0)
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
        if (options_.calcMode)
            addSpaceMark(MarkKind::CalcTab, x, width, row.x[i + 1] - 12, row.y + 1, marks);
        else if (options_.english)
            addSpaceMark(MarkKind::Tab, x, width, x + 3, row.y - 1, marks);
        else
            addSpaceMark(MarkKind::Tab, x, width, x + 2, row.y + 2, marks);
    }

    void addSpaceMark(MarkKind kind, int x, int fontWidth, int markX, int markY,
                      std::vector<Mark>& marks) const {
        if (x + 1 >= gutter_ && x + 1 < clientWidth_ - 2 * fontWidth + 2)
            marks.push_back({kind, markX, markY});
    }

    const std::string& text_;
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
    const int last = int(sjis::previousCharOffset(text, text.size()));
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
    if (x - previousX > average && x - previousX == 2 * average - 1)
        x += 1 - average;
    const int tabStop = std::max(1, options.tabWidth * average);
    const int x0 = control.PosFromChar(0)->x;
    const int nextStop = x0 + ((x - x0) / tabStop + 1) * tabStop;
    const int markWidth = textWidth(metrics, u"[EOF]");
    const char lastChar = text[std::size_t(last)];
    const bool tab = lastChar == '\t';
    const bool lineFeed = lastChar == '\n';
    const std::u16string lastText =
        Cp932Codec::instance().decodeText(std::string_view(text).substr(std::size_t(last)));
    const int k = tab || lineFeed ? average : textWidth(metrics, lastText);
    const bool lastRow = row >= visibleRows - 1;
    const Mark nextRow{MarkKind::EndOfText, gutter + 2, y + lineHeight};
    const Mark behind{MarkKind::EndOfText, x + k + 2, y};
    if (control.IsWordWrap()) {
        if (lineFeed && !lastRow)
            return nextRow;
        if (tab && nextStop + markWidth <= clientWidth)
            return Mark{MarkKind::EndOfText, nextStop + 2, y};
        if (tab && !lastRow)
            return nextRow;
        if (x + k + markWidth > clientWidth && !lastRow)
            return nextRow;
        if (!lastRow || (x + k + markWidth <= clientWidth && !lineFeed))
            return behind;
        return std::nullopt;
    }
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
    return targetExtension == ".tex" || targetExtension == ".TEX" || documentExtension == ".tex" ||
           documentExtension == ".TEX" || documentExtension == ".vud" ||
           documentExtension == ".VUD";
}

int VisibleRowCount(const TextControl& control, bool calcMode, int lineNumberMode) {
    int rows = control.GetClientHeight() / std::max(1, control.GetMetrics().lineHeight());
    return calcMode && lineNumberMode == 1 ? rows - 1 : rows;
}

DisplayList BuildDisplayList(const TextControl& control, const DisplayOptions& options) {
    DisplayList list;
    for (DisplayRow& row : control.GetVisibleRows())
        list.rows.push_back({std::move(row), {}, {}});
    if (!options.colours || list.rows.empty())
        return list;
    const int from = list.rows.front().row.start;
    const int to = list.rows.back().row.next;
    TexColouring colouring(control.Text(), from, to, options.texAware);
    colouring.paintAll(*options.colours);
    MarkCollector marks(control, options);
    for (DisplayListRow& row : list.rows) {
        row.runs = runsOfRow(row.row, colouring, from);
        marks.addRow(row.row, row.marks);
    }
    list.endOfText = endOfTextMark(control, options);
    return list;
}

} // namespace tsk
