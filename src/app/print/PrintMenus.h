#pragma once

#include "frame/MenuLayout.h"

#include <vector>

namespace tsk {

// The printing entries of the File menu (print, preview, printer setup) and
// of the View menu (printer font, margin and column popups).
std::vector<MenuEntry> printFileEntries();
std::vector<MenuEntry> printViewEntries(bool english);

} // namespace tsk
