#pragma once

#include "process/ProcessRunner.h"

namespace tsk {

// The real ProcessRunner, on posix_spawn (see ChildProcess for how programs are
// found, what they inherit and how exit codes read).
//
// runAndWait: standard streams are ours; returns the exit code, 128 + the
//   signal number when a signal ended the program, -1 when it cannot start.
// runHidden: input from /dev/null, output captured, errors discarded. A
//   program still running at the limit keeps running; its further output is
//   read and thrown away and it is reaped when it ends (ChildReaper), so it
//   neither blocks nor stays a zombie. standardOutput then holds what it wrote
//   so far.
// startDetached: its own session, input from /dev/null, reaped when it ends.
// shellOpen: the opener named by TSUMIKAGE_OPEN, else xdg-open, started
//   detached with the target as its one argument; 42 when it started, 2 when not.
class PosixProcessRunner : public ProcessRunner {
public:
    static constexpr int kShellOpenStarted = 42;
    static constexpr int kShellOpenFailed = 2;

    int runAndWait(const ProcessSpec& launch) override;
    HiddenResult runHidden(const ProcessSpec& launch, std::chrono::milliseconds limit) override;
    bool startDetached(const ProcessSpec& launch) override;
    int shellOpen(const std::string& target) override;

    // The opener shellOpen starts for `target`.
    static ProcessSpec ShellOpenSpec(const std::string& target);
};

} // namespace tsk
