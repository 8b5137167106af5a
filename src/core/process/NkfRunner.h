#pragma once

#include "process/ProcessRunner.h"
#include "prompt/Prompter.h"

#include <chrono>
#include <string>
#include <vector>

namespace tsk {

inline constexpr std::chrono::milliseconds kNkfLimit{5000};

struct NkfResult {
    bool success = false;       // nkf ended within the limit (its exit code is not judged)
    int exitCode = -1;          // for callers that want it anyway
    std::string standardOutput; // "-g" prints the name of the guessed encoding here
};

// Runs the Network Kanji Filter hidden and waits for it a limited time.
//
// The program is InstDir/nkf/nkf when that file is executable, else nkf found
// along PATH, always started by its absolute path: a working folder such as
// the temp folder is never searched for it. The options text (" -S -j -d ")
// is split at blanks into separate arguments and the path follows as one
// more; no shell is involved.
//
// Failures are told through the Prompter: "CreateProcess() Error" when nkf
// cannot be started, "STILL_ACTIVE Error" when it still runs at the limit
// (it is left running and reaped when it ends).
class NkfRunner {
public:
    NkfRunner(ProcessRunner& runner, Prompter& prompter, std::string instDir);

    // Document side: runs in our current folder.
    NkfResult RunNkf(const std::string& options, const std::string& path,
                     std::chrono::milliseconds limit = kNkfLimit) const;
    // View side: runs in `folder` (the view's temp folder) so that "-O" writes
    // "nkf.out" there.
    NkfResult RunNkfIn(const std::string& folder, const std::string& options,
                       const std::string& path, std::chrono::milliseconds limit = kNkfLimit) const;

    // The absolute path of the nkf to run; empty when there is none.
    std::string program() const;
    // Whether the bundled InstDir/nkf/nkf is there (the menus' update rules).
    bool bundled() const;

    // The temp folder as a view reads it when it is created: TEMP, else
    // TMPDIR, else /tmp.
    static std::string TempFolder();
    // " -S -j -d " -> {"-S", "-j", "-d"}.
    static std::vector<std::string> splitOptions(const std::string& options);

private:
    std::string bundledPath() const;

    ProcessRunner& runner_;
    Prompter& prompter_;
    std::string instDir_;
};

} // namespace tsk
