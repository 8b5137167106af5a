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

    bool running() const { return child_ != nullptr; }
    // Ends the program that runs now: first politely, then for good.
    void stop();
    // Stops the program and refuses to start any more until resume(): the
    // user is leaving and the rest of a compile should not run.
    void abandon();
    void resume() { abandoned_ = false; }
    bool abandoned() const { return abandoned_; }

    // Called with true when a program starts and false when it has ended.
    std::function<void(bool)> onRunning;

private:
    int waitForEnd(ChildProcess& child);
    void readOutput();
    void writeInput(const QString& line);
    void say(const QString& text);

    ConsolePane& pane_;
    ProcessRunner& other_;
    bool english_;
    ChildProcess* child_ = nullptr;
    ConsoleDecoder decoder_;
    bool terminated_ = false;
    bool abandoned_ = false;
};

} // namespace tsk
