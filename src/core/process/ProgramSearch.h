#pragma once

#include <string>

namespace tsk {

// True when `path` names a regular file we may execute.
bool isExecutableFile(const std::string& path);

// Where a program text is started from, as an absolute path; empty when no
// such program exists. A text holding '/' is taken as given (relative to
// `workingFolder`); any other text is looked for only in the absolute folders
// of `searchPath` (a PATH value), in turn: never in `workingFolder`, so that
// a program lying beside a document is not run in place of the real one.
// No extension is appended. `workingFolder` must be absolute.
std::string findProgram(const std::string& program, const std::string& workingFolder,
                        const std::string& searchPath);

// The first folder of `searchPath` holding an executable `program`, joined to
// it; relative folders count from `workingFolder`. Empty when none has it.
std::string findOnSearchPath(const std::string& program, const std::string& searchPath,
                             const std::string& workingFolder);

// The search path to use where PATH is not set (the system's own).
std::string defaultSearchPath();

} // namespace tsk
