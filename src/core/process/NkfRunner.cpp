/*
 * Runs nkf through a ProcessRunner and turns the outcome into an NkfResult, with a message for a
 * failed start or a passed limit. RunNkf() goes through RunNkfIn(), which asks program() for the
 * path on each call, so a bundled copy added or removed meanwhile is noticed.
 */
#include "process/NkfRunner.h"

#include "process/ProgramSearch.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace tsk {

namespace {

std::string currentFolder() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

} // namespace

NkfRunner::NkfRunner(ProcessRunner& runner, Prompter& prompter, std::string instDir)
    : runner_(runner), prompter_(prompter), instDir_(std::move(instDir)) {}

NkfResult NkfRunner::RunNkf(const std::string& options, const std::string& path,
                            std::chrono::milliseconds limit) const {
    return RunNkfIn({}, options, path, limit);
}

NkfResult NkfRunner::RunNkfIn(const std::string& folder, const std::string& options,
                              const std::string& path, std::chrono::milliseconds limit) const {
    ProcessSpec launch{program(), splitOptions(options), folder, {}};
    // Added after the split, so a path with blanks stays one argument.
    launch.arguments.push_back(path);
    HiddenResult hidden;
    // With no nkf found, hidden keeps its default NotStarted, so the same message appears as for a
    // failed start.
    if (!launch.program.empty())
        hidden = runner_.runHidden(launch, limit);
    NkfResult result{hidden.outcome == HiddenOutcome::Finished, hidden.exitCode,
                     std::move(hidden.standardOutput)};
    if (hidden.outcome == HiddenOutcome::NotStarted)
        prompter_.message("CreateProcess() Error");
    else if (hidden.outcome == HiddenOutcome::StillRunning)
        prompter_.message("STILL_ACTIVE Error");
    return result;
}

std::string NkfRunner::program() const {
    if (bundled())
        return bundledPath();
    const char* searchPath = std::getenv("PATH");
    return findOnSearchPath("nkf", searchPath ? searchPath : defaultSearchPath(), currentFolder());
}

bool NkfRunner::bundled() const {
    return isExecutableFile(bundledPath());
}

std::string NkfRunner::bundledPath() const {
    // Without this check an empty instDir_ would give nkf/nkf under the current folder.
    if (instDir_.empty())
        return {};
    std::error_code error;
    auto path = std::filesystem::absolute(std::filesystem::path(instDir_) / "nkf" / "nkf", error);
    return error ? std::string() : path.string();
}

std::string NkfRunner::TempFolder() {
    // A variable set to an empty text counts as unset.
    for (const char* name : {"TEMP", "TMPDIR"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return "/tmp";
}

std::vector<std::string> NkfRunner::splitOptions(const std::string& options) {
    std::vector<std::string> words;
    size_t at = 0;
    // For " -S -j" the first word starts at 1 and ends at 3, so 2 characters are taken. No blank
    // follows the last word, so end is npos: substr takes the rest and the next search ends the
    // loop.
    while ((at = options.find_first_not_of(" \t", at)) != std::string::npos) {
        size_t end = options.find_first_of(" \t", at);
        words.push_back(options.substr(at, end - at));
        at = end;
    }
    return words;
}

} // namespace tsk
