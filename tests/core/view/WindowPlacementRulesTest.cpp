#include "view/WindowPlacementRules.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

TEST(WindowPlacementRulesTest, TooSmallWindowsGiveTheDefault) {
    const ScreenSize screen{1920, 1080};
    const Placement fallback{0, 0, 1600, 1053};
    struct Case {
        Placement window;
        bool fits;
    };
    // Minimum size 100 x 30: the window must be wider than 300 and taller than 150.
    const Case cases[] = {
        {{10, 20, 800, 600}, true},         {{10, 20, 301, 151}, true},
        {{10, 20, 300, 600}, false},        {{10, 20, 800, 150}, false},
        {{-32000, -32000, 160, 28}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacementRules::RestorePlacementFits(c.window, 100, 30), c.fits)
            << c.window.width << "x" << c.window.height;
        EXPECT_EQ(WindowPlacementRules::PlacementToStore(c.window, 100, 30, screen),
                  c.fits ? c.window : fallback);
    }
}

} // namespace
} // namespace tsk
