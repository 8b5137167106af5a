#pragma once

#include "process/ProcessRunner.h"
#include "tex/ConsoleDecoder.h"

#include <QString>
#include <functional>

namespace tsk {

class ChildProcess;
class ConsolePane;

// Runs the TeX tooling's programs with their output shown live in the console
// pane and the pane's input line feeding their standard input. runAndWait
// waits in a local event loop, so the window repaints and the console works
// while the caller's code stays sequential. The other ways of starting a
// program go to `other` unchanged.
class ConsoleProcessRunner : public ProcessRunner {
public:
    ConsoleProcessRunner(ConsolePane& pane, ProcessRunner& other, bool english);
    ~ConsoleProcessRunner() override;

    int runAndWait(const ProcessSpec& launch) override;
    HiddenResult runHidden(const ProcessSpec& launch, std::chrono::milliseconds limit) override;
    bool startDetached(const ProcessSpec& launch) override;
    int shellOpen(const std::string& target) override;

    bool stopped() const override { return stopped_; }
    void note(const std::string& line) override;

    bool running() const { return child_ != nullptr; }
    // Ends the command that runs now: the program and every process of its
    // group get SIGTERM, then SIGKILL after a grace period (or at a second
    // stop); runAndWait returns once they are gone. No further program starts
    // until resume().
    void stop();
    // The command is over: programs may run again.
    void resume() { stopped_ = false; }

    // Called with true when a program starts and false when it has ended.
    std::function<void(bool)> onRunning;

private:
    enum class StopStage { Running, Terminated, Killed };

    int waitForEnd(ChildProcess& child);
    void killGroup();
    void readOutput();
    void writeInput(const QString& line);
    void say(const QString& text);

    ConsolePane& pane_;
    ProcessRunner& other_;
    bool english_;
    ChildProcess* child_ = nullptr;
    ConsoleDecoder decoder_;
    StopStage stage_ = StopStage::Running;
    bool stopped_ = false;
    std::function<void()> onStop_; // starts the waits of a stop
};

} // namespace tsk
