#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace tsk {

// One program to start. Arguments are separate argv entries (argv[0] is the
// program text itself and is not listed here); nothing ever goes through a shell.
struct ProcessSpec {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;                                    // empty: the current folder
    std::vector<std::pair<std::string, std::string>> environment; // added to ours
};

enum class HiddenOutcome { Finished, NotStarted, StillRunning };

struct HiddenResult {
    HiddenOutcome outcome = HiddenOutcome::NotStarted;
    int exitCode = -1;
    std::string standardOutput; // what the program wrote (so far, when still running)
};

// The ways the editor starts outside programs. PosixProcessRunner is the real
// one; the app wraps it with its console pane; tests script one.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;

    // Starts the program (searched in the working folder, then PATH) and waits.
    // Returns its exit code (128 + the signal number when a signal ended it),
    // or -1 when it cannot be started.
    virtual int runAndWait(const ProcessSpec& launch) = 0;

    // Runs without a console (input empty, output captured) and waits at most
    // `limit`; a program still running then is left running.
    virtual HiddenResult runHidden(const ProcessSpec& launch, std::chrono::milliseconds limit) = 0;

    // Starts the program and returns at once. False when it cannot be started.
    virtual bool startDetached(const ProcessSpec& launch) = 0;

    // Opens a document, folder or URL with the desktop's opener. A value above
    // 32 means success, as callers expect; 32 or less is failure.
    virtual int shellOpen(const std::string& target) = 0;
};

} // namespace tsk
