#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

namespace tsk {

// Reading and writing the document's file: exactly the text's bytes, nothing
// added. A save never leaves the file, its name, owner, mode or links other
// than they were unless the whole new text is safely on disk.
class DocumentFile {
public:
    static constexpr std::size_t kMaxBytes = 1'048'575;

    enum class Status {
        Ok,
        NotFound,
        TooLarge,
        InUse,      // reading refused (permission or lock)
        OpenFailed, // not a regular file: a FIFO, a device, a socket
        ReadOnly,   // writing refused (permission, read-only file or file system)
        DiskFull,
        InvalidName,
        ReadError,
        WriteError,
    };

    struct ReadResult {
        Status status = Status::Ok;
        std::string text; // up to the first NUL byte
        bool cutAtNul = false;
        std::int64_t modificationTime = 0;
    };

    // Refuses, besides missing and unreadable files, a file that is not a
    // regular file (without waiting for a writer) and a file whose text with
    // CR LF line ends would pass kMaxBytes.
    static ReadResult read(const std::string& path);

    // Ok, or why `path` (through its links) cannot be written: an existing
    // file that is not a regular file, or that nobody or we may not write.
    static Status checkWritable(const std::string& path);

    struct SaveResult {
        Status status = Status::Ok;
        bool backupFailed = false;
    };

    // Writes `bytes` to the file `path` names; a symbolic link stays a link
    // and its target is written. With `backup` the previous file is kept as
    // the target's name + ".bak". Usually the text goes to a temporary file
    // in the same folder, is synced, and only then replaces the file. When
    // that would change the file's owner or break its hard links, or the
    // folder cannot be written, the file is rewritten in place instead (after
    // a check of the free space); a failure then puts the old bytes back.
    static SaveResult save(const std::string& path, const std::string& bytes, bool backup);

    // The modification time in nanoseconds since the epoch, if the file exists.
    static std::optional<std::int64_t> modificationTime(const std::string& path);

    // The file a path finally names, following symbolic links even when the
    // last one dangles (the path itself when it is not a link).
    static std::string resolveLinks(const std::string& path);

    // The write(2) every save goes through; tests put in one that fails as a
    // full disk does where they cannot mount a small file system.
    using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
    static void setWriteCall(WriteCall call);
};

} // namespace tsk
