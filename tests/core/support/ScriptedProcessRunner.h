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

    int runAndWait(const ProcessSpec& spec) override {
        runs.push_back(spec);
        return onRun(spec);
    }
    HiddenResult runHidden(const ProcessSpec& spec, std::chrono::milliseconds) override {
        hiddenRuns.push_back(spec);
        return onHidden(spec);
    }
    bool startDetached(const ProcessSpec& spec) override {
        detached.push_back(spec);
        return onDetached(spec);
    }
    int shellOpen(const std::string& target) override {
        opened.push_back(target);
        return onShellOpen(target);
    }
};

} // namespace tsk::test
