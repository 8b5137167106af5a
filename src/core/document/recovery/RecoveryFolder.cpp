/*
 * Stores recovery records as one file per document and process, and finds those whose process has
 * ended. Writing goes through a temporary file that is synced and then renamed to the name built
 * by fileFor. Scanning picks files by the same name prefix, decodes each, and checks the process
 * id and start time kept in the record. The prefix thus links both sides: if it changes, files
 * already on disk are no longer found.
 */
#include "document/recovery/RecoveryFolder.h"

#include "document/recovery/ProcessIdentity.h"
#include "settings/XdgFolder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace tsk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".rec";

std::string pathHash(const std::string& path) {
    char digits[16];
    // to_chars writes no terminating NUL, so the string ends at written.ptr. 16 hexadecimal digits
    // are enough for any 64-bit value.
    auto written = std::to_chars(digits, digits + sizeof digits, recoveryHash(path), 16);
    return std::string(digits, written.ptr);
}

std::string prefixFor(const std::string& documentPath) {
    return (documentPath.empty() ? std::string("untitled") : pathHash(documentPath)) + "-";
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write() may take only part of the data, so the loop continues from what was done; an
        // interrupted call is repeated.
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += std::size_t(written);
    }
    return true;
}

// Syncing the folder makes the rename itself last through a crash. It is a best effort: a failure
// here is not reported.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::optional<std::string> readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

RecoveryFolder::RecoveryFolder(std::string folder) : folder_(std::move(folder)) {}

std::string RecoveryFolder::defaultLocation() {
    return XdgBaseFolder("XDG_STATE_HOME", "/.local/state") + "/Rinkado/Tsumikage/recovery";
}

std::string RecoveryFolder::fileFor(const std::string& documentPath, int processId) const {
    return folder_ + "/" + prefixFor(documentPath) + std::to_string(processId) +
           std::string(kSuffix);
}

bool RecoveryFolder::write(const RecoveryRecord& record) const {
    // The error is not looked at, because without the folder mkstemp fails and write() returns
    // false.
    std::error_code error;
    fs::create_directories(folder_, error);
    ::chmod(folder_.c_str(), 0700);
    // The temporary file lies in the same folder so that rename stays within one file system and
    // replaces the old copy in one step. Its name matches neither the prefix nor the suffix that
    // scan() looks for.
    std::string temporary = folder_ + "/.writing-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool written = writeAll(fd, encodeRecoveryRecord(record)) && ::fsync(fd) == 0;
    // close() stands first so that the descriptor is released even after a failed write, and its
    // own error counts too.
    written = ::close(fd) == 0 && written;
    // The rename runs only after a complete write, so a failure leaves the previous recovery file
    // as it was.
    if (!written ||
        std::rename(temporary.c_str(), fileFor(record.documentPath, record.processId).c_str())) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder_);
    return true;
}

void RecoveryFolder::remove(const std::string& documentPath, int processId) const {
    ::unlink(fileFor(documentPath, processId).c_str());
}

RecoveryFolder::Scan RecoveryFolder::scan(const std::string& documentPath) const {
    Scan scan;
    std::error_code error;
    std::string prefix = prefixFor(documentPath);
    int self = ProcessIdentity::self().id;
    // With the error code passed, a folder that does not exist gives an empty scan instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(kSuffix) || !entry.is_regular_file())
            continue;
        std::string file = entry.path().string();
        std::optional<std::string> bytes = readFile(file);
        std::optional<RecoveryRecord> record = bytes ? decodeRecoveryRecord(*bytes) : std::nullopt;
        if (!record) {
            // Only a file that was read but does not decode is set aside; one that could not be
            // read is skipped under its own name. The new ending no longer matches kSuffix, so
            // later scans pass it over.
            if (bytes && std::rename(file.c_str(), (file + ".corrupt").c_str()) == 0)
                scan.setAside.push_back(file + ".corrupt");
            continue;
        }
        // Files under this process's own id count as running, so its current copies are not
        // offered back to it.
        bool running = record->processId == self ||
                       ProcessIdentity{record->processId, record->processStart}.running();
        // The full path is compared because two paths can share a hash and so a prefix. The file
        // of another document stays where it is.
        if (record->documentPath == documentPath && !running)
            scan.offers.push_back({file, std::move(*record)});
    }
    std::sort(scan.offers.begin(), scan.offers.end(),
              [](const Offer& a, const Offer& b) { return a.record.savedAt > b.record.savedAt; });
    return scan;
}

} // namespace tsk
