/*
 * Drives a core text control from Qt events and paints its visible part. Keys, mouse and input
 * methods change the text or the selection inside the control; a text change comes back through
 * the change listener, while caret moves call refresh themselves. Both end in scheduleRepaint,
 * which drops the cached display list and updates either the touched rows or the whole viewport.
 * paintEvent then lists the rows it was asked for and draws on top of a filled background. Offsets
 * count bytes in the text's encoding, and rows are display lines, so one logical line may span
 * several rows when wrapped.
 */
#include "view/TextControlWidget.h"

#include "text/display/GutterNumbers.h"
#include "trace/Trace.h"
#include "view/ClipboardBytes.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

namespace tsk {

namespace {

// One row per step while a selection is dragged past the edge.
constexpr int kDragScrollMs = 50;

// Copies the UTF-16 units, so the result does not depend on `text` afterwards. The length is
// passed along, so an embedded zero does not cut the string short.
QString toQString(const std::u16string& text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

std::u16string toU16(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          std::size_t(text.size()));
}

// Offset of the character before `offset`, a CR LF counting as one.
int previousOffset(const std::string& text, int offset, TextEncoding encoding) {
    // In "a\r\nb" offset 3 goes back to 1, so the caret never stops between the two bytes of a
    // line break when stepping from its end.
    if (offset >= 2 && text[std::size_t(offset) - 1] == '\n' &&
        text[std::size_t(offset) - 2] == '\r')
        return offset - 2;
    return int(encoding.previousCharOffset(text, std::size_t(offset)));
}

// Offset after the character at `offset`, with CR LF again one step: in "a\r\nb" offset 1 goes to
// 3. The size test makes sure that both bytes exist before they are read.
int nextOffset(const std::string& text, int offset, TextEncoding encoding) {
    if (std::size_t(offset) + 1 < text.size() && text[std::size_t(offset)] == '\r' &&
        text[std::size_t(offset) + 1] == '\n')
        return offset + 2;
    return int(encoding.nextCharOffset(text, std::size_t(offset)));
}

} // namespace

// The control is built on *metrics_, so metrics_ must stay declared before control_ in the class:
// members are constructed in that order and destroyed in reverse.
TextControlWidget::TextControlWidget(const QFont& font, QWidget* parent)
    : QAbstractScrollArea(parent), metrics_(std::make_unique<QtTextMetrics>(font)),
      control_(std::make_unique<TextControl>(*metrics_)) {
    beep = [] { QApplication::beep(); };
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // The paint fills all it is asked for, so the window and the frame behind
    // the text need no painting first: a keystroke repaints only its rows.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The object makes the viewport its QObject parent, which deletes it; the raw pointer kept
    // here must not be deleted by hand.
    serverSync_ = new ServerSyncAhead(*viewport());
    control_->SetWordWrap(true);
    control_->AddChangeListener([this](const TextChange& change) {
        Trace::key("text changed");
        // The changed rows must be noted before the refresh, because scheduleRepaint reads them
        // and then clears them.
        noteChange(change);
        refresh();
    });
    dragScroll_.setInterval(kDragScrollMs);
    connect(&dragScroll_, &QTimer::timeout, this, &TextControlWidget::dragScrollStep);
    rebuildPainter();
    // The flash time covers a full on and off cycle, so half of it is one phase: 1000 ms gives a
    // toggle every 500 ms. The interval is never below 100 ms.
    blinkTimer_.setInterval(std::max(100, QApplication::cursorFlashTime() / 2));
    connect(&blinkTimer_, &QTimer::timeout, this, &TextControlWidget::blinkCaret);
}

TextControlWidget::~TextControlWidget() = default;

void TextControlWidget::setTextFont(const QFont& font) {
    if (font == metrics_->font())
        return;
    auto metrics = std::make_unique<QtTextMetrics>(font);
    // The control is switched to the new measures before the move assignment destroys the old
    // ones. Moving the unique_ptr leaves the new object at the same address, so what the control
    // was given stays valid.
    control_->SetMetrics(*metrics);
    metrics_ = std::move(metrics);
    rebuildPainter();
    refresh();
}

// The painter is built from the font's measures and the `english` setting, so a change to either
// must come through here, after metrics_ and settings_ hold their new values.
void TextControlWidget::rebuildPainter() {
    painter_ = std::make_unique<TextPainter>(metrics_->font(), metrics_->lineHeight(),
                                             metrics_->ascent(), settings_.english);
    fullRepaint_ = true;
}

void TextControlWidget::setDisplaySettings(const DisplaySettings& settings) {
    // Compared before settings_ is overwritten; the rebuild below has to wait until after it,
    // since it reads the new value.
    bool english = settings.english != settings_.english;
    settings_ = settings;
    if (english)
        rebuildPainter();
    // Colours and the other settings are not part of PaintedState, so scheduleRepaint could not
    // see the change by itself.
    fullRepaint_ = true;
    refresh();
}

// Must follow each change to the caret, selection, text or size that should show. caretMoved goes
// out on every call, even when the caret stayed where it was.
void TextControlWidget::refresh() {
    syncScrollBars();
    scheduleRepaint();
    emit caretMoved();
}

void TextControlWidget::syncScrollBars() {
    // Setting a bar's value makes Qt call scrollContentsBy, which would write half-updated bar
    // values back into the control. The flag makes it return at once.
    syncing_ = true;
    int lines = control_->GetLineCount();
    // The vertical bar counts display lines: 100 lines with 30 visible give a range of 0 to 70.
    verticalScrollBar()->setRange(0, std::max(0, lines - control_->VisibleLineCount()));
    verticalScrollBar()->setPageStep(control_->VisibleLineCount());
    verticalScrollBar()->setValue(control_->GetFirstVisibleLine());
    // Only the visible rows are measured, so the horizontal range can change as the text scrolls
    // vertically.
    int widest = 0;
    if (!control_->IsWordWrap()) {
        for (const DisplayRow& row : control_->GetVisibleRows())
            widest = std::max(widest, control_->PosFromChar(row.end)->x);
    }
    int scroll = control_->GetHorizontalScroll();
    // The measured x already has the scroll taken off, so it is added back. With a widest x of
    // 900, a scroll of 100, a viewport of 800 and an average character of 8, the reach is 208.
    // Taking at least the current scroll keeps setValue from clamping it when the wide row leaves
    // the view.
    int reach =
        std::max(scroll, widest + scroll - viewport()->width() + metrics_->averageCharWidth());
    horizontalScrollBar()->setRange(0, control_->IsWordWrap() ? 0 : std::max(0, reach));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setValue(scroll);
    syncing_ = false;
}

// The deltas are ignored and the bars' absolute values are applied instead. painted_ is left as it
// was, so the next scheduleRepaint sees the new first line and repaints everything; the cached
// list is likewise rejected by its state.
void TextControlWidget::scrollContentsBy(int, int) {
    if (syncing_)
        return;
    control_->LineScroll(0, verticalScrollBar()->value() - control_->GetFirstVisibleLine());
    control_->SetHorizontalScroll(horizontalScrollBar()->value());
    viewport()->update();
}

void TextControlWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The control needs the new size before the refresh, which asks it for line counts and visible
    // rows.
    control_->SetClientSize(viewport()->width(), viewport()->height());
    refresh();
}

TextControlWidget::PaintedState TextControlWidget::currentState() const {
    PaintedState state;
    state.firstLine = control_->GetFirstVisibleLine();
    state.horizontalScroll = control_->GetHorizontalScroll();
    state.lineCount = control_->GetLineCount();
    state.leftMargin = control_->GetLeftMargin();
    state.rectTop = control_->GetRect().top;
    state.caretRow = control_->LineFromChar(control_->ActiveOffset());
    TextSelection selection = control_->GetSel();
    // With an empty selection both selection rows stay -1, which addRows takes as nothing to
    // repaint.
    if (selection.start != selection.end) {
        state.selectionFirstRow = control_->LineFromChar(selection.start);
        state.selectionLastRow = control_->LineFromChar(selection.end);
    }
    return state;
}

// Repaints the rows an edit, the caret or the selection touched; anything
// that moves all rows (scrolling, a row more or less, the gutter) repaints
// the whole window.
void TextControlWidget::scheduleRepaint() {
    // The list goes even when no row moved: replacing one letter leaves PaintedState equal, and
    // the cache check in displayListOf would then keep serving the old text.
    list_.reset();
    preeditLayout_.reset();
    PaintedState now = currentState();
    PaintedState before = painted_;
    // Caret and selection rows are made equal first, so the comparison below answers only whether
    // something moved all the rows.
    before.caretRow = now.caretRow;
    before.selectionFirstRow = now.selectionFirstRow;
    before.selectionLastRow = now.selectionLastRow;
    if (fullRepaint_ || !preedit_.isEmpty() || before != now) {
        viewport()->update();
    } else {
        QRegion region;
        // Old and new places are both needed, the old to erase and the new to draw. A caret going
        // from row 4 to row 5 repaints both.
        addRows(region, painted_.caretRow, painted_.caretRow);
        addRows(region, now.caretRow, now.caretRow);
        addRows(region, painted_.selectionFirstRow, painted_.selectionLastRow);
        addRows(region, now.selectionFirstRow, now.selectionLastRow);
        if (changedRows_)
            addRows(region, changedRows_->first, changedRows_->second);
        viewport()->update(region);
    }
    painted_ = now;
    fullRepaint_ = false;
    changedRows_.reset();
    // The caret is shown and its blink phase restarted on each refresh, so it stays visible while
    // typing or moving.
    caretShown_ = true;
    if (hasFocus())
        blinkTimer_.start();
}

// A row's strip reaches one pixel into the next row, where the caret-row
// underline stands.
void TextControlWidget::addRows(QRegion& region, int firstRow, int lastRow) const {
    if (firstRow < 0)
        return;
    int height = metrics_->lineHeight();
    // With a height of 18, a text top of 0 and first visible row 10, rows 12 to 13 span y 36 up to
    // 73, the last pixel being the extra one. Rows outside the view give a strip outside the
    // viewport.
    int top = control_->GetRect().top + (firstRow - control_->GetFirstVisibleLine()) * height;
    int bottom = top + (lastRow - firstRow + 1) * height + 1;
    region += QRect(0, top, viewport()->width(), bottom - top);
}

// An edit changes the colours of its own lines only: comments and commands
// end at the line end.
void TextControlWidget::noteChange(const TextChange& change) {
    if (change.wholeText) {
        fullRepaint_ = true;
        return;
    }
    const TextControl& control = *control_;
    // The end is found with the inserted length, so the offsets are looked up in the text as it
    // stands after the change.
    int firstLogical = control.LogicalLineFromChar(change.offset);
    int lastLogical = control.LogicalLineFromChar(change.offset + change.insertedLength);
    int first = control.LineFromChar(control.LogicalLineIndex(firstLogical));
    // Takes the row where the next logical line starts, one row more than the edit needs. If the
    // edited line fills rows 5 to 7, rows 5 to 8 are repainted. The last logical line has no
    // successor and runs to the final row.
    int last = lastLogical + 1 < control.GetLogicalLineCount()
                   ? control.LineFromChar(control.LogicalLineIndex(lastLogical + 1))
                   : control.GetLineCount() - 1;
    // Changes noted before the next scheduleRepaint are merged into one span that covers them all.
    if (changedRows_) {
        first = std::min(first, changedRows_->first);
        last = std::max(last, changedRows_->second);
    }
    changedRows_ = {first, last};
}

DisplayOptions TextControlWidget::displayOptions() const {
    DisplayOptions options;
    // The pointer refers to settings_ itself, not to a copy, so the options must not be used past
    // the life of this widget. Read-only text gets no colour set.
    if (settings_.colouring && !control_->IsReadOnly())
        options.colours = &settings_.colours;
    options.texAware = settings_.texAware;
    options.calcMode = settings_.calcMode;
    options.english = settings_.english;
    options.lineNumberMode = settings_.lineNumberMode;
    options.tabWidth = settings_.tabWidth;
    options.markWidths = painter_->markWidths();
    return options;
}

const DisplayList& TextControlWidget::displayList() const {
    return displayListOf({0, INT_MAX});
}

// A keystroke repaints a row or two, so only the rows asked for are listed;
// a composition moves the rows below it, so then all are.
const DisplayList& TextControlWidget::displayListOf(RowSpan rows) const {
    if (!preedit_.isEmpty())
        rows = {0, INT_MAX};
    PaintedState state = currentState();
    bool covered =
        list_ && listState_ == state && listRows_.first <= rows.first && rows.end <= listRows_.end;
    if (!covered) {
        DisplayOptions options = displayOptions();
        list_ = BuildDisplayList(*control_, options, rows);
        // The composition is laid out against the control and then worked into the fresh list, so
        // list_ and preeditLayout_ always have to be replaced together.
        preeditLayout_.emplace(*control_, options, preedit_, preeditAttributes_);
        preeditLayout_->apply(*list_);
        listState_ = state;
        listRows_ = rows;
        Trace::key("list built");
    }
    return *list_;
}

// The display lines whose strips meet `area`.
RowSpan TextControlWidget::rowsIn(const QRect& area) const {
    const int height = metrics_->lineHeight();
    const int top = control_->GetRect().top;
    const int first = control_->GetFirstVisibleLine();
    // Division must round down on both sides of the text top, but C++ rounds toward zero, so the
    // negative side is rounded up in size and negated. With a top of 20 and a height of 18, y 38
    // gives first + 1, and y 10 gives first - 1 instead of first.
    auto rowAt = [&](int y) {
        return first + (y - top >= 0 ? (y - top) / height : -((top - y + height - 1) / height));
    };
    // QRect::bottom() is the last row of pixels inside the area, so its text row is included and
    // one is added for the exclusive end.
    return {rowAt(area.top()), rowAt(area.bottom()) + 1};
}

TextColours TextControlWidget::textColours() const {
    if (control_->IsReadOnly())
        return {Qt::black, palette().highlight().color(), palette().highlightedText().color()};
    return {ToQColor(settings_.colours.text), palette().highlight().color(),
            palette().highlightedText().color()};
}

void TextControlWidget::paintEvent(QPaintEvent* event) {
    Trace::key("paint begun");
    const QRect area = event->rect();
    // This also builds the composition layout, which the decorations and the caret below rely on.
    // While composing, all rows are listed, so the later call from caretRect finds the list
    // covered and `list` stays valid.
    const DisplayList& list = displayListOf(rowsIn(area));
    QPainter painter(viewport());
    QColor back = control_->IsReadOnly() ? ToQColor(ColorSet::kReadOnlyBack)
                                         : ToQColor(settings_.colours.back);
    // Fills the whole area before anything else is drawn; the viewport is declared opaque, so Qt
    // clears nothing beforehand.
    painter.fillRect(area, back);
    const int height = metrics_->lineHeight();
    const TextRect rect = control_->GetRect();
    painter.save();
    // Keeps horizontally scrolled text out of the left margin. The restore further down lifts this
    // clip so that the gutter and the overlays can draw there.
    painter.setClipRect(
        area.intersected(QRect(rect.left, 0, viewport()->width(), viewport()->height())));
    const TextColours colours = textColours();
    // Highlights go under the text and underlines over it, hence two calls around the rows.
    paintPreeditDecorations(painter, false);
    for (const DisplayListRow& row : list.rows) {
        if (row.row.y < area.bottom() + 1 && row.row.y + height > area.top())
            painter_->paintRow(painter, row, colours);
    }
    if (list.endOfText)
        painter_->paintMark(painter, *list.endOfText);
    paintPreeditDecorations(painter, true);
    painter.restore();
    // Set after the restore, which would otherwise undo it; the gutter and the overlays draw with
    // this font.
    painter.setFont(metrics_->font());
    paintGutter(painter, area);
    for (const Overlay& overlay : overlays_)
        overlay(painter);
    if (showsUnderline()) {
        // The line stands on the first pixel below the caret row, which is why addRows makes its
        // strips one pixel taller.
        int y = caretRect().top() + height;
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(14, y, viewport()->width() - 10, y);
    }
    paintCaret(painter);
    // The exact region is handed over rather than its bounding rectangle, so only rows really
    // painted are synced after the flush.
    serverSync_->painted(event->region());
    Trace::key("paint ended");
    Trace::start("first paint");
}

bool TextControlWidget::showsUnderline() const {
    TextSelection selection = control_->GetSel();
    return settings_.underline && !control_->IsReadOnly() && hasFocus() &&
           selection.start == selection.end && preedit_.isEmpty();
}

void TextControlWidget::paintPreeditDecorations(QPainter& painter, bool underlines) {
    if (!preeditLayout_ || !preeditLayout_->active())
        return;
    if (!underlines) {
        for (const PreeditLayout::Highlight& highlight : preeditLayout_->highlights())
            painter.fillRect(highlight.rect, highlight.brush);
        return;
    }
    for (const QRect& line : preeditLayout_->underlines())
        painter.fillRect(line, ToQColor(settings_.colours.text));
}

void TextControlWidget::paintGutter(QPainter& painter, const QRect& area) {
    if (settings_.lineNumberMode == 0 || control_->IsReadOnly())
        return;
    // The numbers end 10 pixels short of the text: a left margin of 50 gives cells 40 wide.
    const int right = control_->GetLeftMargin() - 10;
    const int height = metrics_->lineHeight();
    painter.fillRect(QRect(0, 0, right, viewport()->height()).intersected(area),
                     QColor(240, 240, 255));
    painter.setPen(QColor(100, 100, 255));
    for (const GutterNumber& number :
         GutterNumbers(*control_, settings_.lineNumberMode, settings_.calcRuler)) {
        QRect cell(0, number.row * height, right, height);
        if (cell.intersects(area))
            painter.drawText(cell, Qt::AlignRight | Qt::AlignTop,
                             QString::number(number.number) + QLatin1Char(':'));
    }
}

QRect TextControlWidget::caretRect() const {
    if (!preedit_.isEmpty()) {
        // Called for its side effect: a refresh drops preeditLayout_, and building the list
        // creates it again. A composition without a caret yields an invalid rectangle, which
        // paintCaret skips.
        displayList();
        if (preeditLayout_->active())
            return preeditLayout_->caret().value_or(QRect());
    }
    TextRect caret = control_->GetCaretRect();
    return QRect(caret.left, caret.top, 2, caret.bottom - caret.top);
}

void TextControlWidget::paintCaret(QPainter& painter) {
    QRect caret = caretRect();
    if (hasFocus() && caretShown_ && caret.isValid())
        painter.fillRect(caret, ToQColor(settings_.colours.text));
}

// Only the caret's own pixels are repainted.
void TextControlWidget::blinkCaret() {
    if (!hasFocus())
        return;
    caretShown_ = !caretShown_;
    viewport()->update(caretRect());
}

bool TextControlWidget::typeBytes(std::string_view bytes) {
    // A read-only text is refused before the control is touched. On success nothing is repainted
    // from here, as the change listener does that.
    if (control_->IsReadOnly() || !control_->ReplaceSel(bytes, true)) {
        beep();
        return false;
    }
    // -1 means that no column is remembered, so the next vertical move starts from the caret's own
    // x.
    desiredX_ = -1;
    return true;
}

bool TextControlWidget::typesText(const QKeyEvent& event) {
    const QString typed = event.text();
    // The empty test must come first, as front() needs an element. Converting to UCS-4 joins a
    // surrogate pair into one code point before it is judged.
    return !typed.isEmpty() && QChar::isPrint(typed.toUcs4().front()) &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The text goes in whole or not at all: one character that cannot be encoded refuses the entire
// string.
bool TextControlWidget::typeText(const QString& text) {
    EncodedText encoded = control_->encoding().encode(toU16(text));
    if (!encoded.ok()) {
        beep();
        return false;
    }
    return typeBytes(encoded.bytes);
}

// Leaves desiredX_ alone, so each caller decides whether the remembered column survives.
void TextControlWidget::moveCaret(int offset, bool extend) {
    if (extend)
        control_->ExtendSel(offset);
    else
        control_->SetSel(offset, offset);
    control_->ScrollCaret();
    refresh();
}

bool TextControlWidget::deleteCharacter(bool backwards) {
    if (control_->IsReadOnly()) {
        beep();
        return false;
    }
    TextSelection selection = control_->GetSel();
    if (selection.start == selection.end) {
        const std::string& text = control_->Text();
        int caret = selection.start;
        int other = backwards ? previousOffset(text, caret, control_->encoding())
                              : nextOffset(text, caret, control_->encoding());
        // At the start or end of the text there is nothing to delete; this returns without a beep.
        if (other == caret)
            return false;
        // The single character is selected first, so the same replacement serves both this case
        // and an existing selection.
        control_->SetSel(std::min(caret, other), std::max(caret, other));
    }
    return control_->ReplaceSel("", true);
}

void TextControlWidget::moveVertically(int lines, bool extend) {
    TextRect caret = control_->GetCaretRect();
    // The x is remembered across consecutive vertical moves. From x 200 through a short line
    // ending at x 50, the next line is entered at 200 again.
    if (desiredX_ < 0)
        desiredX_ = caret.left;
    int target = control_->ActiveOffset();
    int line = control_->LineFromChar(target) + lines;
    line = std::clamp(line, 0, control_->GetLineCount() - 1);
    int first = control_->GetFirstVisibleLine();
    int visible = control_->VisibleLineCount();
    // The target row has to be in view first, because CharFromPos works on window positions. With
    // rows 10 to 39 visible, a move to row 40 scrolls by one.
    if (line < first)
        control_->LineScroll(0, line - first);
    else if (line >= first + visible)
        control_->LineScroll(0, line - (first + visible - 1));
    int y =
        control_->GetRect().top + (line - control_->GetFirstVisibleLine()) * metrics_->lineHeight();
    int keepX = desiredX_;
    moveCaret(control_->CharFromPos(keepX, y).offset, extend);
    desiredX_ = keepX;
}

bool TextControlWidget::navigate(QKeyEvent* event) {
    bool extend = event->modifiers() & Qt::ShiftModifier;
    bool control = event->modifiers() & Qt::ControlModifier;
    const std::string& text = control_->Text();
    int caret = control_->ActiveOffset();
    TextSelection selection = control_->GetSel();
    // Home and End use the display row, so in a wrapped line they stop at the wrap and not at the
    // ends of the logical line.
    DisplayRow row = control_->GetDisplayRow(control_->LineFromChar(caret));
    switch (event->key()) {
    case Qt::Key_Left:
        // Without Shift a selection collapses to its edge instead of stepping a character: with 4
        // to 9 selected, Left goes to 4 and Right to 9.
        moveCaret(!extend && selection.start != selection.end
                      ? selection.start
                      : previousOffset(text, caret, control_->encoding()),
                  extend);
        break;
    case Qt::Key_Right:
        moveCaret(!extend && selection.start != selection.end
                      ? selection.end
                      : nextOffset(text, caret, control_->encoding()),
                  extend);
        break;
    case Qt::Key_Home:
        moveCaret(control ? 0 : row.start, extend);
        break;
    case Qt::Key_End:
        moveCaret(control ? int(text.size()) : row.end, extend);
        break;
    case Qt::Key_Up:
        moveVertically(-1, extend);
        // Vertical moves return here to skip the reset at the end, which would forget the
        // remembered column.
        return true;
    case Qt::Key_Down:
        moveVertically(1, extend);
        return true;
    case Qt::Key_PageUp:
        moveVertically(-control_->VisibleLineCount(), extend);
        return true;
    case Qt::Key_PageDown:
        moveVertically(control_->VisibleLineCount(), extend);
        return true;
    default:
        return false;
    }
    desiredX_ = -1;
    return true;
}

bool TextControlWidget::handleShortcut(QKeyEvent* event) {
    // Qt overloads this comparison to match the key event against the platform's bindings for the
    // action; it does not compare pointers.
    if (event == QKeySequence::SelectAll)
        selectAll();
    else if (event == QKeySequence::Copy)
        copy();
    else if (event == QKeySequence::Cut)
        cut();
    else if (event == QKeySequence::Paste)
        paste();
    else
        return false;
    return true;
}

void TextControlWidget::keyPressEvent(QKeyEvent* event) {
    // Shortcuts and navigation are tried first; only keys that neither takes can change the text
    // below.
    if (handleShortcut(event) || navigate(event))
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A line break is stored as CR LF, the pair that previousOffset and nextOffset step over
        // as one.
        typeBytes("\r\n");
        return;
    case Qt::Key_Backspace:
        deleteCharacter(true);
        return;
    case Qt::Key_Delete:
        deleteCharacter(false);
        return;
    case Qt::Key_Tab:
        typeBytes("\t");
        return;
    default:
        break;
    }
    if (typesText(*event)) {
        emit inputMethodUsed(false);
        typeText(event->text());
    } else
        QAbstractScrollArea::keyPressEvent(event);
}

int TextControlWidget::hitOffset(const QPoint& point) const {
    return control_->CharFromPos(point.x(), point.y()).offset;
}

void TextControlWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    desiredX_ = -1;
    moveCaret(hitOffset(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TextControlWidget::mouseMoveEvent(QMouseEvent* event) {
    // The button state is checked as well as the flag, so a move without the left button held does
    // not extend the selection.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    dragPoint_ = event->position().toPoint();
    moveCaret(hitOffset(dragPoint_), true);
    // Past the top or the bottom the text keeps scrolling while the button
    // is held, whether the mouse moves or not.
    if (dragDirection() != 0)
        dragScroll_.start();
    else
        dragScroll_.stop();
}

int TextControlWidget::dragDirection() const {
    if (dragPoint_.y() < 0)
        return -1;
    return dragPoint_.y() >= viewport()->height() ? 1 : 0;
}

// Each tick scrolls one row and extends the selection to the character at the edge under the
// mouse's x. Scrolling comes first, since the offset found at the edge depends on it. The timer
// stops once the drag ends or the mouse is back inside.
void TextControlWidget::dragScrollStep() {
    int direction = dragDirection();
    if (!dragging_ || direction == 0) {
        dragScroll_.stop();
        return;
    }
    control_->LineScroll(0, direction);
    int edgeRow = direction < 0 ? 0 : std::max(0, viewport()->height() - 1);
    moveCaret(hitOffset(QPoint(dragPoint_.x(), edgeRow)), true);
}

void TextControlWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        dragScroll_.stop();
    }
}

void TextControlWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press, so without it a quick second click would
    // neither place the caret nor begin a drag.
    mousePressEvent(event);
}

void TextControlWidget::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty())
        commitText(event->commitString());
    bool composing = !event->preeditString().isEmpty();
    // The end of a composition counts too, because rows it had pushed down must return to their
    // places.
    if (composing || !preedit_.isEmpty())
        fullRepaint_ = true;
    // Stored before the refresh, since the repaint choice and the next display list both depend on
    // preedit_.
    preedit_ = event->preeditString();
    preeditAttributes_ = event->attributes();
    refresh();
    if (composing)
        emit inputMethodUsed(true);
    // Tells the input method to ask for the caret rectangle again, so its own window can follow
    // the caret.
    QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
    event->accept();
}

QVariant TextControlWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        // The caret is in viewport coordinates while Qt expects the widget's, so the viewport's
        // position inside the frame is added.
        return caretRect().translated(viewport()->geometry().topLeft());
    case Qt::ImFont:
        return metrics_->font();
    case Qt::ImEnabled:
        return !control_->IsReadOnly();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void TextControlWidget::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    caretShown_ = true;
    blinkTimer_.start();
    // Both the caret and the caret-row underline depend on focus, so gaining it calls for a
    // repaint.
    viewport()->update();
}

void TextControlWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    blinkTimer_.stop();
    viewport()->update();
}

// Does not call ScrollCaret, unlike moveCaret, so the selection is made without asking for a
// scroll.
void TextControlWidget::selectAll() {
    control_->SetSel(0, -1);
    refresh();
}

void TextControlWidget::copy() {
    TextSelection selection = control_->GetSel();
    if (selection.start == selection.end)
        return;
    // A view into the control's text, valid only while that text is unchanged. The clipboard
    // receives these bytes together with a Unicode form whose line breaks are plain LF.
    std::string_view bytes =
        std::string_view(control_->Text())
            .substr(std::size_t(selection.start), std::size_t(selection.end - selection.start));
    QString text = toQString(control_->encoding().decodeText(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ClipboardBytes::put(bytes, text, control_->encoding());
}

void TextControlWidget::cut() {
    if (control_->IsReadOnly()) {
        beep();
        return;
    }
    // The copy must come first, as the replacement removes the selected text.
    copy();
    control_->ReplaceSel("", true);
}

void TextControlWidget::paste() {
    // Bytes found for this encoding are inserted unchanged, with no conversion through Unicode. If
    // they are present but empty, nothing is pasted and the plain text is not tried.
    if (std::optional<std::string> bytes = ClipboardBytes::raw(control_->encoding())) {
        if (!bytes->empty())
            typeBytes(*bytes);
        return;
    }
    QString text = QApplication::clipboard()->text();
    // Breaks are first reduced to LF and then widened, so "a\r\nb\nc" becomes "a\r\nb\r\nc".
    // Widening alone would turn an existing CR LF into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!text.isEmpty())
        typeText(text);
}

} // namespace tsk
