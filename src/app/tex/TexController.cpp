/*
 * Registers the TeX commands with the window's router and hands them to the compile pipeline, the
 * PDF output and the tool choices, which share one console runner. The runner's callback locks the
 * frame while a program runs, and the command states ask whether one is running. A close during a
 * run is turned away; if the user agrees to stop, the program is stopped and a new close is queued
 * once the command has returned.
 */
#include "tex/TexController.h"

#include "document/Document.h"
#include "frame/MainFrame.h"
#include "prompt/Prompter.h"
#include "settings/InstallFolder.h"
#include "tex/CompileTarget.h"
#include "tex/ConsolePane.h"
#include "tex/FrameRunLock.h"

#include <QCloseEvent>

namespace tsk {

namespace {

constexpr const char* kStopToCloseJa = "プログラムの実行中です。\n停止して終了しますか？";
constexpr const char* kStopToCloseEn = "A program is running.\nStop it and close the window?";

} // namespace

// Members are built in the order the class declares them, and later ones take references to
// earlier ones: tools_ needs runner_ and dialogs_, pipeline_ needs tools_, pdf_ needs pipeline_.
// Keep that order when adding a field.
TexController::TexController(MainFrame& frame)
    : QObject(&frame), frame_(frame), console_(new ConsolePane(frame.english(), &frame)),
      lock_(new FrameRunLock(frame, *console_)), host_(frame), dialogs_(frame, frame.english()),
      runner_(*console_, frame.processRunner(), frame.english()),
      tools_(frame.settings(), frame.prompter(), runner_, dialogs_, frame.english(),
             InstallFolder::current()),
      pipeline_(host_, tools_, frame.prompter(), frame.settings()),
      pdf_(host_, tools_, pipeline_, frame.prompter(), runner_, dialogs_, frame.settings()) {
    frame.addDockWidget(Qt::BottomDockWidgetArea, console_);
    console_->hide();
    // The lock follows the runner, not a command, so a program started by someone who borrowed
    // runner() locks the frame too.
    runner_.onRunning = [this](bool running) {
        if (running)
            lock_->lock();
        else
            lock_->unlock();
    };
    // An event filter sees the frame's close event before the frame does, which is what lets
    // eventFilter turn it away.
    frame.installEventFilter(this);
    registerCommands();
}

TexController::~TexController() = default;

bool TexController::texCommandsEnabled() const {
    return !tools_.isRunningProgram() && host_.compileTarget().texCommandsEnabled();
}

// Every command that may run a program goes through here, so that a window
// closed meanwhile closes once the command is over.
void TexController::run(const std::function<void()>& handler) {
    handler();
    runner_.resume();
    // The flag is cleared first, so one Yes gives one close. The close is queued because this code
    // still runs inside the command; the event loop delivers it after the callers have returned.
    if (closeRequested_) {
        closeRequested_ = false;
        QMetaObject::invokeMethod(&frame_, &QWidget::close, Qt::QueuedConnection);
    }
}

void TexController::addTexCommand(std::string_view key, std::function<void()> handler) {
    frame_.router().add(
        CommandRouter::Level::View, key, [this, handler] { run(handler); },
        [this](CommandState& state) { state.enabled = texCommandsEnabled(); });
}

void TexController::addCommand(std::string_view key, std::function<void()> handler) {
    frame_.router().add(
        CommandRouter::Level::View, key, [this, handler] { run(handler); },
        [this](CommandState& state) { state.enabled = !tools_.isRunningProgram(); });
}

void TexController::registerCommands() {
    addTexCommand("TexPdfShow", [this] { pdf_.CompileMakeAndShowPdf(); });
    addTexCommand("TexPdf", [this] { pdf_.CompileAndMakePdf(); });
    addTexCommand("ShowPdf", [this] { pdf_.ShowPdf(); });
    addTexCommand("TexCompile", [this] { pipeline_.CompileDocument(); });
    addTexCommand("ShowDvi", [this] { pdf_.ShowDvi(); });
    addTexCommand("MakePdf", [this] { pdf_.MakePdf(); });
    addTexCommand("PdfPaperSize", [this] { pdf_.ChoosePaperSize(); });
    addTexCommand("MakeIndexOptions", [this] {
        tools_.MakeIndexOptions(
            CompileTarget::forDocument(frame_.document().GetPathName(), frame_.settings()).folder);
    });
    // Registered directly, since it needs a check mark besides the enabled state. It does not pass
    // through run().
    frame_.router().add(
        CommandRouter::Level::View, "QuickCompile", [this] { pipeline_.toggleQuickCompile(); },
        [this](CommandState& state) {
            state.enabled = !tools_.isRunningProgram();
            state.checked = pipeline_.quickCompile();
        });
    addCommand("ChangeTeXCompiler", [this] { tools_.ChangeTeXCompiler(); });
    addCommand("SelectDviPdf", [this] { tools_.ChooseDviPdf(); });
    addCommand("SelectBibTeX", [this] { tools_.ChooseBibTeX(); });
    addCommand("SelectMakeIndex", [this] { tools_.ChooseMakeIndex(); });
    addCommand("ChangeInputFile", [this] { tools_.ChangeInputFile(); });
}

// Asks to stop the running program; the window closes once the command that
// started it has returned.
bool TexController::closeWhileRunning() {
    const char* text = frame_.english() ? kStopToCloseEn : kStopToCloseJa;
    // The program may end by itself while the question is open, so running() is asked again after
    // the answer. A late Yes then does nothing and the window stays open.
    if (frame_.prompter().message(text, MessageButtons::YesNo, MessageIcon::Question) ==
            Answer::Yes &&
        runner_.running()) {
        // Set before stop(), so that run() finds the flag however soon the command returns.
        closeRequested_ = true;
        runner_.stop();
    }
    return true;
}

bool TexController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &frame_ && event->type() == QEvent::Close && runner_.running()) {
        // QWidget::close looks at the event's accepted flag, so ignore() keeps the window open;
        // the true returned below keeps the event from the frame.
        event->ignore();
        return closeWhileRunning();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tsk
