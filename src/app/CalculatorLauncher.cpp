/*
 * Builds a list of program names and walks it until the runner reports a start. A program that is
 * not found or does not start passes the turn to the next one.
 */
#include "CalculatorLauncher.h"

#include "process/ProcessRunner.h"
#include "process/ProgramSearch.h"
#include "settings/InstallFolder.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <cstdlib>

namespace tsk {

std::vector<std::string> CalculatorLauncher::candidates(const SettingsStore& settings) {
    std::vector<std::string> programs{"gnome-calculator", "kcalc", "galculator", "xcalc"};
    std::string chosen = settings.GetProfileString("Settings", "Calculator", "");
    if (!chosen.empty()) {
        // Erased first so that no usual program is listed twice: "kcalc" gives kcalc,
        // gnome-calculator, galculator, xcalc.
        std::erase(programs, chosen);
        programs.insert(programs.begin(), chosen);
    }
    return programs;
}

bool CalculatorLauncher::start(const SettingsStore& settings, ProcessRunner& runner) {
    const char* path = std::getenv("PATH");
    std::string searchPath = path ? path : defaultSearchPath();
    std::string here = InstallFolder::workingFolder();
    for (const std::string& program : candidates(settings)) {
        // A name with a slash is tested as a path as it stands; a bare name is searched for.
        std::string found = program.find('/') == std::string::npos
                                ? findOnSearchPath(program, searchPath, here)
                                : (isExecutableFile(program) ? program : std::string());
        if (!found.empty() && runner.startDetached(ProcessSpec{found, {}, {}, {}}))
            return true;
    }
    return false;
}

} // namespace tsk
