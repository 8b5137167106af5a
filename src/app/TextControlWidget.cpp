/*
 * Puts a Qt face on a text control that holds CP932 bytes and does its own layout. Keys, mouse and
 * input method events become offsets or encoded bytes for the control; its change listener then
 * calls refresh(), which sets the scroll bars, repaints and reports the caret. Moves of the caret
 * alone go through moveCaret(), which refreshes by itself. Scrolling runs both ways between bars
 * and control, with a flag that stops the loop. desiredX_ remembers the column for vertical moves,
 * and -1 means none is held.
 */
#include "TextControlWidget.h"

#include "ClipboardBytes.h"
#include "sjis/Cp932Codec.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace tsk {

namespace {

QString toQString(const std::u16string& text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

std::u16string toU16(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          std::size_t(text.size()));
}

// Offset of the character before `offset`, a CR LF counting as one.
int previousOffset(const std::string& text, int offset) {
    // With the bytes a, CR, LF, b, offset 3 steps back to 1, so the caret does not stop between CR
    // and LF. Other steps go through the codec helper, because the second byte of a CP932
    // character can look like an ASCII character.
    if (offset >= 2 && text[std::size_t(offset) - 1] == '\n' &&
        text[std::size_t(offset) - 2] == '\r')
        return offset - 2;
    return int(sjis::previousCharOffset(text, std::size_t(offset)));
}

// The forward counterpart: in a, CR, LF, b, offset 1 steps to 3.
int nextOffset(const std::string& text, int offset) {
    if (std::size_t(offset) + 1 < text.size() && text[std::size_t(offset)] == '\r' &&
        text[std::size_t(offset) + 1] == '\n')
        return offset + 2;
    return int(sjis::nextCharOffset(text, std::size_t(offset)));
}

} // namespace

TextControlWidget::TextControlWidget(QWidget* parent)
    : QAbstractScrollArea(parent),
      metrics_(std::make_unique<QtTextMetrics>(QFont(QStringLiteral("IPAGothic"), 12))),
      control_(std::make_unique<TextControl>(*metrics_)) {
    beep = [] { QApplication::beep(); };
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // paintEvent fills the background itself.
    viewport()->setAutoFillBackground(false);
    control_->SetWordWrap(true);
    // Edits made through the control refresh the widget from here, which is why the typing and
    // deleting methods do not call refresh().
    control_->AddChangeListener([this](const TextChange&) { refresh(); });
}

TextControlWidget::~TextControlWidget() = default;

void TextControlWidget::setTextFont(const QFont& font) {
    auto metrics = std::make_unique<QtTextMetrics>(font);
    // The control is switched to the new metrics first; the assignment below destroys the old
    // ones, which it must no longer be using.
    control_->SetMetrics(*metrics);
    metrics_ = std::move(metrics);
    refresh();
}

// Also runs after a resize or a font change, so caretMoved can be emitted while the caret's offset
// is the same.
void TextControlWidget::refresh() {
    syncScrollBars();
    viewport()->update();
    emit caretMoved();
}

void TextControlWidget::syncScrollBars() {
    // Setting a range or value calls scrollContentsBy, which would push half-updated bar positions
    // back into the control.
    syncing_ = true;
    int lines = control_->GetLineCount();
    // With 100 lines and 30 visible the range ends at 70, which puts the last line at the bottom
    // of the window.
    verticalScrollBar()->setRange(0, std::max(0, lines - control_->VisibleLineCount()));
    verticalScrollBar()->setPageStep(control_->VisibleLineCount());
    verticalScrollBar()->setValue(control_->GetFirstVisibleLine());
    // Only the rows in view are measured, so the horizontal range follows what is on screen.
    int widest = 0;
    for (const DisplayRow& row : control_->GetVisibleRows())
        widest = std::max(widest, row.x.empty() ? 0 : row.x.back());
    int scroll = control_->GetHorizontalScroll();
    // Row positions already have the scroll taken off, so it is added back: widest 900, scroll
    // 100, width 800 and a character of 8 give 208. Taking at least the current scroll keeps the
    // view from jumping left when the rows in view are short.
    int reach =
        std::max(scroll, widest + scroll - viewport()->width() + metrics_->averageCharWidth());
    horizontalScrollBar()->setRange(0, control_->IsWordWrap() ? 0 : std::max(0, reach));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setValue(scroll);
    syncing_ = false;
}

void TextControlWidget::scrollContentsBy(int, int) {
    if (syncing_)
        return;
    // LineScroll takes a distance, so the bar's absolute line is turned into the difference from
    // the present first line.
    control_->LineScroll(0, verticalScrollBar()->value() - control_->GetFirstVisibleLine());
    control_->SetHorizontalScroll(horizontalScrollBar()->value());
    viewport()->update();
}

void TextControlWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The control needs the new size before refresh() asks it for visible lines and rows.
    control_->SetClientSize(viewport()->width(), viewport()->height());
    refresh();
}

void TextControlWidget::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    painter.setFont(metrics_->font());
    // Later steps paint over earlier ones: text, then overlays, then the caret on top.
    for (const DisplayRow& row : control_->GetVisibleRows())
        paintRow(painter, row);
    for (const Overlay& overlay : overlays_)
        overlay(painter);
    paintCaret(painter);
}

void TextControlWidget::paintRow(QPainter& painter, const DisplayRow& row) {
    int height = metrics_->lineHeight();
    // A negative selectionLeft means the row has no selection. A selected line end adds one
    // average character width, so the selection can be seen even on an empty line.
    if (row.selectionLeft >= 0) {
        int right = row.selectionRight + (row.lineEndSelected ? metrics_->averageCharWidth() : 0);
        painter.fillRect(row.selectionLeft, row.y, right - row.selectionLeft, height,
                         palette().highlight());
    }
    int baseline = row.y + metrics_->ascent();
    // Characters are drawn one by one at the positions the control worked out, so what is seen
    // agrees with the caret and with mouse hits. A tab draws nothing, as its width is already in
    // the next position.
    for (std::size_t i = 0; i < row.text.size(); ++i) {
        char16_t ch = row.text[i];
        if (ch == u'\t')
            continue;
        bool selected = row.selectionLeft >= 0 && row.x[i] >= row.selectionLeft &&
                        row.x[i] < row.selectionRight;
        painter.setPen(selected ? palette().highlightedText().color() : palette().text().color());
        painter.drawText(row.x[i], baseline, QString(QChar(ch)));
    }
}

void TextControlWidget::paintCaret(QPainter& painter) {
    // Text being composed is drawn even without focus; the plain caret is not.
    if (!hasFocus() && preedit_.isEmpty())
        return;
    TextRect caret = control_->GetCaretRect();
    // The composition is not part of the document yet. It is painted over the text after the
    // caret, on a cleared background, with a line beneath it.
    if (!preedit_.isEmpty()) {
        int width = QFontMetrics(metrics_->font()).horizontalAdvance(preedit_);
        painter.fillRect(caret.left, caret.top, width, caret.bottom - caret.top, palette().base());
        painter.setPen(palette().text().color());
        painter.drawText(caret.left, caret.top + metrics_->ascent(), preedit_);
        painter.drawLine(caret.left, caret.bottom - 1, caret.left + width, caret.bottom - 1);
        return;
    }
    painter.fillRect(caret.left, caret.top, 2, caret.bottom - caret.top, palette().text());
}

// Common end of typing, Enter, Tab and paste: the bytes replace the selection. If the control is
// read-only or refuses them, it beeps and returns false.
bool TextControlWidget::typeBytes(std::string_view bytes) {
    if (control_->IsReadOnly() || !control_->ReplaceSel(bytes, true)) {
        beep();
        return false;
    }
    desiredX_ = -1;
    return true;
}

bool TextControlWidget::typeText(const QString& text) {
    EncodedText encoded = Cp932Codec::instance().encode(toU16(text));
    // One character that CP932 cannot hold refuses the whole text, so nothing is inserted in part.
    if (!encoded.ok()) {
        beep();
        return false;
    }
    return typeBytes(encoded.bytes);
}

void TextControlWidget::moveCaret(int offset, bool extend) {
    if (extend)
        control_->ExtendSel(offset);
    else
        control_->SetSel(offset, offset);
    control_->ScrollCaret();
    // A caret move changes no text, so the change listener does not do this.
    refresh();
}

bool TextControlWidget::deleteCharacter(bool backwards) {
    if (control_->IsReadOnly()) {
        beep();
        return false;
    }
    TextSelection selection = control_->GetSel();
    // Without a selection, the neighbouring character is selected first and then removed like any
    // selection; a CR LF pair or a two-byte character goes as a whole. At either end of the text
    // there is no neighbour, and it returns false without a beep.
    if (selection.start == selection.end) {
        const std::string& text = control_->Text();
        int caret = selection.start;
        int other = backwards ? previousOffset(text, caret) : nextOffset(text, caret);
        if (other == caret)
            return false;
        control_->SetSel(std::min(caret, other), std::max(caret, other));
    }
    return control_->ReplaceSel("", true);
}

void TextControlWidget::moveVertically(int lines, bool extend) {
    TextRect caret = control_->GetCaretRect();
    if (desiredX_ < 0)
        desiredX_ = caret.left;
    int target = control_->ActiveOffset();
    int line = control_->LineFromChar(target) + lines;
    line = std::clamp(line, 0, control_->GetLineCount() - 1);
    int first = control_->GetFirstVisibleLine();
    int visible = control_->VisibleLineCount();
    if (line < first)
        control_->LineScroll(0, line - first);
    else if (line >= first + visible)
        control_->LineScroll(0, line - (first + visible - 1));
    int y =
        control_->GetRect().top + (line - control_->GetFirstVisibleLine()) * metrics_->lineHeight();
    // Held in a local and put back, so nothing set off by the move can change the column.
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
    DisplayRow row = control_->GetDisplayRow(control_->LineFromChar(caret));
    switch (event->key()) {
    case Qt::Key_Left:
        // Without Shift, a selection collapses to its left edge, or to its right edge for the
        // Right key, instead of moving one character on.
        moveCaret(!extend && selection.start != selection.end ? selection.start
                                                              : previousOffset(text, caret),
                  extend);
        break;
    case Qt::Key_Right:
        moveCaret(!extend && selection.start != selection.end ? selection.end
                                                              : nextOffset(text, caret),
                  extend);
        break;
    case Qt::Key_Home:
        // Home and End work on the display row, so in a wrapped line they stop at the wrap; Ctrl
        // takes them to the ends of the text.
        moveCaret(control ? 0 : row.start, extend);
        break;
    case Qt::Key_End:
        moveCaret(control ? int(text.size()) : row.end, extend);
        break;
    case Qt::Key_Up:
        // Vertical moves return here, past the reset below, because they need the remembered
        // column.
        moveVertically(-1, extend);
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
    // Shortcuts and navigation come first; what they decline is tried as an editing key, and then
    // as text.
    if (handleShortcut(event) || navigate(event))
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Line ends are stored as CR LF, which the stepping and copying code counts on.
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
    QString typed = event->text();
    // Ctrl and Alt combinations are passed to the base class rather than typed.
    bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                     !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable)
        typeText(typed);
    else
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
    // The drag must have begun with a press here, and the button must still be down.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    moveCaret(hitOffset(event->position().toPoint()), true);
}

void TextControlWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}

void TextControlWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click arrives as this event instead of a press, so it is
    // handled as one and can start a drag.
    mousePressEvent(event);
}

void TextControlWidget::inputMethodEvent(QInputMethodEvent* event) {
    // One event can both commit text and start a new composition, so the commit is typed before
    // the new composition replaces the old; an empty one ends it.
    if (!event->commitString().isEmpty())
        typeText(event->commitString());
    preedit_ = event->preeditString();
    viewport()->update();
    event->accept();
}

QVariant TextControlWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: {
        TextRect caret = control_->GetCaretRect();
        // The caret is measured within the viewport, while Qt expects widget coordinates here, so
        // the viewport's position is added.
        QPoint origin = viewport()->geometry().topLeft();
        return QRect(origin.x() + caret.left, origin.y() + caret.top, 1, caret.bottom - caret.top);
    }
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
    viewport()->update();
}

void TextControlWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TextControlWidget::selectAll() {
    control_->SetSel(0, -1);
    refresh();
}

void TextControlWidget::copy() {
    TextSelection selection = control_->GetSel();
    // With nothing selected the clipboard keeps what it had.
    if (selection.start == selection.end)
        return;
    std::string_view bytes =
        std::string_view(control_->Text())
            .substr(std::size_t(selection.start), std::size_t(selection.end - selection.start));
    // The clipboard gets the exact bytes along with decoded text, whose line ends become single
    // LFs.
    QString text = toQString(Cp932Codec::instance().decodeText(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ClipboardBytes::put(bytes, text);
}

void TextControlWidget::cut() {
    if (control_->IsReadOnly()) {
        beep();
        return;
    }
    // The copy must come first, as the next call removes the selected text.
    copy();
    control_->ReplaceSel("", true);
}

void TextControlWidget::paste() {
    // Raw bytes are preferred since they need no conversion. If they are there but empty, nothing
    // is pasted and the text form is not tried.
    if (std::optional<std::string> bytes = ClipboardBytes::raw()) {
        if (!bytes->empty())
            typeBytes(*bytes);
        return;
    }
    QString text = QApplication::clipboard()->text();
    // Going through LF first keeps existing pairs from gaining a second CR: a CR LF b LF c becomes
    // a LF b LF c, and then both breaks become CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!text.isEmpty())
        typeText(text);
}

} // namespace tsk
