#pragma once

#include <string_view>
#include <vector>

namespace tsk {

// The menu bar of one resource set as data: popups holding command keys,
// separators and the recent-file list.
struct MenuEntry {
    enum class Kind { Command, Separator, RecentFiles, Popup };
    Kind kind;
    std::string_view text; // command key, or the popup's title
    std::vector<MenuEntry> children = {};
};

const std::vector<MenuEntry>& mainMenu(bool english);

// The popups each module of commands contributes, in the language given.
MenuEntry editMenu(bool english);
MenuEntry texMenu(bool english);
MenuEntry calcMenu(bool english);
MenuEntry viewMenu(bool english);
// The TeX programs and the command file, in the Help menu's settings popup.
std::vector<MenuEntry> texSettingsEntries(bool english);
// The view's right-click menus: editing, and the calculation mode's.
std::vector<MenuEntry> editingContextMenu(bool english);
std::vector<MenuEntry> calcContextMenu(bool english);

// Entries the export commands add to the file menu (Japanese menu only).
std::vector<MenuEntry> exportFileEntries(bool english);

} // namespace tsk
