#pragma once

#include "frame/MenuLayout.h"

#include <vector>

namespace tsk {

// Entries of the commands that start further windows and programs: after Open
// in the File menu, and at the head of the Help menu.
std::vector<MenuEntry> launchFileEntries();
std::vector<MenuEntry> launchHelpEntries(bool english);

} // namespace tsk
