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

using Json = nlohmann::ordered_json;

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

const Json& SettingsFile::readCurrent(bool locked) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        if (fd >= 0)
            ::close(fd);
        content_ = Json::object();
        stamp_.reset();
        return content_;
    }
    const Stamp stamp = stampOf(info);
    if (stamp_ != stamp)
        load(fd, stamp, locked);
    ::close(fd);
    return content_;
}

void SettingsFile::load(int fd, const Stamp& stamp, bool locked) {
    std::string bytes;
    content_ = Json::object();
    stamp_.reset();
    if (!readAll(fd, bytes))
        return;
    if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) {
        stamp_ = stamp;
        return;
    }
    Json parsed = Json::parse(bytes, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        moveAside(stamp, locked);
        return;
    }
    content_ = std::move(parsed);
    stamp_ = stamp;
}

// Under the writers' lock, so that a good file another process has just put
// in place is never the one moved away.
void SettingsFile::moveAside(const Stamp& stamp, bool locked) {
    std::optional<FileLock> lock;
    if (!locked) {
        lock.emplace(path_ + ".lock");
        if (!lock->held())
            return;
    }
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0 || !(stampOf(info) == stamp))
        return;
    std::rename(path_.c_str(), (path_ + ".corrupt").c_str());
}

void SettingsFile::update(const std::function<bool(Json&)>& change) {
    std::error_code ignored;
    std::filesystem::create_directories(folderOf(path_), ignored);
    FileLock lock(path_ + ".lock");
    if (!lock.held())
        return;
    Json content = readCurrent(true);
    if (!change(content))
        return;
    std::string text;
    try {
        text = content.dump(4) + "\n";
    } catch (const nlohmann::json::exception&) {
        return;
    }
    if (replace(text)) {
        stamp_.reset();
        readCurrent(true);
    }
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
