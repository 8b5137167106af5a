#pragma once

#include "frame/MenuLayout.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace tsk {

// Entries the encoding, TeX editing and auxiliary-tool commands add to the
// menus of the language given.
std::vector<MenuEntry> encodingFileEntries(bool english);
std::vector<MenuEntry> texToolMenuEntries(bool english);
std::vector<MenuEntry> texToolHelpEntries(bool english);
std::vector<MenuEntry> texToolSettingsEntries(bool english);
std::vector<MenuEntry> texToolContextEntries(bool english);

// One command item for each key, in order.
inline std::vector<MenuEntry> commandEntries(std::initializer_list<std::string_view> keys) {
    std::vector<MenuEntry> entries;
    for (std::string_view key : keys)
        entries.push_back({MenuEntry::Kind::Command, key});
    return entries;
}

} // namespace tsk
