/*
 * Builds the main toolbar, the TeX toolbar and the status panes, then keeps the panes and the TeX
 * bar's visibility current. Buttons are the frame's own actions looked up by key, so those actions
 * must exist before the constructor runs. Key events and a return to the application only mark the
 * lock states stale, and the next updateIndicators() reads them once. The frame calls
 * updateStatus() and updateTeXBar() on its idle pass. Preview mode cuts updateStatus() short and
 * puts off the TeX bar decision.
 */
#include "frame/FrameBars.h"

#include "document/Document.h"
#include "frame/MainFrame.h"
#include "frame/ToolIcons.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"
#include "view/StatusTexts.h"
#include "view/TexBarRule.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <iterator>

namespace tsk {

namespace {

// The English toolbar has no command-prompt button.
constexpr const char* kMainBar[] = {"FileNew",
                                    "FileOpen",
                                    "|",
                                    "FileSave",
                                    "|",
                                    "NewWindow",
                                    "OpenWindow",
                                    "|",
                                    "Undo",
                                    "Redo",
                                    "|",
                                    "RestoreWindow",
                                    "|",
                                    "Cut",
                                    "Copy",
                                    "Paste",
                                    "|",
                                    "Print",
                                    "PrintPreview",
                                    "|",
                                    "Description",
                                    "|",
                                    "SplitColumn",
                                    "SplitRow",
                                    "|",
                                    "Find",
                                    "Replace",
                                    "|",
                                    "RepeatFind",
                                    "|",
                                    "DeleteBackups",
                                    "|",
                                    "ISpell",
                                    "|",
                                    "LineJump",
                                    "|",
                                    "AppExit",
                                    "|",
                                    "CommandPrompt",
                                    "Calculator",
                                    "ReadOnly"};

// A "|" asks for a separator, which makeBar() adds only if a button follows it.
constexpr const char* kTeXBar[] = {
    "TexPdfShow", "TexPdf",  "ShowPdf",         "PdfPreview",    "|", "LogColumn", "|", "LogRow",
    "|",          "WinTpic", "RegisterTeXFile", "ReleaseTeXFile"};

} // namespace

// The frame is the QObject parent of this object and the widget parent of the bars and panes, so
// nothing here is deleted by hand. Panes appear from left to right in the order they are added.
FrameBars::FrameBars(MainFrame& frame) : QObject(&frame), frame_(frame) {
    mainBar_ = makeBar("MainToolBar", kMainBar, std::size(kMainBar));
    mainBar_->setMovable(false);
    frame.addToolBar(Qt::TopToolBarArea, mainBar_);
    texBar_ = makeBar("TeXToolBar", kTeXBar, std::size(kTeXBar));
    texBar_->setWindowTitle(QStringLiteral("TeX"));
    frame.addToolBar(Qt::LeftToolBarArea, texBar_);

    // These strings only reserve width, and the labels start out empty. CAP and NUM get their text
    // separately below.
    position_ = addPane(QStringLiteral("Line No., Column No. and Characters No. "));
    size_ = addPane(QStringLiteral("All bites No. "));
    caps_ = addPane(QStringLiteral("CAP"));
    numLock_ = addPane(QStringLiteral("NUM"));
    insert_ = addPane(QStringLiteral("上書"));
    caps_->setText(QStringLiteral("CAP"));
    numLock_->setText(QStringLiteral("NUM"));
    // Disabled with the name showing is the look for an unknown lock state. It stays until a
    // reading gives a value.
    caps_->setEnabled(false);
    numLock_->setEnabled(false);
    // Installed on the application, the filter sees keys sent to each widget, whichever has the
    // focus.
    QCoreApplication::instance()->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    return;
                // Locks may have changed in another program meanwhile.
                indicatorsStale_ = true;
                // No key arrives to prompt a refresh after a switch back, so the panes are updated
                // right here.
                updateIndicators();
            });
}

bool FrameBars::eventFilter(QObject* watched, QEvent* event) {
    // Read at the next status update, not once for each widget the key visits.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        indicatorsStale_ = true;
    // The event is passed on unconsumed, so typing and shortcuts work as if the filter were
    // absent.
    return QObject::eventFilter(watched, event);
}

// A lock that is off shows an empty pane, as a disabled indicator does; one
// the platform cannot tell keeps its greyed name.
void FrameBars::updateIndicators() {
    // Most status updates follow no key press, and this check spares them a query to the window
    // system.
    if (!indicatorsStale_)
        return;
    // Cleared before the reading, so a key that arrives later marks the states stale again.
    indicatorsStale_ = false;
    KeyboardIndicators indicators = readIndicators();
    auto show = [](QLabel* pane, std::optional<bool> on, const QString& name) {
        // Without a value the pane keeps whatever it last showed, which at first is the greyed
        // name.
        if (!on)
            return;
        pane->setEnabled(*on);
        pane->setText(*on ? name : QString());
    };
    show(caps_, indicators.capsLock, QStringLiteral("CAP"));
    show(numLock_, indicators.numLock, QStringLiteral("NUM"));
}

// Separators are held back until a further button is really added, so a skipped key leaves no
// doubled, leading or trailing line. In the English bar, for example, the "|" after AppExit is
// still pending when CommandPrompt is skipped, and it is drawn before Calculator instead.
QToolBar* FrameBars::makeBar(const char* objectName, const char* const* keys, std::size_t count) {
    auto* bar = new QToolBar(&frame_);
    bar->setObjectName(QString::fromLatin1(objectName));
    bool pendingSeparator = false;
    for (std::size_t i = 0; i < count; ++i) {
        std::string key = keys[i];
        if (key == "CommandPrompt" && frame_.english())
            continue;
        if (key == "|") {
            // A bar without buttons yet gets no separator at its start. Several "|" in a row count
            // as one.
            pendingSeparator = !bar->actions().isEmpty();
            continue;
        }
        // An unknown key gives null and is passed over, leaving the pending separator for the next
        // button.
        QAction* action = frame_.action(key);
        if (!action)
            continue;
        if (pendingSeparator)
            bar->addSeparator();
        pendingSeparator = false;
        // The icon is set on the shared action itself, so a menu entry made from the same action
        // carries it too.
        action->setIcon(ToolIcons::forCommand(key));
        bar->addAction(action);
    }
    return bar;
}

// The sample text is measured in the label's own font and gives a minimum width, so shorter texts
// do not make the neighbouring panes shift.
QLabel* FrameBars::addPane(const QString& sizingText) {
    auto* pane = new QLabel(&frame_);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(sizingText));
    pane->setAlignment(Qt::AlignCenter);
    frame_.statusBar()->addPermanentWidget(pane);
    return pane;
}

// Lock panes are refreshed first because they matter in every mode. In preview only the caret pane
// is written after that, and for read-only text only the insert pane.
void FrameBars::updateStatus() {
    updateIndicators();
    bool english = frame_.english();
    const TextControl& control = frame_.activeView().control();
    if (previewMode_) {
        position_->setText(QString::fromStdString(StatusTexts::PreviewMode(english)));
        return;
    }
    insert_->setText(QString::fromStdString(StatusTexts::InsertMode(english, insertMode_)));
    if (control.IsReadOnly())
        return;
    // With a selection, its start counts as the caret.
    int caret = control.GetSel().start;
    int line = control.LineFromChar(caret);
    // The column is worked out from the text between the line's first character and the caret,
    // with the encoding taken into account, not by plain subtraction.
    int column =
        StatusTexts::Column(control.Text(), control.LineIndex(line), caret, control.encoding());
    position_->setText(
        QString::fromStdString(StatusTexts::Position(english, line, column, caret, caret)));
    size_->setText(
        QString::fromStdString(StatusTexts::Size(english, control.GetWindowTextLength())));
}

// The flag must be set before updateStatus(), which chooses the caret pane's text by it.
void FrameBars::setPreviewMode(bool on) {
    previewMode_ = on;
    size_->setEnabled(!on);
    insert_->setEnabled(!on);
    updateStatus();
}

void FrameBars::updateTeXBar() {
    // During a preview the decision is put off without being marked as made, so the first idle
    // pass afterwards takes it.
    if (texBarDecided_ || previewMode_)
        return;
    const std::string& path = frame_.document().GetPathName();
    std::string registered = frame_.settings().GetProfileString("TeXFile", path, "");
    texBar_->setVisible(TexBarRule::ShowTeXBar(path, registered));
    // Later idle passes now leave the bar alone. Without this they would undo a toggle by the
    // user.
    texBarDecided_ = true;
}

// Leaves texBarDecided_ as it is, so once the rule has been applied the user's choice holds until
// resetTeXBarDecision().
void FrameBars::toggleTeXBar() {
    texBar_->setVisible(!texBar_->isVisible());
}

} // namespace tsk
