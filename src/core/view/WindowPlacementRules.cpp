#include "view/WindowPlacementRules.h"

namespace tsk {

Placement WindowPlacementRules::PlacementToStore(Placement window, int minWidth, int minHeight,
                                                 ScreenSize screen) {
    if (RestorePlacementFits(window, minWidth, minHeight))
        return window;
    return {0, 0, WindowPlacement::defaultWidth(screen), WindowPlacement::defaultHeight(screen)};
}

bool WindowPlacementRules::RestorePlacementFits(Placement window, int minWidth, int minHeight) {
    return window.height > 5 * minHeight && window.width > 3 * minWidth;
}

} // namespace tsk
