#include "settings/SettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tsk {

namespace {

// Holds an exclusive advisory lock for its lifetime.
class FileLock {
public:
    explicit FileLock(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ < 0)
            return;
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~FileLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

bool readAll(int fd, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// An existing file that nobody may write, or that we may not write.
bool isReadOnly(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    return (info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::string folderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

} // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

SettingsFile::Stamp SettingsFile::stampOf(const struct ::stat& info) {
    return {static_cast<unsigned long>(info.st_dev), static_cast<unsigned long>(info.st_ino),
            static_cast<long long>(info.st_size),
            info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec,
            info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec};
}

// Opened without blocking and checked before reading, so that a FIFO or a
// device named as the settings file cannot hang the program.
const SettingsContent& SettingsFile::readCurrent(bool locked) {
    // Most reads find the file as it was, and one stat tells them so.
    struct stat known {};
    if (stamp_ && ::stat(path_.c_str(), &known) == 0 && stampOf(known) == *stamp_)
        return content_;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    const bool opened = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!opened) {
        const bool missing = fd < 0 && (errno == ENOENT || errno == ENOTDIR);
        if (fd >= 0)
            ::close(fd);
        forget();
        unreadable_ = !missing;
        return content_;
    }
    const Stamp stamp = stampOf(info);
    if (stamp_ != stamp)
        load(fd, stamp, locked);
    ::close(fd);
    return content_;
}

void SettingsFile::forget() {
    content_.clear();
    stamp_.reset();
}

void SettingsFile::load(int fd, const Stamp& stamp, bool locked) {
    std::string bytes;
    forget();
    unreadable_ = !readAll(fd, bytes);
    if (unreadable_)
        return;
    if (bytes.find_first_not_of(" \t\r\n") != std::string::npos && !content_.parse(bytes)) {
        moveAside(stamp, locked);
        return;
    }
    stamp_ = stamp;
}

// Under the writers' lock, so that a good file another process has just put
// in place is never the one moved away. A read-only file stays where it is.
void SettingsFile::moveAside(const Stamp& stamp, bool locked) {
    std::optional<FileLock> lock;
    if (!locked) {
        lock.emplace(path_ + ".lock");
        if (!lock->held())
            return;
    }
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0 || !(stampOf(info) == stamp) || isReadOnly(path_))
        return;
    std::rename(path_.c_str(), (path_ + ".corrupt").c_str());
}

void SettingsFile::update(const std::function<bool(SettingsContent&)>& change) {
    readCurrent(false);
    if (unreadable_ || isReadOnly(path_))
        return;
    std::error_code ignored;
    std::filesystem::create_directories(folderOf(path_), ignored);
    FileLock lock(path_ + ".lock");
    if (!lock.held())
        return;
    readCurrent(true);
    if (unreadable_ || !change(content_))
        return;
    std::string text;
    try {
        text = content_.dump();
    } catch (const nlohmann::json::exception&) {
        forget();
        return;
    }
    // Still under the lock, nobody else can have changed the file since: the
    // content in hand is what it now holds.
    struct stat info {};
    if (replace(text) && ::stat(path_.c_str(), &info) == 0)
        stamp_ = stampOf(info);
    else
        forget();
}

bool SettingsFile::replace(const std::string& text) {
    std::string temp = path_ + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path_.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

} // namespace tsk
