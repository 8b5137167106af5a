#include "process/ProgramSearch.h"

#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tsk {

namespace {

std::string joinPath(const std::string& folder, std::string_view name) {
    if (!name.empty() && name.front() == '/')
        return std::string(name);
    std::string joined = folder;
    if (joined.empty() || joined.back() != '/')
        joined += '/';
    joined += name;
    return joined;
}

} // namespace

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

std::string findProgram(const std::string& program, const std::string& workingFolder,
                        const std::string& searchPath) {
    if (program.empty())
        return {};
    std::string candidate = joinPath(workingFolder, program);
    if (isExecutableFile(candidate))
        return candidate;
    if (program.find('/') != std::string::npos)
        return {};
    std::string_view rest = searchPath;
    while (!rest.empty()) {
        size_t colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty entry means the working folder, which was tried first.
        if (folder.empty())
            continue;
        candidate = joinPath(joinPath(workingFolder, folder), program);
        if (isExecutableFile(candidate))
            return candidate;
    }
    return {};
}

} // namespace tsk
