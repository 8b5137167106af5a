/*
 * Models a text control over one byte string and answers in client pixels for a painter. A row is
 * a logical line from lines_ or, with word wrap, an entry of rows_; small row helpers hide which
 * applies. An edit passes from ReplaceSel to applyEdit, which updates the checkpoints, the text
 * with its line table, and then the wrapped rows; after that the caret is placed and the listeners
 * are told. Queries measure from a row's start, or from a cached place in a long row, so changes
 * of font, tabs or encoding must drop those places.
 */
#include "text/TextControl.h"

#include "sjis/Utf16.h"
#include "text/WordWrap.h"

#include <algorithm>
#include <climits>

namespace tsk {

namespace {

// Characters listed on either side of the visible part of a long row, so
// that marks and colours at its edges come out as for a whole row.
constexpr int kShownAround = 64;

int floorDiv(int value, int divisor) {
    int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

TextControl::TextControl(const TextMetrics& metrics) : measure_(metrics) {}

// ---- whole text and selection ----

bool TextControl::SetWindowText(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(limit_))
        return false;
    int oldSize = static_cast<int>(text_.size());
    // Room to grow by half again, so that typing does not copy the whole
    // text; the spare pages are touched only as the text grows into them.
    text_.clear();
    text_.reserve(text.size() + text.size() / 2);
    text_.assign(text);
    unchanged_ = {};
    // The cached places hold offsets and widths of the old text, so they must go before anything
    // measures the new one.
    checkpoints_.clear();
    lines_.reset(text_);
    layoutAll();
    anchor_ = active_ = 0;
    firstVisibleLine_ = 0;
    horizontalScroll_ = 0;
    // Listeners are told last because they may query the control or change it again.
    notify({0, oldSize, static_cast<int>(text_.size()), true, false});
    return true;
}

void TextControl::MarkUnchanged() {
    // Both ends start out as the whole text and applyEdit only lowers them. Inserting 5 bytes at
    // 40 into 100 leaves head 40 and tail 105 - 40 - 5 = 60.
    unchanged_ = {text_.size(), text_.size()};
}

TextSelection TextControl::GetSel() const {
    return {std::min(anchor_, active_), std::max(anchor_, active_)};
}

void TextControl::SetSel(int start, int end) {
    if (start < 0) {
        anchor_ = active_;
        return;
    }
    anchor_ = snap(clampOffset(start));
    active_ = end < 0 ? GetWindowTextLength() : snap(clampOffset(end));
}

int TextControl::NextCharOffset(int offset) const {
    // Snapping first means the step never starts on the LF of a CR LF pair. At the text's end the
    // compare sees an empty piece and does not match.
    int at = snap(clampOffset(offset));
    if (text_.compare(static_cast<std::size_t>(at), 2, "\r\n") == 0)
        return at + 2;
    return measure_.nextCharOffset(text_, at);
}

int TextControl::PreviousCharOffset(int offset) const {
    int at = snap(clampOffset(offset));
    // The check for two bytes comes first because a smaller offset less 2 would wrap around as an
    // unsigned position and make compare throw.
    if (at >= 2 && text_.compare(static_cast<std::size_t>(at) - 2, 2, "\r\n") == 0)
        return at - 2;
    return static_cast<int>(encoding().previousCharOffset(text_, static_cast<std::size_t>(at)));
}

std::string TextControl::GetSelText() const {
    TextSelection selection = GetSel();
    return text_.substr(static_cast<std::size_t>(selection.start),
                        static_cast<std::size_t>(selection.end - selection.start));
}

void TextControl::ExtendSel(int activeEnd) {
    active_ = snap(clampOffset(activeEnd));
}

bool TextControl::ReplaceSel(std::string_view text, bool canUndo) {
    TextSelection selection = GetSel();
    int removed = selection.end - selection.start;
    // Summed in 64 bits so that a limit close to INT_MAX cannot be passed by an overflowing total.
    long long newSize =
        static_cast<long long>(text_.size()) - removed + static_cast<long long>(text.size());
    if (newSize > limit_)
        return false;
    // Replacing nothing by nothing succeeds without scrolling or notifying anyone.
    if (removed == 0 && text.empty())
        return true;
    applyEdit(selection.start, removed, text);
    // The inserted bytes can join their neighbours: a CR put before an existing LF forms one line
    // end, and the caret then moves to before the CR. Both ends are set before ScrollCaret, which
    // reads active_.
    anchor_ = active_ = snap(selection.start + static_cast<int>(text.size()));
    ScrollCaret();
    notify({selection.start, removed, static_cast<int>(text.size()), false, canUndo});
    return true;
}

// Vertically this scrolls by the fewest rows that show the caret. Horizontally it jumps a third of
// the width further, so that typing at an edge does not scroll on each character: with width 300
// and no scroll, a caret at x = 300 scrolls to 100 and appears at 200.
void TextControl::ScrollCaret() {
    int row = rowOf(active_);
    int visible = VisibleLineCount();
    if (row < firstVisibleLine_)
        firstVisibleLine_ = row;
    else if (row >= firstVisibleLine_ + visible)
        firstVisibleLine_ = row - visible + 1;
    if (wordWrap_)
        return;
    int x = xInRow(row, active_);
    int width = std::max(1, rect_.right - rect_.left);
    if (x < horizontalScroll_)
        horizontalScroll_ = std::max(0, x - width / 3);
    else if (x >= horizontalScroll_ + width)
        horizontalScroll_ = x - width * 2 / 3;
}

// ---- display lines ----

int TextControl::GetLineCount() const {
    return rowCount();
}

int TextControl::LineIndex(int line) const {
    if (line == -1)
        return rowStart(rowOf(GetSel().start));
    if (line < 0 || line >= rowCount())
        return -1;
    return rowStart(line);
}

int TextControl::LineFromChar(int offset) const {
    return rowOf(offset < 0 ? GetSel().start : clampOffset(offset));
}

int TextControl::LineLength(int offset) const {
    if (offset >= 0) {
        int row = rowOf(clampOffset(offset));
        return rowEnd(row) - rowStart(row);
    }
    // Counts what lies before the selection on its first row and after it on its last. With bytes
    // 2 to 4 of a six-byte line selected, that is 2 + 2 = 4.
    TextSelection selection = GetSel();
    int firstRow = rowOf(selection.start);
    int lastRow = rowOf(selection.end);
    return (selection.start - rowStart(firstRow)) + std::max(0, rowEnd(lastRow) - selection.end);
}

bool TextControl::LineScroll(int charCount, int lineCount) {
    // The sums are made in 64 bits and clamped, so extreme counts stop at the first or last line
    // instead of overflowing. The last line may end up at the top of the view.
    long long line = static_cast<long long>(firstVisibleLine_) + lineCount;
    firstVisibleLine_ = static_cast<int>(std::clamp(line, 0LL, rowCount() - 1LL));
    long long x =
        horizontalScroll_ + static_cast<long long>(charCount) * measure_.averageCharWidth();
    SetHorizontalScroll(static_cast<int>(std::clamp(x, 0LL, static_cast<long long>(INT_MAX))));
    return true;
}

std::optional<TextPoint> TextControl::PosFromChar(int offset) const {
    if (offset < 0 || offset > GetWindowTextLength())
        return std::nullopt;
    offset = snap(offset);
    int row = rowOf(offset);
    return TextPoint{rowOriginX() + xInRow(row, offset), rowTop(row)};
}

CharHit TextControl::CharFromPos(int x, int y) const {
    int row = firstVisibleLine_ + floorDiv(y - rect_.top, measure_.lineHeight());
    row = std::clamp(row, 0, rowCount() - 1);
    int end = rowEnd(row);
    int left = rowOriginX();
    int at = rowStart(row);
    int cellX = 0;
    // A long row starts the search at the character under x, so the loop below tests that
    // character and at most steps past it.
    if (IsLongRow(row)) {
        RowCheckpoints::Place place = checkpoints_.placeAtX(text_, measure_, at, end, x - left);
        at = place.offset;
        cellX = place.x;
    }
    while (at < end) {
        int next = measure_.nextCharOffset(text_, at);
        int advance = measure_.advance(text_, at, next, cellX);
        // The left half of a cell gives the character's own offset, the right half the next one.
        // An odd width gives the middle pixel to the left half: with width 7, pixels 0 to 3 count
        // as left.
        if (x < left + cellX + advance / 2 + advance % 2)
            return {at, row};
        cellX += advance;
        at = next;
    }
    return {end, row};
}

int TextControl::VisibleLineCount() const {
    return std::max(1, (rect_.bottom - rect_.top) / measure_.lineHeight());
}

int TextControl::GetLineWidth(int line) const {
    if (line < 0 || line >= rowCount())
        return 0;
    return xInRow(line, rowEnd(line));
}

int TextControl::LogicalLineIndex(int logicalLine) const {
    if (logicalLine < 0 || logicalLine >= lines_.count())
        return -1;
    return lines_.start(logicalLine);
}

int TextControl::LogicalLineFromChar(int offset) const {
    return lines_.lineOf(clampOffset(offset));
}

// ---- geometry ----

void TextControl::SetClientSize(int width, int height) {
    clientWidth_ = std::max(0, width);
    clientHeight_ = std::max(0, height);
    resetRect();
}

void TextControl::SetMargins(int left, int right) {
    leftMargin_ = std::max(0, left);
    rightMargin_ = std::max(0, right);
    resetRect();
}

void TextControl::SetRect(const TextRect& rect) {
    // The old width is read before rect_ changes. Rows depend on the width alone, so a new height
    // or a plain move needs no layout.
    int oldWidth = wrapWidth();
    rect_ = rect;
    if (wordWrap_ && wrapWidth() != oldWidth)
        relayoutKeepingTop();
}

void TextControl::resetRect() {
    // The right edge never falls left of the left margin. With margin 10 and client width 0 the
    // rectangle is 10 to 10, and the zero width leaves lines unwrapped.
    SetRect({leftMargin_, 0, std::max(leftMargin_, clientWidth_ - rightMargin_), clientHeight_});
}

void TextControl::SetTabStops(int dialogUnits) {
    measure_.setTabStops(dialogUnits);
    checkpoints_.clear();
    if (wordWrap_)
        relayoutKeepingTop();
}

void TextControl::SetEncoding(TextEncoding encoding) {
    if (encoding == measure_.encoding())
        return;
    measure_.setEncoding(encoding);
    checkpoints_.clear();
    // The layout must be redone before the ends are snapped below only in so far as both follow
    // the new encoding; an old offset may now lie inside a character.
    relayoutKeepingTop();
    anchor_ = snap(anchor_);
    active_ = snap(active_);
}

void TextControl::SetMetrics(const TextMetrics& metrics) {
    measure_.setMetrics(metrics);
    checkpoints_.clear();
    if (wordWrap_)
        relayoutKeepingTop();
}

void TextControl::SetWordWrap(bool on) {
    if (on == wordWrap_)
        return;
    // Read before the mode changes, because rowStart picks its table by wordWrap_. The offset
    // means the same in both layouts, while the row number does not.
    int topOffset = rowStart(firstVisibleLine_);
    wordWrap_ = on;
    horizontalScroll_ = 0;
    layoutAll();
    firstVisibleLine_ = rowOf(topOffset);
}

void TextControl::SetHorizontalScroll(int pixels) {
    horizontalScroll_ = wordWrap_ ? 0 : std::max(0, pixels);
}

void TextControl::LimitText(int maxBytes) {
    limit_ = maxBytes > 0 ? maxBytes : INT_MAX - 1;
}

// ---- notification ----

int TextControl::AddChangeListener(ChangeListener listener) {
    listeners_.push_back({nextListenerId_, std::move(listener)});
    // Ids only count up, so the id of a removed listener is not handed out again.
    return nextListenerId_++;
}

void TextControl::RemoveChangeListener(int id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void TextControl::notify(const TextChange& change) {
    // A listener may change the text or the listeners; call the ones present now.
    std::vector<Listener> current = listeners_;
    // A listener removed during this round is still called, and one added waits for the next
    // change. A callback that edits the text starts a nested round, so later listeners hear of the
    // inner change first.
    for (const Listener& listener : current)
        listener.callback(change);
}

// ---- painting ----

DisplayRow TextControl::GetDisplayRow(int line) const {
    DisplayRow row;
    line = std::clamp(line, 0, rowCount() - 1);
    row.line = line;
    row.start = rowStart(line);
    row.end = rowEnd(line);
    row.next = rowNext(line);
    row.y = rowTop(line);
    int left = rowOriginX();
    RowCheckpoints::Place first = firstShownPlace(line);
    int cellX = first.x;
    int at = first.offset;
    // Characters of a long row beyond the client area are not listed.
    int lastX = IsLongRow(line)
                    ? horizontalScroll_ + clientWidth_ + kShownAround * measure_.averageCharWidth()
                    : INT_MAX;
    // The three lists grow together, so one index serves a unit, its byte and its x.
    auto addUnit = [&](char16_t ch, int byteOffset, int x) {
        row.text += ch;
        row.byteOffsets.push_back(byteOffset);
        row.x.push_back(left + x);
    };
    const TextEncoding encoding = measure_.encoding();
    while (at < row.end && cellX <= lastX) {
        int next = measure_.nextCharOffset(text_, at);
        int advance = measure_.advance(text_, at, next, cellX);
        char32_t ch = encoding.charAt(text_, std::size_t(at), std::size_t(next));
        if (ch >= 0x10000) {
            // Both halves of the pair sit at the character's place.
            addUnit(utf16::highSurrogate(ch), at, cellX);
            addUnit(utf16::lowSurrogate(ch), at + 1, cellX);
        } else {
            addUnit(char16_t(ch), at, cellX);
            // An invalid two-byte sequence shows one replacement for each byte, the second placed
            // half the advance further on.
            if (ch == Cp932Codec::kReplacement && next - at == 2)
                addUnit(char16_t(ch), at + 1, cellX + advance / 2);
        }
        cellX += advance;
        at = next;
    }
    // The closing entry uses the place where listing stopped, which in a long row can lie before
    // row.end.
    row.byteOffsets.push_back(at);
    row.x.push_back(left + cellX);
    fillSelection(row);
    return row;
}

void TextControl::fillSelection(DisplayRow& row) const {
    TextSelection selection = GetSel();
    if (selection.start == selection.end || selection.end <= row.start ||
        selection.start >= row.next)
        return;
    // An offset before the listed part takes the first listed x and one after it the last, which
    // cuts the selection of a long row to what is shown.
    auto xAt = [&](int offset) {
        auto found = std::lower_bound(row.byteOffsets.begin(), row.byteOffsets.end(), offset);
        return found == row.byteOffsets.end()
                   ? row.x.back()
                   : row.x[static_cast<std::size_t>(found - row.byteOffsets.begin())];
    };
    int from = std::max(selection.start, row.start);
    int to = std::min(selection.end, row.end);
    // A row broken by word wrap has next equal to end, so it has no line end to select.
    row.lineEndSelected = selection.end > row.end && row.next > row.end;
    // A selection of the line end alone still needs a position: for a row with end 3 and next 5,
    // selecting 3 to 5 sets both edges to the x at 3.
    if (from < to || row.lineEndSelected) {
        row.selectionLeft = xAt(std::min(from, row.end));
        row.selectionRight = xAt(std::max(from, to));
    }
}

RowSpan TextControl::GetVisibleRowSpan() const {
    int height = std::max(0, rect_.bottom - rect_.top);
    int lineHeight = measure_.lineHeight();
    // Rounds up to include a row that is cut off. A height of 50 with lines of 16 gives 4 here,
    // while VisibleLineCount gives 3.
    int count = std::max(1, (height + lineHeight - 1) / lineHeight);
    return {firstVisibleLine_, std::min(rowCount(), firstVisibleLine_ + count)};
}

std::vector<DisplayRow> TextControl::GetVisibleRows() const {
    return GetRows(GetVisibleRowSpan());
}

std::vector<DisplayRow> TextControl::GetRows(RowSpan span) const {
    std::vector<DisplayRow> rows;
    rows.reserve(static_cast<std::size_t>(std::max(0, span.end - span.first)));
    for (int line = span.first; line < span.end; ++line)
        rows.push_back(GetDisplayRow(line));
    return rows;
}

TextRect TextControl::GetCaretRect() const {
    // Relies on active_ being within the text, since PosFromChar returns nothing for other
    // offsets.
    TextPoint point = *PosFromChar(active_);
    return {point.x, point.y, point.x + 1, point.y + measure_.lineHeight()};
}

// ---- rows ----

int TextControl::rowCount() const {
    return wordWrap_ ? static_cast<int>(rows_.size()) : lines_.count();
}

int TextControl::rowStart(int row) const {
    return wordWrap_ ? rows_[static_cast<std::size_t>(row)] : lines_.start(row);
}

int TextControl::rowNext(int row) const {
    return row + 1 < rowCount() ? rowStart(row + 1) : GetWindowTextLength();
}

int TextControl::rowEnd(int row) const {
    int start = rowStart(row);
    int end = rowNext(row);
    // Rows break only inside a line's bytes, so a row ending in LF ends its line.
    if (end > start && text_[static_cast<std::size_t>(end) - 1] == '\n') {
        --end;
        if (end > start && text_[static_cast<std::size_t>(end) - 1] == '\r')
            --end;
    }
    return end;
}

// Finds the last row starting at or before the offset. An offset where a wrapped line breaks
// therefore belongs to the later row, at its left edge.
int TextControl::rowOf(int offset) const {
    const std::vector<int>& starts = wordWrap_ ? rows_ : lines_.starts();
    auto after = std::upper_bound(starts.begin(), starts.end(), offset);
    return std::max(0, static_cast<int>(after - starts.begin()) - 1);
}

int TextControl::rowOriginX() const {
    return rect_.left - horizontalScroll_;
}

int TextControl::rowTop(int row) const {
    return rect_.top + (row - firstVisibleLine_) * measure_.lineHeight();
}

int TextControl::xInRow(int row, int offset) const {
    if (IsLongRow(row))
        return checkpoints_.xOf(text_, measure_, rowStart(row), rowEnd(row), offset);
    // An offset within the line end counts as the end of the row's characters.
    int end = std::min(offset, rowEnd(row));
    int x = 0;
    for (int at = rowStart(row); at < end;) {
        int next = measure_.nextCharOffset(text_, at);
        // The running x is passed in because a tab's width depends on where it begins.
        x += measure_.advance(text_, at, next, x);
        at = next;
    }
    return x;
}

bool TextControl::IsLongRow(int row) const {
    return !wordWrap_ && rowEnd(row) - rowStart(row) >= RowCheckpoints::kLongRow;
}

RowCheckpoints::Place TextControl::firstShownPlace(int row) const {
    if (!IsLongRow(row))
        return {rowStart(row), 0};
    // Near the row's start this is negative, and placeAtX then gives the row's start.
    int leftEdge = horizontalScroll_ - kShownAround * measure_.averageCharWidth();
    return checkpoints_.placeAtX(text_, measure_, rowStart(row), rowEnd(row), leftEdge);
}

int TextControl::wrapWidth() const {
    return std::max(0, rect_.right - rect_.left);
}

int TextControl::clampOffset(int offset) const {
    return std::clamp(offset, 0, GetWindowTextLength());
}

// Moves back to the start of a character, then off the LF of a CR LF pair: in "a\r\n" offset 2
// becomes 1. The offset must already be clamped to the text.
int TextControl::snap(int offset) const {
    std::size_t at = encoding().charStart(text_, static_cast<std::size_t>(offset));
    if (at > 0 && at < text_.size() && text_[at] == '\n' && text_[at - 1] == '\r')
        --at;
    return static_cast<int>(at);
}

// ---- layout ----

void TextControl::applyEdit(int offset, int removed, std::string_view inserted) {
    int delta = static_cast<int>(inserted.size()) - removed;
    // The order matters: the checkpoints work from old offsets, lines_.replace changes text_
    // itself, and the tail below is computed from the new size. Without word wrap the line table
    // is the whole layout, so nothing is left to wrap.
    checkpoints_.textChanged(offset, removed, static_cast<int>(inserted.size()));
    LineTable::Edit edit = lines_.replace(text_, offset, removed, inserted);
    unchanged_.head = std::min(unchanged_.head, std::size_t(offset));
    unchanged_.tail =
        std::min(unchanged_.tail, text_.size() - std::size_t(offset) - inserted.size());
    if (wordWrap_)
        rewrapLines(edit, delta);
    // A deletion can leave fewer rows than the first visible one.
    clampFirstVisibleLine();
}

void TextControl::rewrapLines(const LineTable::Edit& edit, int delta) {
    // rows_ still holds the old offsets here.
    int firstLineStart = lines_.start(edit.firstLine);
    // The first touched line begins at or before the edit, so its start is the same offset in the
    // old and new text and can be searched for in the old rows.
    auto first = std::lower_bound(rows_.begin(), rows_.end(), firstLineStart);
    bool toEnd = edit.firstLine + edit.newLines == lines_.count();
    // At the text's end the search by oldEnd would miss an empty last line, which starts there
    // itself. Typing after "a\n" has rows {0,2} and oldEnd 2, so the row at 2 would stay beside
    // its replacement.
    auto afterOld = toEnd ? rows_.end() : std::lower_bound(first, rows_.end(), edit.oldEnd);

    std::vector<int> fresh;
    for (int line = edit.firstLine; line < edit.firstLine + edit.newLines; ++line)
        wrapLogicalLine(line, fresh);

    auto tail = rows_.erase(first, afterOld);
    tail = rows_.insert(tail, fresh.begin(), fresh.end()) + static_cast<long>(fresh.size());
    // The fresh rows already hold new offsets; only the rows after them are shifted.
    if (delta != 0)
        for (; tail != rows_.end(); ++tail)
            *tail += delta;
}

void TextControl::wrapLogicalLine(int line, std::vector<int>& out) const {
    // Until the control is given a width (its window is still being built),
    // each line stays whole: wrapping at no width would give every character
    // a row of its own, to be laid out again as soon as the width comes.
    if (wrapWidth() == 0) {
        out.push_back(lines_.start(line));
        return;
    }
    // The line is wrapped without its line end, so CR LF cannot be pushed onto a row of its own.
    wrapLine(text_, lines_.start(line), lines_.contentEnd(text_, line), wrapWidth(), measure_, out);
}

void TextControl::layoutAll() {
    rows_.clear();
    if (!wordWrap_)
        return;
    // Room for one row per line and one more per 64 bytes, an estimate that spares most regrowth.
    rows_.reserve(static_cast<std::size_t>(lines_.count()) + text_.size() / 64);
    for (int line = 0; line < lines_.count(); ++line)
        wrapLogicalLine(line, rows_);
    clampFirstVisibleLine();
}

void TextControl::relayoutKeepingTop() {
    // The top is remembered as a byte offset, taken from the old rows before layoutAll clears
    // them, because row numbers change with the layout.
    int topOffset = rowStart(std::min(firstVisibleLine_, rowCount() - 1));
    layoutAll();
    firstVisibleLine_ = rowOf(topOffset);
}

void TextControl::clampFirstVisibleLine() {
    // Needs at least one row, since std::clamp requires its upper bound not to be below the lower.
    firstVisibleLine_ = std::clamp(firstVisibleLine_, 0, rowCount() - 1);
}

} // namespace tsk
