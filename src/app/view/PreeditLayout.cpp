/*
 * Lays out the caret's logical line a second time with the composition text inserted, and grafts
 * the resulting rows onto a display list of the whole control. The constructor does the work: it
 * encodes the preedit, builds the combined line in a scratch TextControl, and turns the input
 * method's attributes into rectangles and colour runs. Byte offsets count from the start of the
 * combined line, while rectangles are in the real control's pixels. Scroll position and line
 * geometry are captured at construction, so the list given to apply must describe the control in
 * that same state.
 */
#include "view/PreeditLayout.h"

#include <QTextCharFormat>
#include <algorithm>

namespace tsk {

namespace {

// Moves a row (and its marks) by `dy` pixels and `lines` display lines.
void shiftRow(DisplayListRow& row, int dy, int lines) {
    row.row.y += dy;
    row.row.line += lines;
    for (Mark& mark : row.marks)
        mark.y += dy;
}

// The runs of a row with [start, end) taken out, then `inside` added.
std::vector<ColourRun> replaceRuns(const std::vector<ColourRun>& runs, int start, int end,
                                   const std::vector<ColourRun>& inside) {
    std::vector<ColourRun> result;
    // A run is cut to its parts outside the range: 0 to 10 with 3 to 5 taken out leaves 0 to 3 and
    // 5 to 10. The added runs go at the back, so the sort is needed to restore the order by start.
    for (const ColourRun& run : runs) {
        if (run.start < start)
            result.push_back({run.start, std::min(run.end, start), run.colour});
        if (run.end > end)
            result.push_back({std::max(run.start, end), run.end, run.colour});
    }
    for (const ColourRun& run : inside) {
        if (run.start < run.end)
            result.push_back(run);
    }
    std::sort(result.begin(), result.end(),
              [](const ColourRun& a, const ColourRun& b) { return a.start < b.start; });
    return result;
}

ColorRef toStored(const QColor& colour) {
    return Rgb(colour.red(), colour.green(), colour.blue());
}

} // namespace

PreeditLayout::PreeditLayout(const TextControl& control, const DisplayOptions& options,
                             const QString& preedit,
                             const QList<QInputMethodEvent::Attribute>& attributes) {
    if (preedit.isEmpty())
        return;
    active_ = true;
    // Characters the text's encoding lacks are shown as "?" while composing;
    // the commit decides whether they can go into the text. Both halves of a
    // surrogate pair begin at the character's bytes.
    std::vector<int> unitBytes;
    std::string encoded;
    const TextEncoding encoding = control.encoding();
    // unitBytes gets one entry per UTF-16 unit. A one-byte "a" followed by a surrogate pair shown
    // as "?" gives 0, 1, 1, and the closing entry after the loop adds the total length, 2.
    for (qsizetype at = 0; at < preedit.size(); ++at) {
        unitBytes.push_back(int(encoded.size()));
        char32_t ch = preedit[at].unicode();
        if (preedit[at].isHighSurrogate() && at + 1 < preedit.size() &&
            preedit[at + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(preedit[at], preedit[at + 1]);
            unitBytes.push_back(int(encoded.size()));
            ++at;
        }
        encoded += encoding.encodeChar(ch).value_or("?");
    }
    unitBytes.push_back(int(encoded.size()));
    // The layout must come first, because the attributes are placed by the rows and unit carets it
    // fills in.
    layOut(control, options, unitBytes, encoded);
    decorate(attributes, unitBytes);
}

void PreeditLayout::layOut(const TextControl& control, const DisplayOptions& options,
                           const std::vector<int>& unitBytes, const std::string& encoded) {
    const std::string& text = control.Text();
    const int caret = control.ActiveOffset();
    const int logical = control.LogicalLineFromChar(caret);
    const int lineStart = control.LogicalLineIndex(logical);
    const bool lastLine = logical + 1 >= control.GetLogicalLineCount();
    const int lineNext = lastLine ? int(text.size()) : control.LogicalLineIndex(logical + 1);
    std::string lineText = text.substr(std::size_t(lineStart), std::size_t(caret - lineStart));
    lineText += encoded;
    lineText += text.substr(std::size_t(caret), std::size_t(lineNext - caret));
    preeditStart_ = caret - lineStart;

    lineHeight_ = std::max(1, control.GetMetrics().lineHeight());
    rectTop_ = control.GetRect().top;
    firstVisible_ = control.GetFirstVisibleLine();
    firstRow_ = control.LineFromChar(lineStart);
    // The next line's first row bounds this one: a line starting at row 5 with the next at row 8
    // has last row 7 and three old rows.
    int lastRow = lastLine ? control.GetLineCount() - 1 : control.LineFromChar(lineNext) - 1;
    oldRows_ = lastRow - firstRow_ + 1;

    // The scratch control copies the settings that decide wrapping and horizontal positions, so
    // its rows break as the real ones would. Its rectangle starts at 0; screenY supplies the real
    // vertical place afterwards.
    TextControl line(control.GetMetrics());
    line.LimitText(0);
    // Room for one row per byte plus two: 10 bytes at 16 pixels a row give 192.
    const int height = lineHeight_ * (int(lineText.size()) + 2);
    line.SetClientSize(control.GetClientWidth(), height);
    line.SetMargins(control.GetLeftMargin(), control.GetRightMargin());
    TextRect rect = control.GetRect();
    line.SetRect({rect.left, 0, rect.right, height});
    line.SetTabStops(control.GetTabStops());
    line.SetWordWrap(control.IsWordWrap());
    line.SetEncoding(control.encoding());
    line.SetWindowText(lineText);
    line.SetHorizontalScroll(control.GetHorizontalScroll());
    DisplayList list = BuildDisplayList(line, options);
    for (DisplayListRow& row : list.rows) {
        // The empty row after the line's own line end belongs to the next line.
        if (row.row.start == int(lineText.size()) && !lastLine)
            break;
        shiftRow(row, screenY(row.row.line) - row.row.y, 0);
        rows_.push_back(std::move(row));
    }
    if (lastLine && list.endOfText) {
        endOfText_ = list.endOfText;
        endOfText_->y += screenY(0);
    }
    for (int unitByte : unitBytes) {
        TextPoint point = *line.PosFromChar(preeditStart_ + unitByte);
        unitCarets_.push_back(QRect(point.x, screenY(point.y / lineHeight_), 2, lineHeight_));
    }
    // Without a cursor attribute the caret stands after the whole preedit.
    caret_ = unitCarets_.back();
}

void PreeditLayout::decorate(const QList<QInputMethodEvent::Attribute>& attributes,
                             const std::vector<int>& unitBytes) {
    const int units = int(unitBytes.size()) - 1;
    // Positions are clamped to the preedit, so an attribute reaching past its end stops there
    // instead of indexing outside unitBytes.
    auto byteOf = [&](int unit) {
        return preeditStart_ + unitBytes[std::size_t(std::clamp(unit, 0, units))];
    };
    const int start = byteOf(0);
    const int end = byteOf(units);
    std::vector<ColourRun> foregrounds;
    for (const QInputMethodEvent::Attribute& attribute : attributes) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            // A cursor attribute of length 0 hides the caret, so the default is cleared before a
            // new place is chosen.
            caret_.reset();
            if (attribute.length > 0)
                caret_ = unitCarets_[std::size_t(std::clamp(attribute.start, 0, units))];
            continue;
        }
        if (attribute.type != QInputMethodEvent::TextFormat)
            continue;
        const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
        const int from = byteOf(attribute.start);
        const int to = byteOf(attribute.start + attribute.length);
        if (format.background().style() != Qt::NoBrush) {
            for (const QRect& rect : rangeRects(from, to))
                highlights_.push_back({rect, format.background()});
        }
        if (format.foreground().style() != Qt::NoBrush)
            foregrounds.push_back({from, to, toStored(format.foreground().color())});
    }
    // The line's own colours are taken out of the preedit even where the input method asked for
    // none.
    for (DisplayListRow& row : rows_)
        row.runs = replaceRuns(row.runs, start, end, foregrounds);
    for (const QRect& rect : rangeRects(start, end))
        underlines_.push_back(QRect(rect.left(), rect.bottom(), rect.width(), 1));
}

// x has one entry more than the row has characters, the right edge of the last. With offsets 0, 1,
// 2 and x 0, 8, 16, 24, the range 1 to 3 gives left 8 and width 16. Rows with no character in the
// range add nothing.
std::vector<QRect> PreeditLayout::rangeRects(int start, int end) const {
    std::vector<QRect> rects;
    for (const DisplayListRow& listRow : rows_) {
        const DisplayRow& row = listRow.row;
        int left = -1;
        int right = -1;
        for (std::size_t i = 0; i + 1 < row.x.size(); ++i) {
            if (row.byteOffsets[i] < start || row.byteOffsets[i] >= end)
                continue;
            left = left < 0 ? row.x[i] : left;
            right = row.x[i + 1];
        }
        if (left >= 0)
            rects.push_back(QRect(left, row.y, right - left, lineHeight_));
    }
    return rects;
}

int PreeditLayout::screenY(int lineRow) const {
    return rectTop_ + (firstRow_ + lineRow - firstVisible_) * lineHeight_;
}

void PreeditLayout::apply(DisplayList& list) const {
    if (!active_)
        return;
    // Rows gained by the preedit: three new rows for two old ones give 1, and the rows below move
    // down by one line height.
    const int extra = int(rows_.size()) - oldRows_;
    std::vector<DisplayListRow> rows;
    bool inserted = false;
    auto insertLine = [&] {
        if (!inserted)
            rows.insert(rows.end(), rows_.begin(), rows_.end());
        inserted = true;
    };
    for (DisplayListRow& row : list.rows) {
        if (row.row.line < firstRow_) {
            rows.push_back(std::move(row));
            continue;
        }
        insertLine();
        // Rows of the caret's line itself match neither test and are dropped, since the new ones
        // replace them.
        if (row.row.line >= firstRow_ + oldRows_) {
            shiftRow(row, extra * lineHeight_, extra);
            rows.push_back(std::move(row));
        }
    }
    // When the list has no row at or below the caret's line, the loop never inserted the new rows,
    // so they go at the end.
    insertLine();
    list.rows = std::move(rows);
    if (endOfText_)
        list.endOfText = endOfText_;
    else if (list.endOfText)
        list.endOfText->y += extra * lineHeight_;
}

} // namespace tsk
