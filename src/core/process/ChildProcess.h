#pragma once

#include "process/ProcessRunner.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace tsk {

// Where one of the child's standard streams goes.
enum class ChildStream {
    Inherit,      // ours
    Null,         // /dev/null
    Pipe,         // a pipe whose other end we hold
    SameAsOutput, // standard error only: wherever standard output goes
};

struct ChildOptions {
    ChildStream input = ChildStream::Inherit;
    ChildStream output = ChildStream::Inherit;
    ChildStream error = ChildStream::Inherit;
    bool newSession = false; // away from our terminal and process group
};

// One running outside program, started with posix_spawn, for callers that
// watch it themselves (the console pane polls its pipes and exitFd()).
//
// The program is found as findProgram() says, with the ProcessSpec's working
// folder (absolute or relative to ours) and the PATH the child will see. The
// working folder is changed for the child only. Signals the child gets start
// at their defaults and unblocked; descriptors other than 0-2 are not passed on.
//
// Exit codes: the program's own, or 128 + the signal number when a signal ended
// it (the shells' convention).
//
// A ChildProcess destroyed while its program runs leaves it running and hands
// it to ChildReaper, which reaps it when it ends.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // False when the program cannot be started (not found, not executable,
    // no such working folder); startError() then holds the errno value.
    bool start(const ProcessSpec& launch, const ChildOptions& options = {});

    bool running() const { return pid_ > 0 && !exitCode_; }
    pid_t pid() const { return pid_; }
    int startError() const { return startError_; }
    std::optional<int> exitCode() const { return exitCode_; }

    // Our ends of the pipes (non-blocking for output and error), or -1.
    int inputFd() const { return inputFd_; }
    int outputFd() const { return outputFd_; }
    int errorFd() const { return errorFd_; }
    // Becomes readable when the program ends (a pidfd); -1 where the kernel
    // has none, then tryWait() must be called now and then.
    int exitFd() const { return exitFd_; }

    // Appends what the pipe holds now, without blocking. False once the pipe
    // reached its end (it is then closed and its fd reads -1) or is no pipe.
    bool readOutput(std::string& into);
    bool readError(std::string& into);
    // Writes all of `text` to the input pipe. False when the program closed it.
    bool writeInput(std::string_view text);
    void closeInput();

    // The exit code once the program ended (then it is reaped); never blocks.
    std::optional<int> tryWait();
    // Waits at most `limit` for the end. Callers with output pipes must read
    // them meanwhile, or a program writing much will never end.
    std::optional<int> waitFor(std::chrono::milliseconds limit);
    // Waits until the program ends; same caveat as waitFor().
    int wait();

    bool terminate(); // SIGTERM
    bool kill();      // SIGKILL
    // Sends `signal` to every process of the group the program leads (started
    // with newSession), also after the program itself has ended while others
    // it started remain; 0 only asks whether any is left. False when none is
    // left or the program leads no group of its own.
    bool signalGroup(int signal);

    // Stops watching: a running program goes on and ChildReaper reaps it.
    // Afterwards this object is empty, as if never started.
    void detach();

    static int exitCodeFromStatus(int status);

private:
    bool readPipe(int& fd, std::string& into);
    void closeAll();

    pid_t pid_ = -1;
    int inputFd_ = -1;
    int outputFd_ = -1;
    int errorFd_ = -1;
    int exitFd_ = -1;
    int startError_ = 0;
    bool leadsGroup_ = false;
    std::optional<int> exitCode_;
};

} // namespace tsk
