#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tsk {

// What tells one state of a file from another without reading it: its
// modification time and its size.
struct FileStamp {
    std::int64_t modificationTime = 0; // nanoseconds since the epoch
    std::int64_t size = 0;

    // Nothing when `path` is empty or cannot be examined.
    static std::optional<FileStamp> of(const std::string& path);

    bool operator==(const FileStamp&) const = default;
};

} // namespace tsk
