#include "process/ChildReaper.h"

#include <cerrno>
#include <poll.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace tsk {

namespace {

// Without a pidfd we look for the child's end a few times a second.
constexpr int kExitCheckMs = 100;

bool discardAvailable(int fd) {
    char buffer[8192];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0)
            continue;
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 && errno == EAGAIN; // false at the end or on error
    }
}

bool reaped(pid_t pid) {
    int status = 0;
    pid_t result;
    do {
        result = waitpid(pid, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    return result != 0;
}

void waitBlocking(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

void watch(pid_t pid, int exitFd, std::vector<int> outputFds) {
    for (;;) {
        std::vector<pollfd> fds;
        for (int fd : outputFds)
            fds.push_back({fd, POLLIN, 0});
        if (exitFd >= 0)
            fds.push_back({exitFd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), exitFd >= 0 ? -1 : kExitCheckMs) < 0 && errno != EINTR) {
            waitBlocking(pid);
            break;
        }
        for (size_t i = 0; i < outputFds.size(); ++i) {
            if (fds[i].revents && !discardAvailable(outputFds[i])) {
                close(outputFds[i]);
                outputFds[i] = -1;
            }
        }
        std::erase(outputFds, -1);
        if (reaped(pid))
            break;
    }
    for (int fd : outputFds)
        close(fd);
    if (exitFd >= 0)
        close(exitFd);
}

} // namespace

void ChildReaper::adopt(pid_t pid, int exitFd, std::vector<int> outputFds) {
    try {
        // A copy: if the thread cannot start, we still hold the descriptors.
        std::thread(watch, pid, exitFd, outputFds).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the child stays a zombie until we exit.
        for (int fd : outputFds)
            close(fd);
        if (exitFd >= 0)
            close(exitFd);
    }
}

} // namespace tsk
