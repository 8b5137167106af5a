/*
 * Reads memory and disk figures from the Linux system and formats them as text, with a fixed word
 * in place of a figure that cannot be read.
 */
#include "SystemInfo.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace tsk {

namespace {

// The folder where the file system holding `path` is mounted.
std::string mountPointOf(std::filesystem::path path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return "/";
    // Climbs while the parent lies on the same device. The first parent on another device, or the
    // root, ends the climb, and the folder reached is the mount point.
    while (path.has_parent_path() && path.parent_path() != path) {
        struct stat parent {};
        if (::stat(path.parent_path().c_str(), &parent) != 0 || parent.st_dev != info.st_dev)
            break;
        path = path.parent_path();
    }
    return path.string();
}

} // namespace

std::string SystemInfo::physicalMemoryText() {
    std::ifstream meminfo("/proc/meminfo");
    std::string label;
    unsigned long kilobytes = 0;
    while (meminfo >> label >> kilobytes) {
        if (label == "MemTotal:")
            return std::to_string(kilobytes) + " KB";
        // Skips the unit, so the next read starts at a new label.
        meminfo.ignore(256, '\n');
    }
    return "Unavailable";
}

std::string SystemInfo::freeDiskText() {
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    struct statvfs info {};
    if (error || ::statvfs(current.c_str(), &info) != 0)
        return "Unavailable";
    // f_bavail counts blocks open to ordinary users: 1000 blocks of 4096 bytes give 4000 KB.
    unsigned long freeKilobytes = static_cast<unsigned long>(info.f_bavail * info.f_frsize / 1024);
    return std::to_string(freeKilobytes) + " KB Free on " + mountPointOf(current);
}

} // namespace tsk
