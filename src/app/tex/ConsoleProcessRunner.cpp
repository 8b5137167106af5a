/*
 * Runs one program at a time for a caller that waits, while a nested event loop keeps the window
 * alive. runAndWait starts the child and waitForEnd spins the loop; in it notifiers and timers
 * feed output through the decoder to the pane, pass typed lines to the child and watch for its
 * end. The pointer to the running child, set only during that wait, tells the other methods
 * whether there is anything to write to or signal. A stop also refuses later runs until the runner
 * is resumed.
 */
#include "tex/ConsoleProcessRunner.h"

#include "process/ChildProcess.h"
#include "tex/ConsolePane.h"

#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <memory>

namespace tsk {

namespace {

// What a program ended by our SIGTERM reports, for runs refused after stop().
constexpr int kTerminatedExit = 128 + SIGTERM;
// Without a pidfd the end is polled; so is the rest of a stopped group.
constexpr int kExitPollMs = 50;
// How long a stopped group may take to end on SIGTERM before SIGKILL.
constexpr int kStopGraceMs = 2000;

QString local(const std::string& text) {
    return QFile::decodeName(QByteArray(text.data(), qsizetype(text.size())));
}

QString commandText(const ProcessSpec& launch) {
    QString text = local(launch.program);
    for (const std::string& argument : launch.arguments)
        text += QLatin1Char(' ') + local(argument);
    return text;
}

// The TeX programs of a UTF-8 document run with PTEX_KANJI_ENC=utf8.
bool readsUtf8(const ProcessSpec& launch) {
    // The first entry of that name decides; without one the output is not taken as UTF-8.
    for (const auto& [name, value] : launch.environment)
        if (name == "PTEX_KANJI_ENC")
            return value == "utf8";
    return false;
}

} // namespace

ConsoleProcessRunner::ConsoleProcessRunner(ConsolePane& pane, ProcessRunner& other, bool english)
    : pane_(pane), other_(other), english_(english) {
    // The pane is the context object, so these connections end with the pane and not with the
    // runner, which must exist whenever the pane emits.
    QObject::connect(&pane_, &ConsolePane::inputEntered, &pane_,
                     [this](const QString& line) { writeInput(line); });
    QObject::connect(&pane_, &ConsolePane::stopRequested, &pane_, [this] { stop(); });
}

ConsoleProcessRunner::~ConsoleProcessRunner() {
    if (child_)
        child_->signalGroup(SIGKILL);
}

void ConsoleProcessRunner::say(const QString& text) {
    pane_.appendOutput(text);
}

int ConsoleProcessRunner::runAndWait(const ProcessSpec& launch) {
    // The nested loop can bring a second call in while a child runs; it is refused like one after
    // a stop, with 128 + 15 = 143 on Linux.
    if (child_ || stopped_)
        return kTerminatedExit;
    QString folder = launch.workingFolder.empty() ? QString() : local(launch.workingFolder);
    say(QStringLiteral("\n[%1] %2\n").arg(folder, commandText(launch)));
    ChildProcess child;
    // Errors share the output pipe, so a single descriptor has to be watched and decoded.
    ChildOptions options{ChildStream::Pipe, ChildStream::Pipe, ChildStream::SameAsOutput, true};
    if (!child.start(launch, options)) {
        say((english_ ? QStringLiteral("Cannot start: %1\n")
                      : QStringLiteral("起動できません: %1\n"))
                .arg(QString::fromLocal8Bit(std::strerror(child.startError()))));
        return -1;
    }
    // Each run gets a new decoder, so nothing left from the previous program's bytes mixes into
    // this one's text.
    decoder_ = ConsoleDecoder(readsUtf8(launch));
    return waitForEnd(child);
}

int ConsoleProcessRunner::waitForEnd(ChildProcess& child) {
    child_ = &child;
    stage_ = StopStage::Running;
    QEventLoop loop;

    QSocketNotifier output(child.outputFd(), QSocketNotifier::Read);
    // Once reading has closed the descriptor, the notifier is switched off, as there is nothing
    // left to watch.
    QObject::connect(&output, &QSocketNotifier::activated, &loop, [this, &output] {
        readOutput();
        if (child_->outputFd() < 0)
            output.setEnabled(false);
    });
    // A stopped program is over only when the rest of its group is gone too
    // (a script's children), or has been killed after the grace period.
    auto checkEnd = [this, &loop] {
        if (!child_->tryWait())
            return;
        // Signal 0 only probes whether the group still exists. In the Running stage the program's
        // own exit is enough; in the Killed stage the group is not waited for.
        if (stage_ == StopStage::Terminated && child_->signalGroup(0))
            return;
        loop.quit();
    };
    std::unique_ptr<QSocketNotifier> exitNotifier;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, checkEnd);
    if (child.exitFd() >= 0) {
        exitNotifier = std::make_unique<QSocketNotifier>(child.exitFd(), QSocketNotifier::Read);
        QObject::connect(exitNotifier.get(), &QSocketNotifier::activated, &loop, checkEnd);
    } else {
        poll.start(kExitPollMs);
    }
    QTimer grace;
    grace.setSingleShot(true);
    QObject::connect(&grace, &QTimer::timeout, &loop, [this, &checkEnd] {
        killGroup();
        checkEnd();
    });
    // The exit descriptor tells of the program alone, so a stop starts polling for the group as
    // well. The lambda refers to local timers and must be cleared before this method returns.
    onStop_ = [&poll, &grace] {
        poll.start(kExitPollMs);
        grace.start(kStopGraceMs);
    };

    pane_.setRunning(true);
    if (onRunning)
        onRunning(true);
    loop.exec();
    onStop_ = nullptr;
    // The exit can be noticed before the last output is read, so the pipe is read once more and
    // the decoder flushed. This needs child_ still set.
    readOutput();
    say(decoder_.flush());
    child_ = nullptr;
    pane_.setRunning(false);
    if (onRunning)
        onRunning(false);
    return child.exitCode().value_or(-1);
}

void ConsoleProcessRunner::note(const std::string& line) {
    say(QString::fromStdString(line) + QLatin1Char('\n'));
}

void ConsoleProcessRunner::readOutput() {
    std::string bytes;
    // With the descriptor closed the decoder just gets an empty string. Callers must make sure
    // that child_ is set.
    if (child_->outputFd() >= 0)
        child_->readOutput(bytes);
    say(decoder_.decode(bytes));
}

void ConsoleProcessRunner::writeInput(const QString& line) {
    if (!child_)
        return;
    // The child reads from a pipe, which echoes nothing, so the typed line is shown here.
    say(line + QLatin1Char('\n'));
    QByteArray bytes = (line + QLatin1Char('\n')).toLocal8Bit();
    child_->writeInput(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void ConsoleProcessRunner::stop() {
    stopped_ = true;
    if (!child_)
        return;
    // The first stop sends SIGTERM and starts the 2000 ms grace period; a second one during it
    // kills the group at once.
    if (stage_ != StopStage::Running) {
        killGroup();
        return;
    }
    stage_ = StopStage::Terminated;
    child_->signalGroup(SIGTERM);
    if (onStop_)
        onStop_();
}

void ConsoleProcessRunner::killGroup() {
    stage_ = StopStage::Killed;
    child_->signalGroup(SIGKILL);
}

HiddenResult ConsoleProcessRunner::runHidden(const ProcessSpec& launch,
                                             std::chrono::milliseconds limit) {
    // This and the two calls below ignore stopped_, so a stop does not hold them back.
    return other_.runHidden(launch, limit);
}

bool ConsoleProcessRunner::startDetached(const ProcessSpec& launch) {
    return other_.startDetached(launch);
}

int ConsoleProcessRunner::shellOpen(const std::string& target) {
    return other_.shellOpen(target);
}

} // namespace tsk
