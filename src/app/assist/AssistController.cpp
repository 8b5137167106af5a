#include "assist/AssistController.h"

#include "CommandRouter.h"
#include "EditorView.h"
#include "MainFrame.h"
#include "assist/AssistKeyMapping.h"
#include "assist/CommandFile.h"
#include "assist/CommandFileLocation.h"
#include "assist/CompletionListPopup.h"
#include "assist/DocumentCommandFileHost.h"
#include "assist/MakeCommandFile.h"
#include "assist/MinimumLettersDialog.h"
#include "document/Document.h"
#include "settings/InstallFolder.h"
#include "settings/SettingsStore.h"
#include "tex/CompileTarget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

namespace tsk {

namespace {

constexpr const char* kSection = "Settings";

} // namespace

AssistController::AssistController(MainFrame& frame)
    : QObject(&frame), frame_(frame), assist_(frame.view().control(), *this),
      popup_(new CompletionListPopup(frame.view().viewport())), indicator_(new QLabel(&frame)),
      minimumIndex_(frame.settings().GetProfileInt(kSection, "Minimum", 2)) {
    setObjectName(QStringLiteral("AssistController"));
    EditorView& view = frame.view();
    indicator_->setObjectName(QStringLiteral("AssistIndicator"));
    indicator_->setMinimumWidth(indicator_->fontMetrics().horizontalAdvance(QStringLiteral("[T]")));
    frame.statusBar()->addPermanentWidget(indicator_);
    view.addKeyFilter([this](QKeyEvent* event) { return keyPressed(event); });
    connect(&view, &EditorView::keyReleased, this, &AssistController::keyReleased);
    connect(&view, &EditorView::initialUpdateDone, this, &AssistController::documentShown);
    connect(&view, &EditorView::hintReceived, this, [this] { assist_.Reset(); });
    connect(popup_, &CompletionListPopup::entryClicked, this,
            [this](int index) { assist_.Highlight(index); });
    connect(popup_, &CompletionListPopup::entryDoubleClicked, this, [this](int index) {
        assist_.Highlight(index);
        assist_.Accept();
        frame_.view().refresh();
    });
    registerCommands();
}

void AssistController::registerCommands() {
    using Level = CommandRouter::Level;
    CommandRouter& router = frame_.router();
    router.add(
        Level::View, "InputAssist", [this] { toggle(); },
        [this](CommandState& state) { state.checked = assist_.isOn(); });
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

std::string AssistController::commandFilePath() const {
    return frame_.settings().GetProfileString(
        kSection, "inputname", CommandFileLocation::DefaultPath(InstallFolder::current()));
}

std::string AssistController::readCommandFile() {
    return CommandFile::Read(commandFilePath());
}

// Read each time: the table dialog's "ABC" option is the same setting.
bool AssistController::abcOrder() {
    return frame_.settings().GetProfileInt(kSection, "ABC", 0) != 0;
}

int AssistController::listTemplateHeight() {
    return popup_->templateHeight();
}

void AssistController::listChanged() {
    popup_->showList(assist_.list(), assist_.isListShown());
}

void AssistController::recreateCaret() {
    frame_.view().refresh();
}

// Keys of a read-only text drive nothing: an accepted entry would change it.
bool AssistController::keyPressed(QKeyEvent* event) {
    if (frame_.view().control().IsReadOnly())
        return false;
    if (assist_.KeyDown(toAssistKey(*event)))
        return true;
    char typed = assistCharacter(*event);
    return typed && assist_.Character(typed);
}

void AssistController::keyReleased(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        assist_.KeyUp();
}

// The switch follows "Input" for TeX documents; everything else starts off.
void AssistController::documentShown() {
    assist_.setOn(texTarget() && frame_.settings().GetProfileInt(kSection, "Input", 1) != 0);
    updateIndicator();
}

void AssistController::toggle() {
    EditorView& view = frame_.view();
    if (QApplication::focusWidget() != &view) {
        view.setFocus();
        return;
    }
    bool wasOn = assist_.isOn();
    bool on = assist_.Toggle();
    if (on != wasOn) {
        frame_.settings().WriteProfileInt(kSection, "input", on ? 1 : 0);
        updateIndicator();
    }
    view.refresh();
}

void AssistController::toggleOrder() {
    frame_.settings().WriteProfileInt(kSection, "ABC", abcOrder() ? 0 : 1);
}

void AssistController::chooseMinimumLetters() {
    MinimumLettersDialog dialog(frame_.english(), minimumIndex_, &frame_);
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

void AssistController::updateIndicator() {
    indicator_->setText(assist_.isOn() ? QStringLiteral("[T]") : QString());
}

} // namespace tsk
