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

    // Starts the program (a bare name searched along PATH, a name with '/'
    // taken as given) and waits.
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

    // True once the user stopped a program of the command that runs now: the
    // command ends at once, as a failure without a message, and starts no
    // further program. The runner refuses to start any until the command is over.
    virtual bool stopped() const { return false; }

    // One line for whoever watches the programs (the console), saying why
    // the next program runs. UTF-8.
    virtual void note(const std::string& line) { (void)line; }
};

} // namespace tsk
