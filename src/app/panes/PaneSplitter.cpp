/*
 * Divides the frame's central area between its own text view and at most one second pane, either a
 * copy of the text or the compile log. Closing a split deletes the second pane; if that was a text
 * copy in use, its text, scroll position and selection first move to the frame's view. Two copies
 * are not matched on each edit: the text is carried across when the other pane becomes active,
 * with lastActive_ naming the pane it comes from. The split and log commands close an existing
 * split before they make another.
 */
#include "panes/PaneSplitter.h"

#include "document/Document.h"
#include "edit/EditFeatures.h"
#include "edit/UndoController.h"
#include "frame/IdleNotifier.h"
#include "frame/MainFrame.h"
#include "panes/LineJumpDialog.h"
#include "settings/SettingsStore.h"
#include "tex/LogPaneText.h"
#include "view/EditorView.h"
#include "view/LineCountOverride.h"
#include "view/LineJump.h"
#include "view/WordSelection.h"

#include <climits>
#include <fstream>
#include <iterator>

namespace tsk {

namespace {

constexpr int kMinimumPaneExtent = 10;

// Loading and copying texts would mark the document modified; every pane
// command leaves the flag as it found it.
class ModifiedFlagKeeper {
public:
    explicit ModifiedFlagKeeper(Document& document)
        : document_(document), modified_(document.IsModified()) {}
    // Restoring in the destructor covers the early returns of the commands too.
    ~ModifiedFlagKeeper() { document_.SetModifiedFlag(modified_); }
    ModifiedFlagKeeper(const ModifiedFlagKeeper&) = delete;
    ModifiedFlagKeeper& operator=(const ModifiedFlagKeeper&) = delete;

private:
    Document& document_;
    bool modified_;
};

// A file that cannot be opened gives an empty string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool fileExists(const std::string& path) {
    return std::ifstream(path, std::ios::binary).good();
}

// Puts the caret at the start of the pane's first visible line after the
// text changed under it, keeping that line at the top.
void setTextKeepingTop(EditorView& pane, const std::string& text) {
    int first = pane.control().GetFirstVisibleLine();
    pane.setDocumentText(text);
    // LineScroll moves by a distance, so the line wanted is turned into a difference from the line
    // now at the top.
    pane.control().LineScroll(0, first - pane.control().GetFirstVisibleLine());
    int start = pane.control().LineIndex(pane.control().GetFirstVisibleLine());
    pane.control().SetSel(start, start);
    pane.refresh();
}

void placeCaret(EditorView& pane, int offset) {
    pane.control().SetSel(offset, offset);
    pane.control().ScrollCaret();
    pane.refresh();
}

} // namespace

PaneSplitter::PaneSplitter(MainFrame& frame) : QSplitter(&frame), frame_(frame) {
    setObjectName(QStringLiteral("PaneSplitter"));
    setChildrenCollapsible(false);
    // QMainWindow deletes its old central widget when another is set, so the old one is taken out
    // before the splitter goes in.
    frame.takeCentralWidget();
    addWidget(&frame.view());
    frame.setCentralWidget(this);
    lastActive_ = &frame.view();
    connect(&frame, &MainFrame::activeViewChanged, this, &PaneSplitter::keepCopiesAlike);
    connect(&frame.idleNotifier(), &IdleNotifier::idle, this, &PaneSplitter::keepSettingsAlike);
}

PaneSplitter* PaneSplitter::of(QWidget& frame) {
    return frame.findChild<PaneSplitter*>(QStringLiteral("PaneSplitter"));
}

EditorView* PaneSplitter::logPane() const {
    return otherIsLog_ ? other_ : nullptr;
}

// Beside a log the text is in the frame's view, even while the log pane is the active one.
EditorView& PaneSplitter::textPane() const {
    return otherIsLog_ ? frame_.view() : activePane();
}

EditorView& PaneSplitter::activePane() const {
    return frame_.activeView();
}

// The rows the panes really show, so that "half" fills half the window.
int PaneSplitter::lineHeight() const {
    int height = frame_.view().lineHeight();
    // The fallback for a height that is not positive also keeps half() from dividing by zero.
    return height > 0 ? height : 18;
}

int PaneSplitter::half() const {
    // Whole text rows in half the splitter: a height of 720 with rows of 18 gives 20.
    return height() / (2 * lineHeight());
}

bool PaneSplitter::firstIsActive() const {
    return &activePane() == widget(0);
}

// A log pane is simply dropped, and so is the lower copy while the upper pane is active. If the
// lower copy is active, its state moves to the frame's view, scrolled up by half a window.
void PaneSplitter::closeRows() {
    if (otherIsLog_)
        removeSecond(false, 0);
    else if (!firstIsActive())
        removeSecond(true, half());
    else
        removeSecond(false, 0);
}

void PaneSplitter::closeColumns() {
    bool keepLeft = otherIsLog_ || firstIsActive();
    // The right pane's state is kept only when it is a text copy and the active pane. No rows are
    // added above, as both panes start at the same height.
    removeSecond(!otherIsLog_ && !keepLeft, 0);
}

// Needs a second pane to exist. The frame's view is the one that survives; keepSecond tells
// whether it first takes over the state of the pane being deleted.
void PaneSplitter::removeSecond(bool keepSecond, int scrollUp) {
    EditorView& view = frame_.view();
    if (keepSecond) {
        TextControl& from = other_->control();
        if (from.Text() != view.control().Text())
            view.setDocumentText(from.GetWindowText());
        int first = std::max(0, from.GetFirstVisibleLine() - scrollUp);
        view.control().LineScroll(0, first - view.control().GetFirstVisibleLine());
        TextSelection selection = from.GetSel();
        view.control().SetSel(selection.start, selection.end);
    }
    // Read before the pane is deleted, so that the focus can pass to the surviving view.
    bool hadFocus = other_->hasFocus();
    EditorView* gone = other_;
    // Undo is moved to the surviving view, and the members stop pointing at the old pane, before
    // setActiveView can signal the change. keepCopiesAlike then finds no second pane and copies
    // nothing; the delete comes after that.
    undoController(frame_).follow(view);
    other_ = nullptr;
    otherIsLog_ = false;
    lastActive_ = &view;
    frame_.setActiveView(view);
    delete gone;
    restoreWordWrap();
    if (hadFocus)
        view.setFocus();
    view.refresh();
}

EditorView* PaneSplitter::makePane(ViewRole role) {
    other_ = &frame_.createView(role);
    otherIsLog_ = role == ViewRole::Log;
    // A log goes in front of the text view, above or to the left; a text copy goes behind it.
    // firstIsActive depends on this order.
    insertWidget(otherIsLog_ ? 0 : 1, other_);
    other_->show();
    return other_;
}

void PaneSplitter::split(Qt::Orientation orientation, int firstExtent) {
    setOrientation(orientation);
    int total = orientation == Qt::Vertical ? height() : width();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires: a total of 15 gives the bounds 10 and 10, not 10 and 5.
    firstExtent = std::clamp(firstExtent, kMinimumPaneExtent,
                             std::max(kMinimumPaneExtent, total - kMinimumPaneExtent));
    setSizes({firstExtent, total - firstExtent});
    // The panes take their new sizes now, so that the scrolling that follows
    // sees the final client areas.
    for (int i = 0; i < count(); ++i)
        widget(i)->resize(orientation == Qt::Vertical ? QSize(width(), sizes()[i])
                                                      : QSize(sizes()[i], height()));
}

// What a pane's height spends besides its rows of text: its frame, a
// horizontal scroll bar, the calculation ruler's row.
int PaneSplitter::rowsChrome(const EditorView& pane) const {
    return pane.height() - pane.viewport()->height() + pane.control().GetRect().top;
}

// Splitting into columns turns wrapping off in the control; this sets it again from the view's own
// setting.
void PaneSplitter::restoreWordWrap() {
    EditorView& view = frame_.view();
    view.control().SetWordWrap(view.wordWrap());
}

// Works as a toggle: existing rows, a log among them, are closed and nothing more happens.
// Existing columns are closed first and then replaced by rows.
void PaneSplitter::splitRow() {
    Document& document = frame_.document();
    ModifiedFlagKeeper keeper(document);
    if (hasRows()) {
        closeRows();
        document.UpdateAllViews(nullptr, hint::kSplitOrLog);
        return;
    }
    if (hasColumns()) {
        closeColumns();
        document.UpdateAllViews(nullptr, hint::kSplitOrLog);
    }
    EditorView& top = frame_.view();
    int caret = top.control().GetSel().start;
    int caretLine = top.control().LineFromChar(caret);
    LineCountOverride = top.control().GetLineCount();
    std::string text = top.control().GetWindowText();
    int rows = half();
    EditorView* bottom = makePane(ViewRole::Text);
    split(Qt::Vertical, rows * lineHeight() - 5 + rowsChrome(top));
    document.UpdateAllViews(bottom, hint::kCommon);
    bottom->setDocumentText(text);
    int bottomLine = top.control().GetFirstVisibleLine() + rows;
    bottom->control().LineScroll(0, bottomLine);
    if (caretLine >= bottomLine) {
        placeCaret(*bottom, caret);
        bottom->setFocus();
    } else {
        placeCaret(*bottom, bottom->control().LineIndex(bottomLine));
        // Placing the caret may have scrolled the pane, so the border line is brought back to its
        // top.
        bottom->control().LineScroll(0, bottomLine - bottom->control().GetFirstVisibleLine());
        placeCaret(top, caret);
        top.setFocus();
    }
    activate(caretLine >= bottomLine ? *bottom : top);
}

// Also a toggle, with rows closed first. Unlike splitRow, it leaves caret and focus in the frame's
// view, and both panes start at the same line.
void PaneSplitter::splitColumn() {
    Document& document = frame_.document();
    ModifiedFlagKeeper keeper(document);
    if (hasColumns()) {
        closeColumns();
        document.UpdateAllViews(nullptr, hint::kSplitOrLog);
        return;
    }
    if (hasRows())
        closeRows();
    EditorView& left = frame_.view();
    std::string text = left.control().GetWindowText();
    int caret = left.control().GetSel().start;
    // Side by side, neither pane wraps; closing the split brings wrap back.
    left.control().SetWordWrap(false);
    LineCountOverride = left.control().GetLineCount();
    EditorView* right = makePane(ViewRole::Text);
    split(Qt::Horizontal, width() / 2 - 18);
    right->setDocumentText(text);
    // Read after wrapping is off and the panes have their sizes, so that the line number fits the
    // unwrapped copy on the right.
    int first = left.control().GetFirstVisibleLine();
    right->control().LineScroll(0, first);
    placeCaret(*right, right->control().LineIndex(first));
    placeCaret(left, caret);
    left.setFocus();
    activate(left);
}

void PaneSplitter::logRow() {
    Document& document = frame_.document();
    ModifiedFlagKeeper keeper(document);
    // Written before the test for the log file, so the setting becomes 0 even when there is no log
    // to show.
    frame_.settings().WriteProfileInt("Settings", "PL", 0);
    if (!fileExists(logPath()))
        return;
    if (hasRows()) {
        // Remembered beforehand, because closeRows clears otherIsLog_.
        bool wasLog = otherIsLog_;
        closeRows();
        if (wasLog)
            document.UpdateAllViews(nullptr, hint::kSplitOrLog);
        return;
    }
    if (hasColumns()) {
        closeColumns();
        document.UpdateAllViews(nullptr, hint::kSplitOrLog);
    }
    showLogPane(Qt::Vertical);
}

// Closes any columns, whether they hold a log or a copy; rows are replaced by a log column.
void PaneSplitter::logColumn() {
    Document& document = frame_.document();
    ModifiedFlagKeeper keeper(document);
    frame_.settings().WriteProfileInt("Settings", "PL", 0);
    if (!fileExists(logPath()))
        return;
    if (hasColumns()) {
        closeColumns();
        document.UpdateAllViews(nullptr, hint::kSplitOrLog);
        return;
    }
    if (hasRows())
        closeRows();
    showLogPane(Qt::Horizontal);
}

void PaneSplitter::showLogPane(Qt::Orientation orientation) {
    EditorView& text = frame_.view();
    int caret = text.control().GetSel().start;
    int rows = half();
    bool columns = orientation == Qt::Horizontal;
    EditorView* log = makePane(ViewRole::Log);
    // Lets eventFilter see double clicks in the log's text area.
    log->viewport()->installEventFilter(this);
    // As a row the log gets about a third of the height: 20 half rows of 18 make 2 * 20 * 18 / 3 =
    // 240 out of 720.
    split(orientation, columns ? width() / 2 - 3 : 2 * rows * lineHeight() / 3);
    log->control().SetReadOnly(true);
    setLogText(readBytes(logPath()));
    frame_.document().UpdateAllViews(log, columns ? hint::kLogAsColumn : hint::kLogAsRow);
    frame_.document().UpdateAllViews(&text, hint::kLogShown);
    if (columns)
        text.control().SetWordWrap(false);
    // Comes after the sizes and the text are set, since the scroll distance depends on both.
    scrollLogToEnd();
    placeCaret(text, caret);
    text.setFocus();
    activate(text);
}

void PaneSplitter::showLog(const std::string& text) {
    // Without this test the text could go to a missing pane or overwrite a copy of the document.
    if (!otherIsLog_)
        return;
    setLogText(text);
}

void PaneSplitter::setLogText(const std::string& text) {
    LogPaneText(frame_).show(*other_, text, compileTarget());
}

CompileTarget PaneSplitter::compileTarget() const {
    return CompileTarget::forDocument(frame_.document().GetPathName(), frame_.settings());
}

std::string PaneSplitter::logPath() const {
    return compileTarget().file(".log");
}

// The log's last line at the bottom of the pane, or the whole log at the top
// when it is shorter than the pane.
void PaneSplitter::scrollLogToEnd() {
    if (!otherIsLog_)
        return;
    TextControl& log = other_->control();
    int rows = std::max(1, log.GetClientHeight() / other_->lineHeight());
    int first = std::max(0, log.GetLineCount() - rows);
    log.LineScroll(0, first - log.GetFirstVisibleLine());
    other_->refresh();
}

void PaneSplitter::closeSplit() {
    ModifiedFlagKeeper keeper(frame_.document());
    if (hasColumns())
        closeColumns();
    if (hasRows())
        closeRows();
}

// Jumps in the active pane, or in the text view when the second pane is a log. The accepted
// entries are kept in jumpLine_ and jumpLogical_ and offered the next time; a cancelled dialog
// changes neither.
void PaneSplitter::lineJump() {
    EditorView* pane = &activePane();
    if (otherIsLog_) {
        pane = &frame_.view();
        pane->setFocus();
    }
    LineJumpDialog dialog(frame_.english(), jumpLine_, jumpLogical_, frame_.prompter(), &frame_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    jumpLine_ = dialog.line();
    jumpLogical_ = dialog.logical();
    TextControl& control = pane->control();
    LineJumpTarget target = FindLineJumpTarget(control, jumpLine_, jumpLogical_);
    // For a logical line in wrapped text the number offered next time is the one found for the
    // target, not the one typed.
    if (control.IsWordWrap() && jumpLogical_)
        jumpLine_ = static_cast<std::uint32_t>(target.jumpLine);
    JumpToLine(control, target);
    pane->refresh();
    pane->setFocus();
}

// Takes the line number from the log pane's selection and does nothing when that yields 0. The log
// pane is tested again because this call is queued and the split may have closed meanwhile.
void PaneSplitter::jumpFromLog() {
    if (!otherIsLog_)
        return;
    long line = LogLineNumber(other_->control().GetSelText());
    if (line == 0)
        return;
    EditorView& text = frame_.view();
    // long can be wider than int, so the number is limited before the cast.
    WordSelection::JumpToLogLine(text.control(),
                                 static_cast<int>(std::clamp<long>(line, -INT_MAX, INT_MAX)));
    text.refresh();
    text.setFocus();
}

bool PaneSplitter::eventFilter(QObject* watched, QEvent* event) {
    // The pane selects the word first; the jump reads that selection.
    if (otherIsLog_ && watched == other_->viewport() &&
        event->type() == QEvent::MouseButtonDblClick)
        QMetaObject::invokeMethod(this, &PaneSplitter::jumpFromLog, Qt::QueuedConnection);
    // The double click is still passed on, and the queued jump runs only after control returns to
    // the event loop.
    return QSplitter::eventFilter(watched, event);
}

void PaneSplitter::activate(EditorView& pane) {
    // Set before setActiveView, so that keepCopiesAlike takes the pane for the one already in use
    // and copies no text.
    lastActive_ = &pane;
    frame_.setActiveView(pane);
}

// Runs when a pane becomes active. With two copies of the text, the pane just left holds the
// latest edits, and they are brought into the one entered.
void PaneSplitter::keepCopiesAlike(EditorView& now) {
    if (!other_ || otherIsLog_ || &now == lastActive_)
        return;
    undoController(frame_).follow(now);
    ModifiedFlagKeeper keeper(frame_.document());
    frame_.document().MoveViewToEnd(lastActive_);
    // Equal texts are not set again, which leaves the entered pane's caret and scroll position
    // untouched.
    if (now.control().Text() != lastActive_->control().Text())
        setTextKeepingTop(now, lastActive_->control().GetWindowText());
    lastActive_ = &now;
}

// The pane the user works in leads: the other takes its tab width, word wrap
// and colouring at the next idle moment.
void PaneSplitter::keepSettingsAlike() {
    if (!other_ || otherIsLog_)
        return;
    EditorView& active = frame_.activeView();
    // The second pane may be the active one; then the frame's view is the one that follows.
    EditorView& other = &active == other_ ? frame_.view() : *other_;
    other.followSettingsOf(active);
}

// Each resize of a split window makes both panes equal, a log pane included: a height of 700 asks
// for 350 each, whatever the division was before.
void PaneSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    if (!isSplit())
        return;
    int halfExtent =
        std::max(kMinimumPaneExtent, (orientation() == Qt::Vertical ? height() : width()) / 2);
    setSizes({halfExtent, halfExtent});
}

} // namespace tsk
