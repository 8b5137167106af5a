/*
 * Runs programs in three ways, each on a local ChildProcess: wait to the end, capture output up to
 * a limit, or let go at once. shellOpen() is the third way with a chosen opener. A hidden run
 * alternates between polling and draining the pipe, because a child facing a full pipe would stall
 * and not finish.
 */
#include "process/PosixProcessRunner.h"

#include "process/ChildProcess.h"

#include <algorithm>
#include <cstdlib>
#include <poll.h>
#include <vector>

namespace tsk {

namespace {

// Without a pidfd, how often runHidden looks whether the program ended.
constexpr long kExitCheckMs = 10;

// Reads the output pipe until the program ends or the deadline passes.
void collectUntil(ChildProcess& child, std::string& output,
                  std::chrono::steady_clock::time_point deadline) {
    while (!child.tryWait()) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline -
                                                                 std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        // Rebuilt each round because readOutput() sets outputFd() to -1 at the pipe's end; a
        // finished pipe left in the list would wake poll() at once, over and over.
        std::vector<pollfd> fds;
        if (child.outputFd() >= 0)
            fds.push_back({child.outputFd(), POLLIN, 0});
        if (child.exitFd() >= 0)
            fds.push_back({child.exitFd(), POLLIN, 0});
        // With a pidfd all the time left can be slept; without one 200 ms left becomes 10, and 3
        // stays 3.
        long timeout = child.exitFd() >= 0 ? left.count() : std::min(left.count(), kExitCheckMs);
        poll(fds.data(), fds.size(), static_cast<int>(timeout));
        child.readOutput(output);
    }
    // The program has ended: what it wrote is in the pipe now.
    child.readOutput(output);
}

} // namespace

int PosixProcessRunner::runAndWait(const ProcessSpec& launch) {
    ChildProcess child;
    if (!child.start(launch))
        return -1;
    return child.wait();
}

HiddenResult PosixProcessRunner::runHidden(const ProcessSpec& launch,
                                           std::chrono::milliseconds limit) {
    ChildProcess child;
    ChildOptions options{ChildStream::Null, ChildStream::Pipe, ChildStream::Null};
    // Defaults to NotStarted and -1, the answer when start() fails.
    HiddenResult result;
    if (!child.start(launch, options))
        return result;
    collectUntil(child, result.standardOutput, std::chrono::steady_clock::now() + limit);
    // Set only if collectUntil() saw the program end; otherwise the limit has passed and the
    // reaper takes over the process and its output pipe.
    if (auto code = child.exitCode()) {
        result.outcome = HiddenOutcome::Finished;
        result.exitCode = *code;
    } else {
        result.outcome = HiddenOutcome::StillRunning;
        child.detach();
    }
    return result;
}

bool PosixProcessRunner::startDetached(const ProcessSpec& launch) {
    ChildProcess child;
    ChildOptions options{ChildStream::Null, ChildStream::Inherit, ChildStream::Inherit, true};
    if (!child.start(launch, options))
        return false;
    child.detach();
    return true;
}

ProcessSpec PosixProcessRunner::ShellOpenSpec(const std::string& target) {
    const char* opener = std::getenv("TSUMIKAGE_OPEN");
    ProcessSpec launch;
    // An empty TSUMIKAGE_OPEN counts as unset.
    launch.program = opener && *opener ? opener : "xdg-open";
    launch.arguments = {target};
    return launch;
}

int PosixProcessRunner::shellOpen(const std::string& target) {
    return startDetached(ShellOpenSpec(target)) ? kShellOpenStarted : kShellOpenFailed;
}

} // namespace tsk
