/*
 * Turns a program text into the path of an executable file, or into an empty string. A text with a
 * slash is resolved directly; a bare name goes through the search path, cut down to absolute
 * folders, and on to findOnSearchPath, which tries them in order. Nothing is cached, so every call
 * asks the file system again.
 */
#include "process/ProgramSearch.h"

#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tsk {

namespace {

// An absolute name replaces the folder, so absolute and relative search entries can share one
// join: "/home/u" with "bin" gives "/home/u/bin", with "/usr/bin" just "/usr/bin".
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
    // The regular-file test is needed because access() also grants X_OK for folders that may be
    // entered.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

std::string findProgram(const std::string& program, const std::string& workingFolder,
                        const std::string& searchPath) {
    if (program.empty())
        return {};
    if (program.find('/') != std::string::npos) {
        std::string given = joinPath(workingFolder, program);
        return isExecutableFile(given) ? given : std::string();
    }
    // Relative PATH entries would point into the working folder, which is
    // the document's: a program lying beside a document must never run.
    std::string absoluteFolders;
    for (std::string_view rest = searchPath; !rest.empty();) {
        size_t colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // "/usr/bin::bin:/opt/x" becomes "/usr/bin:/opt/x:"; the closing colon adds no further
        // entry.
        if (!folder.empty() && folder.front() == '/')
            absoluteFolders.append(folder).append(":");
    }
    return findOnSearchPath(program, absoluteFolders, workingFolder);
}

std::string findOnSearchPath(const std::string& program, const std::string& searchPath,
                             const std::string& workingFolder) {
    std::string_view rest = searchPath;
    while (!rest.empty()) {
        size_t colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty entry means the working folder, which findProgram tries first.
        if (folder.empty())
            continue;
        std::string candidate = joinPath(joinPath(workingFolder, folder), program);
        if (isExecutableFile(candidate))
            return candidate;
    }
    return {};
}

std::string defaultSearchPath() {
    // The size confstr reports includes the terminating null, which is cut off below; 0 means
    // there is no value.
    size_t size = confstr(_CS_PATH, nullptr, 0);
    std::string value(size, '\0');
    confstr(_CS_PATH, value.data(), size);
    value.resize(size > 0 ? size - 1 : 0);
    return value;
}

} // namespace tsk
