/*
 * Keeps the list of recent paths in memory and shortens paths for display. The constructor fills
 * the list from the settings; add and remove change only the copy in memory, and save writes it
 * back slot by slot. The order of the vector is the order of the numbered entries, so the front is
 * "File1".
 */
#include "document/RecentFileList.h"

#include "settings/SettingsStore.h"

#include <algorithm>

namespace tsk {

namespace {

const char* const kSection = "Recent File List";

std::string entryName(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

// Characters, not bytes: a UTF-8 continuation byte does not count.
std::size_t characterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

RecentFileList::RecentFileList(SettingsStore& settings) : settings_(settings) {
    load();
}

void RecentFileList::load() {
    files_.clear();
    // The first empty entry ends the list, so entries behind a gap are not read.
    for (std::size_t i = 0; i < kSize; ++i) {
        std::string path = settings_.GetProfileString(kSection, entryName(i), "");
        if (path.empty())
            break;
        files_.push_back(path);
    }
}

void RecentFileList::save() const {
    // Goes through all kSize slots, not just the used ones: an entry left from a longer list would
    // come back at the next load().
    for (std::size_t i = 0; i < kSize; ++i) {
        if (i < files_.size())
            settings_.WriteProfileString(kSection, entryName(i), files_[i]);
        else
            settings_.WriteProfileString(kSection, entryName(i), std::nullopt);
    }
}

void RecentFileList::add(const std::string& path) {
    if (path.empty())
        return;
    // Erasing first keeps a path from appearing twice. A new path on a full list makes 17 entries,
    // and the resize drops the oldest.
    std::erase(files_, path);
    files_.insert(files_.begin(), path);
    if (files_.size() > kSize)
        files_.resize(kSize);
}

void RecentFileList::remove(const std::string& path) {
    std::erase(files_, path);
}

std::string RecentFileList::menuText(const std::string& path, std::size_t width) {
    if (characterCount(path) <= width)
        return path;
    std::size_t lastSlash = path.rfind('/');
    if (lastSlash == std::string::npos)
        return path;
    std::string name = path.substr(lastSlash + 1);
    // Searching from 1 skips the leading slash, so "/home/user/a.tex" has the root "/home/". With
    // a single folder there is nothing to drop, and the path comes back whole even when it is too
    // wide.
    std::size_t firstSlash = path.find('/', 1);
    if (firstSlash == std::string::npos || firstSlash == lastSlash)
        return path;
    std::string root = path.substr(0, firstSlash + 1);
    // The tail keeps its leading slash. At width 30, "/home/user/projects/tex/paper/main.tex"
    // starts at 6 + 3 + 33 = 42, loses "/user" (37) and "/projects" (28), and ends as
    // "/home/.../tex/paper/main.tex".
    std::string tail = path.substr(firstSlash);
    // Drop leading folders of the tail until "root...tail" fits.
    while (characterCount(root) + 3 + characterCount(tail) > width) {
        std::size_t next = tail.find('/', 1);
        // The bound is the index of the slash before the file name. Once only the name would
        // remain, the bare name is the last resort, and it may exceed the width.
        if (next == std::string::npos || next >= tail.size() - name.size() - 1)
            return characterCount(root) + 4 + characterCount(name) <= width ? root + ".../" + name
                                                                            : name;
        tail = tail.substr(next);
    }
    return root + "..." + tail;
}

} // namespace tsk
