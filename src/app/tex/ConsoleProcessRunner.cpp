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

// What a program ended by our SIGTERM reports, for runs refused after abandon().
constexpr int kTerminatedExit = 128 + SIGTERM;
// Without a pidfd the end is polled.
constexpr int kExitPollMs = 50;

QString local(const std::string& text) {
    return QFile::decodeName(QByteArray(text.data(), qsizetype(text.size())));
}

QString commandText(const ProcessSpec& launch) {
    QString text = local(launch.program);
    for (const std::string& argument : launch.arguments)
        text += QLatin1Char(' ') + local(argument);
    return text;
}

} // namespace

ConsoleProcessRunner::ConsoleProcessRunner(ConsolePane& pane, ProcessRunner& other, bool english)
    : pane_(pane), other_(other), english_(english) {
    QObject::connect(&pane_, &ConsolePane::inputEntered, &pane_,
                     [this](const QString& line) { writeInput(line); });
    QObject::connect(&pane_, &ConsolePane::stopRequested, &pane_, [this] { stop(); });
}

ConsoleProcessRunner::~ConsoleProcessRunner() {
    if (child_)
        child_->kill();
}

void ConsoleProcessRunner::say(const QString& text) {
    pane_.appendOutput(text);
}

int ConsoleProcessRunner::runAndWait(const ProcessSpec& launch) {
    if (child_ || abandoned_)
        return kTerminatedExit;
    QString folder = launch.workingFolder.empty() ? QString() : local(launch.workingFolder);
    say(QStringLiteral("\n[%1] %2\n").arg(folder, commandText(launch)));
    ChildProcess child;
    ChildOptions options{ChildStream::Pipe, ChildStream::Pipe, ChildStream::SameAsOutput, true};
    if (!child.start(launch, options)) {
        say((english_ ? QStringLiteral("Cannot start: %1\n")
                      : QStringLiteral("起動できません: %1\n"))
                .arg(QString::fromLocal8Bit(std::strerror(child.startError()))));
        return -1;
    }
    return waitForEnd(child);
}

int ConsoleProcessRunner::waitForEnd(ChildProcess& child) {
    child_ = &child;
    terminated_ = false;
    decoder_ = ConsoleDecoder();
    QEventLoop loop;

    QSocketNotifier output(child.outputFd(), QSocketNotifier::Read);
    QObject::connect(&output, &QSocketNotifier::activated, &loop, [this, &output] {
        readOutput();
        if (child_->outputFd() < 0)
            output.setEnabled(false);
    });
    auto checkEnd = [this, &loop] {
        if (child_->tryWait())
            loop.quit();
    };
    std::unique_ptr<QSocketNotifier> exitNotifier;
    QTimer poll;
    if (child.exitFd() >= 0) {
        exitNotifier = std::make_unique<QSocketNotifier>(child.exitFd(), QSocketNotifier::Read);
        QObject::connect(exitNotifier.get(), &QSocketNotifier::activated, &loop, checkEnd);
    } else {
        QObject::connect(&poll, &QTimer::timeout, &loop, checkEnd);
        poll.start(kExitPollMs);
    }

    pane_.setRunning(true);
    if (onRunning)
        onRunning(true);
    loop.exec();
    readOutput();
    say(decoder_.flush());
    child_ = nullptr;
    pane_.setRunning(false);
    if (onRunning)
        onRunning(false);
    return child.exitCode().value_or(-1);
}

void ConsoleProcessRunner::readOutput() {
    std::string bytes;
    if (child_->outputFd() >= 0)
        child_->readOutput(bytes);
    say(decoder_.decode(bytes));
}

void ConsoleProcessRunner::writeInput(const QString& line) {
    if (!child_)
        return;
    say(line + QLatin1Char('\n'));
    QByteArray bytes = (line + QLatin1Char('\n')).toLocal8Bit();
    child_->writeInput(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void ConsoleProcessRunner::stop() {
    if (!child_)
        return;
    if (terminated_)
        child_->kill();
    else
        child_->terminate();
    terminated_ = true;
}

void ConsoleProcessRunner::abandon() {
    abandoned_ = true;
    stop();
}

HiddenResult ConsoleProcessRunner::runHidden(const ProcessSpec& launch,
                                             std::chrono::milliseconds limit) {
    return other_.runHidden(launch, limit);
}

bool ConsoleProcessRunner::startDetached(const ProcessSpec& launch) {
    return other_.startDetached(launch);
}

int ConsoleProcessRunner::shellOpen(const std::string& target) {
    return other_.shellOpen(target);
}

} // namespace tsk
