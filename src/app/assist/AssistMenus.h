#pragma once

#include "frame/MenuLayout.h"

#include <vector>

namespace tsk {

// Entries the input-assist commands add to the View menu and to the Settings
// popup of the Help menu.
std::vector<MenuEntry> assistViewEntries(bool english);
std::vector<MenuEntry> assistSettingsEntries(bool english);

} // namespace tsk
