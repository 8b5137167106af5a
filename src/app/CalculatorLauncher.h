#pragma once

#include <string>
#include <vector>

namespace tsk {

class ProcessRunner;
class SettingsStore;

// Starts the desktop's calculator without waiting: the program named in
// Settings/"Calculator", else the first of the usual ones found on PATH.
// Nothing is said when none starts.
class CalculatorLauncher {
public:
    static std::vector<std::string> candidates(const SettingsStore& settings);
    static bool start(const SettingsStore& settings, ProcessRunner& runner);
};

} // namespace tsk
