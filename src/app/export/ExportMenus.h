#pragma once

#include "frame/MenuLayout.h"

#include <vector>

namespace tsk {

// Entries the export commands add to the Help menu and to its settings popup
// (Japanese menu only; nothing in English).
std::vector<MenuEntry> exportHelpEntries(bool english);
std::vector<MenuEntry> exportSettingsEntries(bool english);

} // namespace tsk
