/*
 * Makes a private folder with mkdtemp when a path in it is first asked for, hands out paths inside
 * it and deletes the whole tree in the destructor. The sweep reads the process id back out of the
 * names built here, so prefix, id and following dash must stay the same in both places.
 */
#include "tex/NkfWorkFolder.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tsk {

namespace {

constexpr std::string_view kPrefix = "tsumikage-nkf-";

// The process id in a work folder's name ("tsumikage-nkf-1234-a8Xk2q"), 0
// when the name is not one of ours.
pid_t ownerProcess(std::string_view name) {
    if (!name.starts_with(kPrefix))
        return 0;
    name.remove_prefix(kPrefix.size());
    pid_t pid = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // A dash must follow the id: "tsumikage-nkf-1234" ends too early and gives 0, as does an id
    // that does not fit pid_t.
    if (error != std::errc() || end == name.data() + name.size() || *end != '-')
        return 0;
    return pid;
}

bool processRuns(pid_t pid) {
    // Signal 0 only tests for the process. Any error but ESRCH, such as EPERM for another user's
    // process, counts as running.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

NkfWorkFolder::NkfWorkFolder(const std::string& tempFolder) : tempFolder_(Absolute(tempFolder)) {}

NkfWorkFolder::~NkfWorkFolder() {
    if (folder_.empty())
        return;
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

std::string NkfWorkFolder::Absolute(const std::string& folder) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    return error ? folder : absolute.lexically_normal().string();
}

const std::string& NkfWorkFolder::folder() {
    if (!folder_.empty())
        return folder_;
    std::string pattern =
        tempFolder_ + "/" + std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()))
        folder_ = buffer.data();
    return folder_;
}

std::string NkfWorkFolder::outputFile() {
    return file("nkf.out");
}

std::string NkfWorkFolder::file(const std::string& name) {
    const std::string& made = folder();
    return made.empty() ? std::string() : made + "/" + name;
}

void NkfWorkFolder::removeOutput() {
    if (folder_.empty())
        return;
    std::error_code error;
    std::filesystem::remove(folder_ + "/nkf.out", error);
}

void NkfWorkFolder::SweepStale(const std::string& tempFolder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(Absolute(tempFolder), error);
    if (error)
        return;
    for (const auto& entry : entries) {
        pid_t pid = ownerProcess(entry.path().filename().string());
        struct stat info {};
        // The sign is tested before processRuns(), because kill() takes 0 and negative ids as
        // process groups. lstat does not follow links, so a link to a folder is skipped.
        if (pid <= 0 || pid == ::getpid() || processRuns(pid) ||
            ::lstat(entry.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        std::filesystem::remove_all(entry.path(), error);
    }
}

} // namespace tsk
