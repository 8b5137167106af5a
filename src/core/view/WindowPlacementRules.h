#pragma once

#include "settings/WindowPlacement.h"

#include <vector>

namespace tsk {

class Prompter;
class SettingsStore;

// Which main-window placements are worth keeping: a window no taller than
// five minimum heights or no wider than three minimum widths is too small.
// The window's placement lives in "wndX", "wndY", "wndW", "wndH", the one
// Restore Window goes back to in "wndDefX" ... "wndDefH" (section "Settings").
class WindowPlacementRules {
public:
    // The placement stored at close: the window's own, or the default
    // (0, 0, W, H) when it is too small (a minimised window, say).
    static Placement PlacementToStore(Placement window, int minWidth, int minHeight,
                                      ScreenSize screen);
    // Whether Set Window may keep the window's placement as the restore one.
    static bool RestorePlacementFits(Placement window, int minWidth, int minHeight);
    // Moves and shrinks a stored frame rectangle so that the whole window,
    // title bar included, lies on one screen: the one it overlaps most, else
    // the first. Sizes grow to at least minWidth x minHeight. With no screen
    // the placement is returned unchanged.
    static Placement FitToScreens(Placement window, const std::vector<Placement>& screens,
                                  int minWidth, int minHeight);

    static void StoreAtClose(SettingsStore& settings, Placement window, int minWidth, int minHeight,
                             ScreenSize screen);
    static Placement StoredPlacement(const SettingsStore& settings, ScreenSize screen);
    static Placement RestorePlacement(const SettingsStore& settings, ScreenSize screen);
    // Set Window: asks, then stores the window's placement as the restore
    // one; Cancel, or a window too small (after saying so), stores the
    // default instead.
    static void SetRestorePlacement(Prompter& prompter, SettingsStore& settings, bool english,
                                    Placement window, int minWidth, int minHeight,
                                    ScreenSize screen);
};

} // namespace tsk
