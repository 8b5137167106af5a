/*
 * Keeps the input assists of the text panes in step with each other, with the settings and with
 * the status bar. Each text pane gets its own ViewAssist, and the commands registered with the
 * router work on the one belonging to the active view. A change of the switch is then spread to
 * the other panes, and the indicator is redrawn from the active pane. Showing a document sets the
 * switch afresh.
 */
#include "assist/AssistController.h"

#include "CommandRouter.h"
#include "assist/CommandFile.h"
#include "assist/CommandFileLocation.h"
#include "assist/DocumentCommandFileHost.h"
#include "assist/MakeCommandFile.h"
#include "assist/MinimumLettersDialog.h"
#include "assist/ViewAssist.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "settings/InstallFolder.h"
#include "settings/SettingsStore.h"
#include "tex/CompileTarget.h"
#include "view/EditorView.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

namespace tsk {

namespace {

constexpr const char* kSection = "Settings";

} // namespace

// The frame is the QObject parent and deletes the controller, so the frame reference stays valid
// for the controller's life.
AssistController::AssistController(MainFrame& frame)
    : QObject(&frame), frame_(frame), indicator_(new QLabel(&frame)),
      minimumIndex_(frame.settings().GetProfileInt(kSection, "Minimum", 2)) {
    setObjectName(QStringLiteral("AssistController"));
    indicator_->setObjectName(QStringLiteral("AssistIndicator"));
    // Reserves the width of "[T]" even while the label is empty, so switching the assist does not
    // shift the rest of the status bar.
    indicator_->setMinimumWidth(indicator_->fontMetrics().horizontalAdvance(QStringLiteral("[T]")));
    frame.statusBar()->addPermanentWidget(indicator_);
    frame.attachToViews([this](EditorView& view, ViewRole role) {
        if (role != ViewRole::Text)
            return;
        // A newly attached text pane copies the active pane's switch, so a split keeps the state.
        // With no assist on the active view, it starts off.
        bool on = activeAssist() && activeAssist()->assist().isOn();
        (new ViewAssist(view, *this))->assist().setOn(on);
    });
    connect(&frame.view(), &EditorView::initialUpdateDone, this, &AssistController::documentShown);
    connect(&frame, &MainFrame::activeViewChanged, this, &AssistController::updateIndicator);
    registerCommands();
}

// The state callbacks work out their answer when called and store nothing, so check marks and
// enabling follow the current pane, document and settings.
void AssistController::registerCommands() {
    using Level = CommandRouter::Level;
    CommandRouter& router = frame_.router();
    router.add(
        Level::View, "InputAssist", [this] { toggle(); },
        [this](CommandState& state) {
            state.checked = activeAssist() && activeAssist()->assist().isOn();
        });
    router.add(
        Level::View, "InputListOrder", [this] { toggleOrder(); },
        [this](CommandState& state) { state.checked = abcOrder(); });
    router.add(Level::View, "InputMinimumLetters", [this] { chooseMinimumLetters(); });
    router.add(
        Level::View, "MakeInputFile", [this] { makeCommandFile(); },
        [this](CommandState& state) { state.enabled = texTarget(); });
}

bool AssistController::texTarget() const {
    return CompileTarget::forDocument(frame_.document().GetPathName(), frame_.settings())
        .texCommandsEnabled();
}

// The default path is built from the current install folder on each call and applies only while
// "inputname" is not stored.
std::string AssistController::commandFilePath() const {
    return frame_.settings().GetProfileString(
        kSection, "inputname", CommandFileLocation::DefaultPath(InstallFolder::current()));
}

std::string AssistController::readCommandFile() {
    return CommandFile::Read(commandFilePath());
}

// Read each time: the table dialog's "ABC" option is the same setting.
bool AssistController::abcOrder() const {
    return frame_.settings().GetProfileInt(kSection, "ABC", 0) != 0;
}

// Gives null when the active view has no assist, so callers test the result before using it.
ViewAssist* AssistController::activeAssist() const {
    return ViewAssist::of(frame_.activeView());
}

// Panes without an assist are skipped. The indicator is updated last because it reads the switch
// just set.
void AssistController::setOnEverywhere(bool on) {
    for (EditorView* view : frame_.views()) {
        if (ViewAssist* assist = ViewAssist::of(*view))
            assist->assist().setOn(on);
    }
    updateIndicator();
}

// The switch follows "Input" for TeX documents; everything else starts off.
void AssistController::documentShown() {
    setOnEverywhere(texTarget() && frame_.settings().GetProfileInt(kSection, "Input", 1) != 0);
}

void AssistController::toggle() {
    EditorView& view = frame_.activeView();
    ViewAssist* assist = ViewAssist::of(view);
    // The command toggles only when the active view has the keyboard focus and an assist.
    // Otherwise it just moves the focus to the text view and leaves the switch as it was.
    if (QApplication::focusWidget() != &view || !assist) {
        frame_.textView().setFocus();
        return;
    }
    bool wasOn = assist->assist().isOn();
    bool on = assist->assist().Toggle();
    // Toggle reports the resulting state, which is compared with the old one. If they are equal,
    // nothing is written and the other panes are not touched.
    if (on != wasOn) {
        frame_.settings().WriteProfileInt(kSection, "input", on ? 1 : 0);
        setOnEverywhere(on);
    }
    view.refresh();
}

void AssistController::toggleOrder() {
    frame_.settings().WriteProfileInt(kSection, "ABC", abcOrder() ? 0 : 1);
}

void AssistController::chooseMinimumLetters() {
    MinimumLettersDialog dialog(frame_.english(), minimumIndex_, &frame_);
    // Cancelling, or accepting with nothing selected (a negative index), keeps both the current
    // index and the stored one.
    if (dialog.exec() != QDialog::Accepted || dialog.index() < 0)
        return;
    minimumIndex_ = dialog.index();
    frame_.settings().WriteProfileInt(kSection, "Minimum", minimumIndex_);
}

void AssistController::makeCommandFile() {
    DocumentCommandFileHost host(frame_);
    MakeCommandFile(host, frame_.prompter(), frame_.english())
        .Run(commandFilePath(), InstallFolder::current());
}

// Also runs on each change of active view. A view without an assist clears the text.
void AssistController::updateIndicator() {
    bool on = activeAssist() && activeAssist()->assist().isOn();
    indicator_->setText(on ? QStringLiteral("[T]") : QString());
}

} // namespace tsk
