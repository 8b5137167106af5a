#pragma once

#include <sys/types.h>
#include <vector>

namespace tsk {

// Takes over children we stop waiting for (a hidden program past its limit, a
// detached program, a ChildProcess dropped while running). A background thread
// per child discards what it still writes to our pipes, so it never blocks on a
// full pipe or dies of SIGPIPE, and reaps it when it ends, so no zombie stays.
// We install no SIGCHLD handler and never wait for children we did not start.
class ChildReaper {
public:
    // Takes ownership of `exitFd` (a pidfd, or -1) and `outputFds`.
    static void adopt(pid_t pid, int exitFd, std::vector<int> outputFds);
};

} // namespace tsk
