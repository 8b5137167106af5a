/*
 * Keeps the outline dock in step with the document. Edits and caret moves only restart a timer;
 * when it runs out, rebuild parses the text again or followCaret looks up the heading at the
 * caret. Opening a document rebuilds at once, and a click on a row jumps to its source line. While
 * the dock is hidden, these edits, moves and openings start no work, so showing it has to rebuild.
 */
#include "outline/OutlineController.h"

#include "document/Document.h"
#include "frame/MainFrame.h"
#include "outline/OutlinePane.h"
#include "settings/SettingsStore.h"
#include "tex/DocumentOutline.h"
#include "tex/SourceJump.h"
#include "view/EditorView.h"

#include <QDockWidget>
#include <algorithm>

namespace tsk {

namespace {

// How long the outline waits after an edit or a caret move.
constexpr int kRebuildDelayMs = 400;
constexpr int kCaretDelayMs = 100;

// The line of `offset` counted from 1 between line feeds.
int logicalLine(const std::string& text, int offset) {
    offset = std::clamp(offset, 0, int(text.size()));
    return 1 + int(std::count(text.begin(), text.begin() + offset, '\n'));
}

} // namespace

OutlineController::OutlineController(MainFrame& frame)
    : QObject(&frame), frame_(frame), dock_(new QDockWidget(&frame)),
      pane_(new OutlinePane(frame.english(), dock_)) {
    dock_->setObjectName(QStringLiteral("OutlineDock"));
    dock_->setWindowTitle(frame.english() ? QStringLiteral("Outline")
                                          : QStringLiteral("アウトライン"));
    // Without the closable feature the dock has no close button of its own.
    dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock_->setWidget(pane_);
    frame.addDockWidget(Qt::LeftDockWidgetArea, dock_);
    dock_->hide();

    // Starting a running timer begins its wait anew, so a burst of edits ends in a single rebuild.
    rebuildTimer_.setSingleShot(true);
    rebuildTimer_.setInterval(kRebuildDelayMs);
    connect(&rebuildTimer_, &QTimer::timeout, this, &OutlineController::rebuild);
    caretTimer_.setSingleShot(true);
    caretTimer_.setInterval(kCaretDelayMs);
    connect(&caretTimer_, &QTimer::timeout, this, &OutlineController::followCaret);

    frame.attachToViews([this](EditorView& view, ViewRole role) {
        if (role == ViewRole::Log)
            return;
        view.control().AddChangeListener([this](const TextChange&) {
            if (shown())
                rebuildTimer_.start();
        });
        connect(&view, &TextControlWidget::caretMoved, this, [this] {
            if (shown())
                caretTimer_.start();
        });
    });
    connect(&frame, &MainFrame::documentOpened, this, [this] {
        if (shown())
            rebuild();
    });
    connect(pane_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row) { jumpTo(OutlinePane::indexOf(row)); });
    connect(pane_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* row) { jumpTo(OutlinePane::indexOf(row)); });
    // Goes through setShown and not toggleShown, so restoring the stored state does not write it
    // back.
    setShown(frame.settings().GetProfileInt("Settings", kSettingKey, 0) != 0);
}

bool OutlineController::shown() const {
    // isHidden tells whether the dock itself was hidden; isVisible would also be false while the
    // main window is not yet on screen.
    return !dock_->isHidden();
}

void OutlineController::setShown(bool shown) {
    dock_->setVisible(shown);
    if (shown)
        rebuild();
}

void OutlineController::toggleShown() {
    setShown(!shown());
    frame_.settings().WriteProfileInt("Settings", kSettingKey, shown() ? 1 : 0);
}

void OutlineController::rebuild() {
    const std::string& path = frame_.document().GetPathName();
    Outline outline = DocumentOutline().build(path, frame_.view().documentText());
    // An unchanged outline leaves the tree alone. A changed one gives new rows without a
    // highlight, so highlighted_ is cleared; otherwise followCaret could find the same index and
    // return without marking the new row.
    if (outline != outline_) {
        outline_ = std::move(outline);
        pane_->showOutline(outline_);
        highlighted_.reset();
    }
    followCaret();
}

void OutlineController::followCaret() {
    const TextControl& control = frame_.textView().control();
    int line = logicalLine(control.Text(), control.ActiveOffset());
    auto current = DocumentOutline::currentHeading(outline_, frame_.document().GetPathName(), line);
    if (current == highlighted_)
        return;
    highlighted_ = current;
    pane_->highlight(current);
}

void OutlineController::jumpTo(std::size_t index) {
    if (index >= outline_.size())
        return;
    // A copy, because a documentOpened signal during the jump would run rebuild and replace
    // outline_.
    OutlineItem item = outline_[index];
    if (SourceJump(frame_).jump(item.file, item.line))
        followCaret();
}

} // namespace tsk
