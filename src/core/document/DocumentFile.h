#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tsk {

// Reading and writing the document's file: exactly the text's bytes, nothing
// added. Writes never leave a half-written file behind.
class DocumentFile {
public:
    static constexpr std::size_t kMaxBytes = 1'048'575;

    enum class Status {
        Ok,
        NotFound,
        TooLarge,
        InUse,    // reading refused (permission or lock)
        ReadOnly, // writing refused (permission, read-only file system)
        DiskFull,
        InvalidName,
        ReadError,  // the bytes could not be read
        WriteError, // the bytes could not be written
        OpenFailed, // the file could not be opened, for any other reason
        SaveFailed, // the file could not be put in place, for any other reason
    };

    struct ReadResult {
        Status status = Status::Ok;
        std::string text; // up to the first NUL byte
        std::int64_t modificationTime = 0;
    };

    static ReadResult read(const std::string& path);

    // Replaces the file with `bytes` through a temporary file in the same folder
    // (fsync, rename). A symbolic link stays a link: its target is replaced. An
    // existing file's permission bits are kept unless `permissions` names others.
    static Status write(const std::string& path, const std::string& bytes,
                        std::optional<unsigned> permissions = std::nullopt);

    // Renames the file to `path` + ".bak"; when that fails, deletes the old
    // backup and renames again. False when no backup could be made.
    static bool makeBackup(const std::string& path);

    // The permission bits of the file a path names, if it exists.
    static std::optional<unsigned> permissions(const std::string& path);

    // The modification time in nanoseconds since the epoch, if the file exists.
    static std::optional<std::int64_t> modificationTime(const std::string& path);

    // The file a path finally names, following symbolic links even when the
    // last one dangles (the path itself when it is not a link).
    static std::string resolveLinks(const std::string& path);
};

} // namespace tsk
