#pragma once

#include <string>

namespace tsk {

// Machine facts shown in the About box.
class SystemInfo {
public:
    // "%lu KB" of physical memory, from /proc/meminfo; "Unavailable" if unknown.
    static std::string physicalMemoryText();
    // "%lu KB Free on <mount point>" for the current folder's file system;
    // "Unavailable" when it cannot be queried.
    static std::string freeDiskText();
};

} // namespace tsk
