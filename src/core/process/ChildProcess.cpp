/*
 * Starts one program with posix_spawn and keeps the process id, pipe ends and pidfd needed to
 * feed, read, signal and reap it. start() resolves folder, environment and program first, then
 * opens pipes, queues the stream changes and spawns. An exit code stored by tryWait() or wait()
 * marks the child as reaped, which running() reports. detach() is the common way out: start(),
 * move assignment and the destructor go through it, so a program not yet reaped passes to
 * ChildReaper.
 */
#include "process/ChildProcess.h"

#include "process/ChildEnvironment.h"
#include "process/ChildReaper.h"
#include "process/ProgramSearch.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tsk {

namespace {

// Without a pidfd, how often waitFor() looks whether the program ended.
constexpr int kExitCheckMs = 10;

void closeFd(int& fd) {
    if (fd >= 0)
        close(fd);
    // With -1 stored, a second call does nothing, so cleanup paths may overlap.
    fd = -1;
}

struct Pipe {
    int read = -1;
    int write = -1;
    bool open() {
        int fds[2];
        // Close-on-exec keeps both ends out of programs started elsewhere in this process; the
        // dup2 copies made for the child do not carry the flag.
        if (pipe2(fds, O_CLOEXEC) != 0)
            return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
    void closeBoth() {
        closeFd(read);
        closeFd(write);
    }
};

// The result points into texts, which must outlive it and stay unchanged; the closing null marks
// the end of argv and envp for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (auto& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// The pipes of one start; whatever is not taken over is closed.
struct StreamPipes {
    Pipe input, output, error;
    ~StreamPipes() {
        for (Pipe* pipe : {&input, &output, &error})
            pipe->closeBoth();
    }
    bool open(const ChildOptions& options) {
        return (options.input != ChildStream::Pipe || input.open()) &&
               (options.output != ChildStream::Pipe || output.open()) &&
               (options.error != ChildStream::Pipe || error.open());
    }
};

// The spawn attributes and file actions of one start, released on every path.
class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Queued actions run in the child in the order they were added, so output must be routed
    // before error: SameAsOutput copies whatever descriptor 1 is by then.
    void route(ChildStream stream, int target, const Pipe& pipe, bool childReads) {
        switch (stream) {
        case ChildStream::Inherit:
            break;
        case ChildStream::Null:
            posix_spawn_file_actions_addopen(&actions, target, "/dev/null",
                                             childReads ? O_RDONLY : O_WRONLY, 0);
            break;
        case ChildStream::Pipe:
            posix_spawn_file_actions_adddup2(&actions, childReads ? pipe.read : pipe.write, target);
            break;
        case ChildStream::SameAsOutput:
            posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, target);
            break;
        }
    }

    void finish(const std::string& folder, bool newSession) {
        // Must follow the dup2 actions, since it closes the pipe descriptors they copy from.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        sigset_t signals;
        // Ignored and blocked signals survive exec, so without the empty mask and the defaults a
        // child could start deaf to SIGTERM or SIGPIPE.
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
        if (newSession)
            flags |= POSIX_SPAWN_SETSID;
        posix_spawnattr_setflags(&attributes, flags);
    }

    int spawn(pid_t& pid, const std::string& program, std::vector<std::string>& arguments,
              std::vector<std::string>& environment) {
        auto argv = pointers(arguments);
        auto envp = pointers(environment);
        return posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

// The working folder as an absolute path; empty when it is not a folder.
std::string absoluteFolder(const std::string& folder) {
    std::error_code error;
    auto path = folder.empty() ? std::filesystem::current_path(error)
                               : std::filesystem::absolute(folder, error);
    if (error || !std::filesystem::is_directory(path, error))
        return {};
    return path.string();
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // A pipe may take only part of the text: if write() accepts 4 of 10 bytes, the next round
        // sends the other 6.
        ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

ChildProcess::~ChildProcess() {
    detach();
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept {
    *this = std::move(other);
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        // Our own program goes to the reaper before its fields are overwritten; emptying other
        // keeps its destructor from closing or handing over what we now hold.
        detach();
        pid_ = std::exchange(other.pid_, -1);
        inputFd_ = std::exchange(other.inputFd_, -1);
        outputFd_ = std::exchange(other.outputFd_, -1);
        errorFd_ = std::exchange(other.errorFd_, -1);
        exitFd_ = std::exchange(other.exitFd_, -1);
        startError_ = std::exchange(other.startError_, 0);
        leadsGroup_ = std::exchange(other.leadsGroup_, false);
        exitCode_ = std::exchange(other.exitCode_, std::nullopt);
    }
    return *this;
}

bool ChildProcess::start(const ProcessSpec& launch, const ChildOptions& options) {
    detach();
    // Stands for a missing folder or program; later steps replace it with their own result, 0
    // after a successful spawn.
    startError_ = ENOENT;
    std::string folder = absoluteFolder(launch.workingFolder);
    if (folder.empty())
        return false;
    std::vector<std::string> environment = childEnvironment(launch.environment);
    std::string program =
        findProgram(launch.program, folder,
                    environmentValue(environment, "PATH").value_or(defaultSearchPath()));
    if (program.empty())
        return false;

    StreamPipes pipes;
    if (!pipes.open(options)) {
        startError_ = errno;
        return false;
    }
    SpawnSetup setup;
    setup.route(options.input, STDIN_FILENO, pipes.input, true);
    setup.route(options.output, STDOUT_FILENO, pipes.output, false);
    setup.route(options.error, STDERR_FILENO, pipes.error, false);
    setup.finish(folder, options.newSession);
    std::vector<std::string> arguments{launch.program};
    arguments.insert(arguments.end(), launch.arguments.begin(), launch.arguments.end());
    startError_ = setup.spawn(pid_, program, arguments, environment);
    if (startError_ != 0) {
        pid_ = -1;
        return false;
    }
    leadsGroup_ = options.newSession;
    // Takes our ends out of pipes, whose destructor then closes the child's ends; a write end left
    // open here would keep the output pipe from reaching its end.
    inputFd_ = std::exchange(pipes.input.write, -1);
    outputFd_ = std::exchange(pipes.output.read, -1);
    errorFd_ = std::exchange(pipes.error.read, -1);
    // The flag applies to our read end alone; the child's write end stays blocking.
    for (int fd : {outputFd_, errorFd_})
        if (fd >= 0)
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Through syscall(): this glibc's <sys/pidfd.h> lacks C linkage for C++.
    exitFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    return true;
}

bool ChildProcess::readOutput(std::string& into) {
    return readPipe(outputFd_, into);
}

bool ChildProcess::readError(std::string& into) {
    return readPipe(errorFd_, into);
}

// Reads until the pipe is empty (EAGAIN, true) or finished (0 bytes or another error). Closing
// sets the caller's field to -1 through the reference, which ends the loop and makes later calls
// return false.
bool ChildProcess::readPipe(int& fd, std::string& into) {
    char buffer[16384];
    while (fd >= 0) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, static_cast<size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else if (got < 0 && errno == EAGAIN) {
            return true;
        } else {
            closeFd(fd);
        }
    }
    return false;
}

bool ChildProcess::writeInput(std::string_view text) {
    if (inputFd_ < 0)
        return false;
    // A program that closed its input must not take us down with SIGPIPE.
    sigset_t pipeSignal, previous, pending;
    // The block covers this thread only. A SIGPIPE raised by the write stays pending and is taken
    // out with a zero timeout before the old mask returns; one that was pending before is left, as
    // it is not ours.
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    sigpending(&pending);
    bool wasPending = sigismember(&pending, SIGPIPE);
    bool written = writeAll(inputFd_, text);
    if (!written && errno == EPIPE && !wasPending) {
        timespec noWait{};
        sigtimedwait(&pipeSignal, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return written;
}

void ChildProcess::closeInput() {
    closeFd(inputFd_);
}

std::optional<int> ChildProcess::tryWait() {
    // A reaped pid must not be waited for again, so the stored code answers from then on. WNOHANG
    // gives 0 while the program runs, which leaves exitCode_ empty.
    if (pid_ <= 0 || exitCode_)
        return exitCode_;
    int status = 0;
    pid_t result;
    do {
        result = waitpid(pid_, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == pid_)
        exitCode_ = exitCodeFromStatus(status);
    return exitCode_;
}

std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!tryWait() && pid_ > 0) {
        // Rounded up, so 0.4 ms left waits 1 ms; rounding down would give 0 and end the wait
        // before the deadline.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline -
                                                                 std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // The pidfd wakes poll() at the program's end; without one the sleep is cut into slices,
        // 10 ms when 200 are left and 3 when 3 are left.
        if (exitFd_ >= 0) {
            pollfd exit{exitFd_, POLLIN, 0};
            poll(&exit, 1, static_cast<int>(left.count()));
        } else {
            poll(nullptr, 0, static_cast<int>(std::min<long>(left.count(), kExitCheckMs)));
        }
    }
    return exitCode_;
}

// Returns -1 if nothing was started or waitpid() fails for a reason other than an interruption; a
// code already collected by tryWait() is returned without waiting.
int ChildProcess::wait() {
    if (pid_ <= 0)
        return -1;
    while (!exitCode_) {
        int status = 0;
        pid_t result = waitpid(pid_, &status, 0);
        if (result == pid_)
            exitCode_ = exitCodeFromStatus(status);
        else if (errno != EINTR)
            return -1;
    }
    return *exitCode_;
}

bool ChildProcess::terminate() {
    // running() is false once the child is reaped, so a process id the system may have given to
    // another program is not signalled.
    return running() && ::kill(pid_, SIGTERM) == 0;
}

bool ChildProcess::kill() {
    return running() && ::kill(pid_, SIGKILL) == 0;
}

// The group keeps its number while any member lives, even after we reaped
// its leader, so the number cannot name anybody else's group meanwhile.
bool ChildProcess::signalGroup(int signal) {
    return pid_ > 0 && leadsGroup_ && ::kill(-pid_, signal) == 0;
}

void ChildProcess::detach() {
    if (running()) {
        // Closing the input lets a program reading it see the end. The exchanged descriptors now
        // belong to the reaper, and their -1 keeps closeAll() from closing them too.
        closeFd(inputFd_);
        std::vector<int> outputs;
        for (int* fd : {&outputFd_, &errorFd_})
            if (*fd >= 0)
                outputs.push_back(std::exchange(*fd, -1));
        ChildReaper::adopt(pid_, std::exchange(exitFd_, -1), std::move(outputs));
    }
    closeAll();
}

void ChildProcess::closeAll() {
    for (int* fd : {&inputFd_, &outputFd_, &errorFd_, &exitFd_})
        closeFd(*fd);
    pid_ = -1;
    leadsGroup_ = false;
    exitCode_.reset();
}

int ChildProcess::exitCodeFromStatus(int status) {
    // SIGKILL is 9, so a killed program gives 137.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

} // namespace tsk
