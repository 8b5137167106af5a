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

TEST(WindowPlacementRulesTest, StoredPlacementsAreFittedOntoAScreen) {
    // Two screens side by side, the right one with a panel of 30 pixels on top.
    const std::vector<Placement> screens{{0, 0, 1920, 1080}, {1920, 30, 1280, 994}};
    const int big = 2147483647;
    struct Case {
        Placement stored;
        Placement fitted;
    };
    const Case cases[] = {
        {{100, 80, 800, 600}, {100, 80, 800, 600}},     // fits already
        {{2000, 100, 800, 600}, {2000, 100, 800, 600}}, // on the right screen
        {{0, -500, 800, 600}, {0, 0, 800, 600}},        // title bar above the screen
        {{2000, 0, 800, 600}, {2000, 30, 800, 600}},    // under the panel
        {{0, 0, big, big}, {0, 0, 1920, 1080}},         // absurd size
        {{big, big, 800, 600}, {1120, 480, 800, 600}},  // far away: the first screen
        {{-big - 1, 0, big, 600}, {0, 0, 1920, 600}},   // no overflow on the left
        {{1800, 100, 800, 600}, {1920, 100, 800, 600}}, // mostly on the right screen
        {{100, 100, 10, 5}, {100, 100, 300, 150}},      // below the minimum
    };
    for (const Case& c : cases) {
        Placement fitted = WindowPlacementRules::FitToScreens(c.stored, screens, 300, 150);
        EXPECT_EQ(fitted, c.fitted)
            << c.stored.x << "," << c.stored.y << " " << c.stored.width << "x" << c.stored.height
            << " -> " << fitted.x << "," << fitted.y << " " << fitted.width << "x" << fitted.height;
    }
    EXPECT_EQ(WindowPlacementRules::FitToScreens({5, 6, 7, 8}, {}, 300, 150),
              (Placement{5, 6, 7, 8}));
}

} // namespace
} // namespace tsk
