#include "document/DocumentFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tsk {

namespace {

std::int64_t toNanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

DocumentFile::Status readStatusFromErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return DocumentFile::Status::NotFound;
    case EACCES:
    case EPERM:
    case EBUSY:
        return DocumentFile::Status::InUse;
    case ENAMETOOLONG:
    case EINVAL:
        return DocumentFile::Status::InvalidName;
    default:
        return DocumentFile::Status::OpenFailed;
    }
}

DocumentFile::Status writeStatusFromErrno(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
        return DocumentFile::Status::ReadOnly;
    case ENOSPC:
    case EDQUOT:
        return DocumentFile::Status::DiskFull;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EISDIR:
        return DocumentFile::Status::InvalidName;
    default:
        return DocumentFile::Status::SaveFailed;
    }
}

// An error while the bytes themselves are written.
DocumentFile::Status dataStatusFromErrno(int error) {
    return error == ENOSPC || error == EDQUOT ? DocumentFile::Status::DiskFull
                                              : DocumentFile::Status::WriteError;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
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

} // namespace

DocumentFile::ReadResult DocumentFile::read(const std::string& path) {
    ReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.status = readStatusFromErrno(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        result.status = S_ISDIR(info.st_mode) ? Status::InvalidName : Status::ReadError;
        ::close(fd);
        return result;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.status = Status::ReadError;
            break;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > kMaxBytes) {
            result.status = Status::TooLarge;
            break;
        }
    }
    ::close(fd);
    if (result.status != Status::Ok)
        return result;
    std::size_t nul = bytes.find('\0');
    if (nul != std::string::npos)
        bytes.resize(nul);
    result.text = std::move(bytes);
    result.modificationTime = toNanoseconds(info.st_mtim);
    return result;
}

DocumentFile::Status DocumentFile::write(const std::string& path, const std::string& bytes,
                                         std::optional<unsigned> permissions) {
    std::string target = resolveLinks(path);
    struct stat existing {};
    bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !permissions)
        permissions = existing.st_mode & 07777;
    if (exists && S_ISDIR(existing.st_mode))
        return Status::InvalidName;
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return writeStatusFromErrno(errno);

    std::string temporary = folderOf(target) + "/.tsumikage-save-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return writeStatusFromErrno(errno);
    mode_t mode = permissions ? static_cast<mode_t>(*permissions) : defaultPermissions();
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), target.c_str()) == 0)
        return Status::Ok;
    Status status = ok ? writeStatusFromErrno(errno) : dataStatusFromErrno(error);
    ::unlink(temporary.c_str());
    return status;
}

bool DocumentFile::makeBackup(const std::string& path) {
    std::string target = resolveLinks(path);
    std::string backup = target + ".bak";
    if (::rename(target.c_str(), backup.c_str()) == 0)
        return true;
    if (::unlink(backup.c_str()) != 0)
        return false;
    return ::rename(target.c_str(), backup.c_str()) == 0;
}

std::optional<unsigned> DocumentFile::permissions(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info.st_mode & 07777;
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
