#include "document/DocumentFile.h"

#include "document/LineEnds.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace tsk {

namespace {

using Status = DocumentFile::Status;

DocumentFile::WriteCall writeCall = ::write;

std::int64_t toNanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

Status readStatusFromErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Status::NotFound;
    case EACCES:
    case EPERM:
    case EBUSY:
        return Status::InUse;
    case ENAMETOOLONG:
    case EINVAL:
        return Status::InvalidName;
    default:
        return Status::ReadError;
    }
}

Status writeStatusFromErrno(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
        return Status::ReadOnly;
    case ENOSPC:
    case EDQUOT:
        return Status::DiskFull;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EISDIR:
        return Status::InvalidName;
    default:
        return Status::WriteError;
    }
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; false when the close reported a failure.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = writeCall(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, std::string& bytes, std::size_t limit) {
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > limit)
            return true;
    }
}

mode_t defaultPermissions() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The folder's entries reach the disk too, so that a rename survives a crash.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The read-only check comes before anything is touched. Read-only is what the
// mode says for everyone (no write bit at all, even for root) or what the
// system says for us.
Status writableStatus(const std::string& target, const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return Status::InvalidName;
    if (!S_ISREG(info.st_mode))
        return Status::OpenFailed;
    if ((info.st_mode & 0222) == 0)
        return Status::ReadOnly;
    if (::access(target.c_str(), W_OK) != 0)
        return writeStatusFromErrno(errno);
    return Status::Ok;
}

// Puts `bytes` in a new file in the folder of `target` with the given mode
// and group, synced; its name comes back in `temporary`.
Status writeTemporary(const std::string& target, std::string_view bytes, mode_t mode,
                      std::optional<gid_t> group, std::string& temporary) {
    temporary = folderOf(target) + "/.tsumikage-save-XXXXXX";
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0)
        return writeStatusFromErrno(errno);
    bool ok = ::fchmod(fd.get(), mode) == 0 && (!group || ::fchown(fd.get(), -1, *group) == 0) &&
              writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    int error = errno;
    ok = fd.close() && ok;
    if (ok)
        return Status::Ok;
    ::unlink(temporary.c_str());
    return writeStatusFromErrno(error);
}

// Renames the file to the backup name; when that fails, deletes the old
// backup and renames again.
bool renameToBackup(const std::string& target, const std::string& backup) {
    if (::rename(target.c_str(), backup.c_str()) == 0)
        return true;
    return ::unlink(backup.c_str()) == 0 && ::rename(target.c_str(), backup.c_str()) == 0;
}

// Through a temporary file: the old file (or its backup) stays whole until
// the new text is on disk.
DocumentFile::SaveResult replaceFile(const std::string& target, std::string_view bytes,
                                     const struct stat* existing, bool backup) {
    DocumentFile::SaveResult result;
    mode_t mode = existing ? existing->st_mode & 07777 : defaultPermissions();
    std::optional<gid_t> group;
    if (existing && existing->st_gid != ::getegid())
        group = existing->st_gid;
    std::string temporary;
    result.status = writeTemporary(target, bytes, mode, group, temporary);
    if (result.status != Status::Ok)
        return result;
    std::string backupName = target + ".bak";
    bool backedUp = existing && backup && renameToBackup(target, backupName);
    result.backupFailed = existing && backup && !backedUp;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        int error = errno;
        if (backedUp)
            ::rename(backupName.c_str(), target.c_str());
        ::unlink(temporary.c_str());
        result.status = writeStatusFromErrno(error);
        return result;
    }
    syncFolder(folderOf(target));
    return result;
}

// Whether a file we create can be given this group.
bool mayUseGroup(gid_t group) {
    if (group == ::getegid() || ::geteuid() == 0)
        return true;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(count, 0), group) !=
           groups.begin() + std::max(count, 0);
}

bool enoughRoomFor(int fd, std::size_t newSize, std::size_t oldSize) {
    if (newSize <= oldSize)
        return true;
    struct statvfs space {};
    if (::fstatvfs(fd, &space) != 0)
        return true;
    // One block more for the partial last block the file may end in.
    std::uint64_t room = std::uint64_t(space.f_bavail) * space.f_frsize;
    return room >= newSize - oldSize + space.f_frsize;
}

bool overwrite(int fd, std::string_view bytes) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, bytes) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
}

// In place: the file keeps its inode, so its owner, group, mode and every
// hard link stay. The old bytes are in hand before anything is written and go
// back when the new text does not fit.
DocumentFile::SaveResult rewriteInPlace(const std::string& target, std::string_view bytes,
                                        bool backup) {
    DocumentFile::SaveResult result;
    Descriptor fd(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    std::string old;
    if (fd.get() < 0 || !readAll(fd.get(), old, SIZE_MAX)) {
        result.status = writeStatusFromErrno(errno);
        return result;
    }
    if (!enoughRoomFor(fd.get(), bytes.size(), old.size())) {
        result.status = Status::DiskFull;
        return result;
    }
    if (backup) {
        struct stat info {};
        ::fstat(fd.get(), &info);
        std::string backupName = target + ".bak";
        std::string temporary;
        bool ok = writeTemporary(backupName, old, info.st_mode & 07777, std::nullopt, temporary) ==
                      Status::Ok &&
                  ::rename(temporary.c_str(), backupName.c_str()) == 0;
        if (!ok && !temporary.empty())
            ::unlink(temporary.c_str());
        result.backupFailed = !ok;
    }
    if (overwrite(fd.get(), bytes))
        return result;
    result.status = writeStatusFromErrno(errno);
    overwrite(fd.get(), old);
    return result;
}

} // namespace

void DocumentFile::setWriteCall(WriteCall call) {
    writeCall = call ? call : ::write;
}

DocumentFile::ReadResult DocumentFile::read(const std::string& path) {
    ReadResult result;
    // Without O_NONBLOCK opening a FIFO would wait for a writer forever.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        result.status = readStatusFromErrno(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.status = Status::ReadError;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = S_ISDIR(info.st_mode) ? Status::InvalidName : Status::OpenFailed;
        return result;
    }
    std::string bytes;
    if (!readAll(fd.get(), bytes, kMaxBytes)) {
        result.status = Status::ReadError;
        return result;
    }
    std::size_t nul = bytes.find('\0');
    result.cutAtNul = nul != std::string::npos;
    if (result.cutAtNul && bytes.size() <= kMaxBytes)
        bytes.resize(nul);
    // The text is held with CR LF line ends; a file that only fits with LF
    // ends is too large too.
    if (bytes.size() > kMaxBytes || NormalizedSize(bytes) > kMaxBytes) {
        result.status = Status::TooLarge;
        return result;
    }
    result.text = std::move(bytes);
    result.modificationTime = toNanoseconds(info.st_mtim);
    return result;
}

DocumentFile::Status DocumentFile::checkWritable(const std::string& path) {
    std::string target = resolveLinks(path);
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return Status::Ok;
    return writableStatus(target, info);
}

DocumentFile::SaveResult DocumentFile::save(const std::string& path, const std::string& bytes,
                                            bool backup) {
    std::string target = resolveLinks(path);
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return replaceFile(target, bytes, nullptr, false);
    if (Status status = writableStatus(target, info); status != Status::Ok)
        return SaveResult{status, false};
    // A new file would be ours and alone: keep someone else's file, a file
    // with several names, or one in a folder we may not write, in place.
    bool inPlace = info.st_nlink > 1 || info.st_uid != ::geteuid() || !mayUseGroup(info.st_gid) ||
                   ::access(folderOf(target).c_str(), W_OK) != 0;
    if (inPlace)
        return rewriteInPlace(target, bytes, backup);
    return replaceFile(target, bytes, &info, backup);
}

std::optional<std::int64_t> DocumentFile::modificationTime(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return toNanoseconds(info.st_mtim);
}

std::string DocumentFile::resolveLinks(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        char target[PATH_MAX];
        ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
        if (length < 0)
            return current;
        std::string next(target, static_cast<std::size_t>(length));
        current = next.starts_with('/') ? next : folderOf(current) + "/" + next;
    }
    return current;
}

} // namespace tsk
