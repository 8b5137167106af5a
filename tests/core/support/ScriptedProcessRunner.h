#pragma once

#include "process/ProcessRunner.h"

#include <functional>
#include <string>
#include <vector>

namespace tsk::test {

// A ProcessRunner that records every call and lets the test act in place of
// the program (write the files a real program would, return its exit code).
class ScriptedProcessRunner : public ProcessRunner {
public:
    std::function<int(const ProcessSpec&)> onRun = [](const ProcessSpec&) { return 0; };
    std::function<HiddenResult(const ProcessSpec&)> onHidden = [](const ProcessSpec&) {
        return HiddenResult{HiddenOutcome::Finished, 0, {}};
    };
    std::function<bool(const ProcessSpec&)> onDetached = [](const ProcessSpec&) { return true; };
    std::function<int(const std::string&)> onShellOpen = [](const std::string&) { return 42; };

    std::vector<ProcessSpec> runs;
    std::vector<ProcessSpec> hiddenRuns;
    std::vector<ProcessSpec> detached;
    std::vector<std::string> opened;
    std::vector<std::string> notes;
    bool stopRequested = false; // set by a test's program: the user pressed Stop

    int runAndWait(const ProcessSpec& launch) override {
        runs.push_back(launch);
        return onRun(launch);
    }
    HiddenResult runHidden(const ProcessSpec& launch, std::chrono::milliseconds) override {
        hiddenRuns.push_back(launch);
        return onHidden(launch);
    }
    bool startDetached(const ProcessSpec& launch) override {
        detached.push_back(launch);
        return onDetached(launch);
    }
    int shellOpen(const std::string& target) override {
        opened.push_back(target);
        return onShellOpen(target);
    }
    bool stopped() const override { return stopRequested; }
    void note(const std::string& line) override { notes.push_back(line); }
};

} // namespace tsk::test
