/*
 * Takes a file's modification time and size from a single stat call, which follows symbolic links
 * to their target.
 */
#include "document/FileStamp.h"

#include <sys/stat.h>

namespace tsk {

std::optional<FileStamp> FileStamp::of(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileStamp{std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                     std::int64_t(info.st_size)};
}

} // namespace tsk
