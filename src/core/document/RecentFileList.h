#pragma once

#include <string>
#include <vector>

namespace tsk {

class SettingsStore;

// The most recently used files, newest first, kept in section
// "Recent File List" as "File1" ... "File16".
class RecentFileList {
public:
    static constexpr std::size_t kSize = 16;
    static constexpr std::size_t kMenuWidth = 30;

    explicit RecentFileList(SettingsStore& settings);

    const std::vector<std::string>& files() const { return files_; }
    // Moves `path` to the front (adding it). Like the rest of the list's
    // changes it reaches the settings with save(), at exit.
    void add(const std::string& path);
    void remove(const std::string& path);
    // Rereads the stored list.
    void load();
    void save() const;

    // The menu form of a path: whole when it fits `width` characters, else
    // the file name behind the first folder and "..." as far as room allows.
    static std::string menuText(const std::string& path, std::size_t width = kMenuWidth);

private:
    SettingsStore& settings_;
    std::vector<std::string> files_;
};

} // namespace tsk
