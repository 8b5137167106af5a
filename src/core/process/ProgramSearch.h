#pragma once

#include <string>

namespace tsk {

// True when `path` names a regular file we may execute.
bool isExecutableFile(const std::string& path);

// Where a program text is started from, as an absolute path; empty when no
// such program exists. A text holding '/' is taken as given (relative to
// `workingFolder`); any other text is tried in `workingFolder`, then in each
// folder of `searchPath` (a PATH value) in turn. No extension is appended.
// `workingFolder` must be absolute.
std::string findProgram(const std::string& program, const std::string& workingFolder,
                        const std::string& searchPath);

} // namespace tsk
