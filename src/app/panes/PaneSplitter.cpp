#include "panes/PaneSplitter.h"

#include "document/Document.h"
#include "edit/EditFeatures.h"
#include "edit/UndoController.h"
#include "frame/MainFrame.h"
#include "panes/LineJumpDialog.h"
#include "settings/SettingsStore.h"
#include "tex/EncodingController.h"
#include "view/EditorView.h"
#include "view/LineCountOverride.h"
#include "view/LineJump.h"
#include "view/WordSelection.h"

#include <QApplication>
#include <QScreen>
#include <climits>
#include <fstream>
#include <iterator>
#include <optional>

namespace tsk {

namespace {

constexpr int kMinimumPaneExtent = 10;

// Loading and copying texts would mark the document modified; every pane
// command leaves the flag as it found it.
class ModifiedFlagKeeper {
public:
    explicit ModifiedFlagKeeper(Document& document)
        : document_(document), modified_(document.IsModified()) {}
    ~ModifiedFlagKeeper() { document_.SetModifiedFlag(modified_); }
    ModifiedFlagKeeper(const ModifiedFlagKeeper&) = delete;
    ModifiedFlagKeeper& operator=(const ModifiedFlagKeeper&) = delete;

private:
    Document& document_;
    bool modified_;
};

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
    frame.takeCentralWidget();
    addWidget(&frame.view());
    frame.setCentralWidget(this);
    lastActive_ = &frame.view();
    active_ = &frame.view();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { keepCopiesAlike(now); });
}

PaneSplitter* PaneSplitter::of(QWidget& frame) {
    return frame.findChild<PaneSplitter*>(QStringLiteral("PaneSplitter"));
}

EditorView* PaneSplitter::logPane() const {
    return otherIsLog_ ? other_ : nullptr;
}

EditorView& PaneSplitter::textPane() const {
    return otherIsLog_ ? frame_.view() : activePane();
}

EditorView& PaneSplitter::activePane() const {
    return other_ && active_ == other_ ? *other_ : frame_.view();
}

int PaneSplitter::lineHeight() const {
    int height = QFontMetrics(frame_.view().textFont()).boundingRect(QLatin1Char('M')).height();
    return height > 0 ? height : 18;
}

int PaneSplitter::half() const {
    return height() / (2 * lineHeight());
}

bool PaneSplitter::firstIsActive() const {
    return &activePane() == widget(0);
}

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
    removeSecond(!otherIsLog_ && !keepLeft, 0);
}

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
    bool hadFocus = other_->hasFocus();
    EditorView* gone = other_;
    undoController(frame_).follow(view);
    other_ = nullptr;
    otherIsLog_ = false;
    lastActive_ = active_ = &view;
    delete gone;
    restoreWordWrap();
    if (hadFocus)
        view.setFocus();
    view.refresh();
}

EditorView* PaneSplitter::makePane(Side side) {
    EditorView& view = frame_.view();
    other_ = new EditorView(frame_.settings(), frame_.prompter(), frame_.document(),
                            frame_.commandLine());
    other_->setTextFont(view.textFont());
    other_->control().SetTabStops(view.control().GetTabStops());
    other_->control().SetWordWrap(view.control().IsWordWrap());
    insertWidget(side == Side::First ? 0 : 1, other_);
    other_->show();
    return other_;
}

EditorView* PaneSplitter::makeTextPane() {
    EditorView* pane = makePane(Side::Second);
    undoController(frame_).attachPane(*pane);
    return pane;
}

void PaneSplitter::split(Qt::Orientation orientation, int firstExtent) {
    setOrientation(orientation);
    int total = orientation == Qt::Vertical ? height() : width();
    firstExtent = std::clamp(firstExtent, kMinimumPaneExtent,
                             std::max(kMinimumPaneExtent, total - kMinimumPaneExtent));
    setSizes({firstExtent, total - firstExtent});
    // The panes take their new sizes now, so that the scrolling that follows
    // sees the final client areas.
    for (int i = 0; i < count(); ++i)
        widget(i)->resize(orientation == Qt::Vertical ? QSize(width(), sizes()[i])
                                                      : QSize(sizes()[i], height()));
}

void PaneSplitter::restoreWordWrap() {
    EditorView& view = frame_.view();
    view.control().SetWordWrap(view.wordWrap());
}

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
    EditorView* bottom = makeTextPane();
    split(Qt::Vertical, rows * lineHeight() - 5);
    document.UpdateAllViews(bottom, hint::kCommon);
    bottom->setDocumentText(text);
    int bottomLine = top.control().GetFirstVisibleLine() + rows;
    bottom->control().LineScroll(0, bottomLine);
    if (caretLine >= bottomLine) {
        placeCaret(*bottom, caret);
        bottom->setFocus();
    } else {
        placeCaret(*bottom, bottom->control().LineIndex(bottomLine));
        bottom->control().LineScroll(0, bottomLine - bottom->control().GetFirstVisibleLine());
        placeCaret(top, caret);
        top.setFocus();
    }
    active_ = lastActive_ = caretLine >= bottomLine ? bottom : &top;
}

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
    EditorView* right = makeTextPane();
    split(Qt::Horizontal, width() / 2 - 18);
    right->setDocumentText(text);
    int first = left.control().GetFirstVisibleLine();
    right->control().LineScroll(0, first);
    placeCaret(*right, right->control().LineIndex(first));
    placeCaret(left, caret);
    left.setFocus();
    active_ = lastActive_ = &left;
}

void PaneSplitter::logRow() {
    Document& document = frame_.document();
    ModifiedFlagKeeper keeper(document);
    frame_.settings().WriteProfileInt("Settings", "PL", 0);
    if (!fileExists(logPath()))
        return;
    if (hasRows()) {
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
    EditorView* log = makePane(Side::First);
    otherIsLog_ = true;
    log->viewport()->installEventFilter(this);
    split(orientation, columns ? width() / 2 - 3 : 2 * rows * lineHeight() / 3);
    log->control().SetReadOnly(true);
    setLogText(readBytes(logPath()));
    frame_.document().UpdateAllViews(log, columns ? hint::kLogAsColumn : hint::kLogAsRow);
    frame_.document().UpdateAllViews(&text, hint::kLogShown);
    if (columns)
        text.control().SetWordWrap(false);
    int screenHeight = QApplication::primaryScreen()->availableGeometry().height();
    int lines = log->control().GetLineCount();
    log->control().LineScroll(0, columns ? lines - 2 * rows - 1
                                         : lines - screenHeight / (3 * lineHeight()) - 2);
    log->refresh();
    placeCaret(text, caret);
    text.setFocus();
    active_ = lastActive_ = &text;
}

void PaneSplitter::showLog(const std::string& text) {
    if (!otherIsLog_)
        return;
    setLogText(text);
}

// A log written in another encoding (platex run with -kanji=utf8, say) is
// shown converted; the file itself stays as it is.
void PaneSplitter::setLogText(const std::string& text) {
    CompileTarget target = compileTarget();
    std::optional<std::string> converted;
    if (auto* encoding = frame_.findChild<EncodingController*>())
        converted = encoding->converter().ConvertLogFile(target.file(target.extension), text);
    other_->setDocumentText(converted.value_or(text));
}

CompileTarget PaneSplitter::compileTarget() const {
    return CompileTarget::forDocument(frame_.document().GetPathName(), frame_.settings());
}

std::string PaneSplitter::logPath() const {
    return compileTarget().file(".log");
}

void PaneSplitter::scrollLogToEnd() {
    if (!otherIsLog_)
        return;
    TextControl& log = other_->control();
    log.LineScroll(0, log.GetLineCount() + log.GetClientHeight() / (2 * lineHeight()) - 3);
    other_->refresh();
}

void PaneSplitter::closeSplit() {
    ModifiedFlagKeeper keeper(frame_.document());
    if (hasColumns())
        closeColumns();
    if (hasRows())
        closeRows();
}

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
    if (control.IsWordWrap() && jumpLogical_)
        jumpLine_ = static_cast<std::uint32_t>(target.jumpLine);
    JumpToLine(control, target);
    pane->refresh();
    pane->setFocus();
}

void PaneSplitter::jumpFromLog() {
    if (!otherIsLog_)
        return;
    long line = LogLineNumber(other_->control().GetSelText());
    if (line == 0)
        return;
    EditorView& text = frame_.view();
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
    return QSplitter::eventFilter(watched, event);
}

void PaneSplitter::keepCopiesAlike(QWidget* focused) {
    if (!other_ || (focused != other_ && focused != &frame_.view()))
        return;
    auto* now = static_cast<EditorView*>(focused);
    active_ = now;
    if (otherIsLog_ || now == lastActive_)
        return;
    undoController(frame_).follow(*now);
    ModifiedFlagKeeper keeper(frame_.document());
    frame_.document().MoveViewToEnd(lastActive_);
    if (now->control().Text() != lastActive_->control().Text())
        setTextKeepingTop(*now, lastActive_->control().GetWindowText());
    lastActive_ = now;
}

void PaneSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    if (!isSplit())
        return;
    int halfExtent =
        std::max(kMinimumPaneExtent, (orientation() == Qt::Vertical ? height() : width()) / 2);
    setSizes({halfExtent, halfExtent});
}

} // namespace tsk
