#pragma once

#include "settings/WindowPlacement.h"

namespace tsk {

// Which main-window placements are worth keeping: a window no taller than
// five minimum heights or no wider than three minimum widths is too small.
class WindowPlacementRules {
public:
    // The placement stored at close: the window's own, or the default
    // (0, 0, W, H) when it is too small (a minimised window, say).
    static Placement PlacementToStore(Placement window, int minWidth, int minHeight,
                                      ScreenSize screen);
    // Whether Set Window may keep the window's placement as the restore one.
    static bool RestorePlacementFits(Placement window, int minWidth, int minHeight);
};

} // namespace tsk
