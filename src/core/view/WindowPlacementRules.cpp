/*
 * Stores, reads and corrects window placements. Two sets of entries share one section: prefix
 * "wnd" for the placement at closing and "wndDef" for the one the user chose to restore to. Both
 * pass the same size test before they are stored, with the default placement taking over when it
 * fails. FitToScreens works apart from the settings, moving and resizing a placement so that it
 * lies on one of the given screens.
 */
#include "view/WindowPlacementRules.h"

#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <string>

namespace tsk {

namespace {

const char* const kSection = "Settings";

Placement defaultPlacement(ScreenSize screen) {
    return {0, 0, WindowPlacement::defaultWidth(screen), WindowPlacement::defaultHeight(screen)};
}

// The prefix completes the keys, so "wndDef" gives "wndDefX", "wndDefY", "wndDefW" and "wndDefH".
void store(SettingsStore& settings, const std::string& prefix, Placement placement) {
    settings.WriteProfileInt(kSection, prefix + "X", placement.x);
    settings.WriteProfileInt(kSection, prefix + "Y", placement.y);
    settings.WriteProfileInt(kSection, prefix + "W", placement.width);
    settings.WriteProfileInt(kSection, prefix + "H", placement.height);
}

Placement read(const SettingsStore& settings, const std::string& prefix, ScreenSize screen) {
    return {settings.GetProfileInt(kSection, prefix + "X", screen),
            settings.GetProfileInt(kSection, prefix + "Y", screen),
            settings.GetProfileInt(kSection, prefix + "W", screen),
            settings.GetProfileInt(kSection, prefix + "H", screen)};
}

// Stored values are any int; 64-bit sums keep x + width from overflowing.
long long overlap(const Placement& a, const Placement& b) {
    long long left = std::max<long long>(a.x, b.x);
    long long right = std::min<long long>(0LL + a.x + a.width, 0LL + b.x + b.width);
    long long top = std::max<long long>(a.y, b.y);
    long long bottom = std::min<long long>(0LL + a.y + a.height, 0LL + b.y + b.height);
    // Both differences have to be positive: two negative ones, as for screens lying diagonally
    // apart, would multiply to a positive area. Areas that merely touch share nothing.
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

// Fits one axis: returns the start and puts the length into `fitted`. For start 1800, length 800,
// an area from 0 of length 1920 and a minimum of 300, the length stays 800, the latest start is
// 1120, and 1120 is returned.
int fitSpan(int start, int length, int areaStart, int areaLength, int minimum, int& fitted) {
    // std::clamp needs its lower bound not above the upper one, so a minimum larger than the area
    // is reduced to the area's length. The fitted length then never exceeds the area, which keeps
    // `latest` from falling before `areaStart` in the next clamp.
    fitted = std::clamp(length, std::min(minimum, areaLength), areaLength);
    long long latest = 0LL + areaStart + areaLength - fitted;
    return static_cast<int>(std::clamp<long long>(start, areaStart, latest));
}

} // namespace

Placement WindowPlacementRules::FitToScreens(Placement window,
                                             const std::vector<Placement>& screens, int minWidth,
                                             int minHeight) {
    if (screens.empty())
        return window;
    // The first screen stands in when the window overlaps none, for instance after its screen was
    // disconnected. On equal overlaps the earlier screen stays, as only a larger one replaces it.
    const Placement* best = &screens.front();
    long long bestOverlap = 0;
    for (const Placement& screen : screens) {
        long long shared = overlap(window, screen);
        if (shared > bestOverlap) {
            bestOverlap = shared;
            best = &screen;
        }
    }
    Placement fitted;
    fitted.x = fitSpan(window.x, window.width, best->x, best->width, minWidth, fitted.width);
    fitted.y = fitSpan(window.y, window.height, best->y, best->height, minHeight, fitted.height);
    return fitted;
}

Placement WindowPlacementRules::PlacementToStore(Placement window, int minWidth, int minHeight,
                                                 ScreenSize screen) {
    if (RestorePlacementFits(window, minWidth, minHeight))
        return window;
    return defaultPlacement(screen);
}

// Both limits are exclusive. With minimums of 100 by 30 a window has to be wider than 300 and
// higher than 150, so one of exactly 300 by 150 fails.
bool WindowPlacementRules::RestorePlacementFits(Placement window, int minWidth, int minHeight) {
    return window.height > 5 * minHeight && window.width > 3 * minWidth;
}

// A window too small at closing is not remembered at its size; the default placement is written in
// its place.
void WindowPlacementRules::StoreAtClose(SettingsStore& settings, Placement window, int minWidth,
                                        int minHeight, ScreenSize screen) {
    store(settings, "wnd", PlacementToStore(window, minWidth, minHeight, screen));
}

Placement WindowPlacementRules::StoredPlacement(const SettingsStore& settings, ScreenSize screen) {
    return read(settings, "wnd", screen);
}

Placement WindowPlacementRules::RestorePlacement(const SettingsStore& settings, ScreenSize screen) {
    return read(settings, "wndDef", screen);
}

// Each way through writes the "wndDef" entries: the present window when it is confirmed and large
// enough, otherwise the default.
void WindowPlacementRules::SetRestorePlacement(Prompter& prompter, SettingsStore& settings,
                                               bool english, Placement window, int minWidth,
                                               int minHeight, ScreenSize screen) {
    const char* question =
        english ? "Set the position and the size of restored window to the present window. \n If "
                  "you push Cancel, then the default settings are restored."
                : "復元するウィンドウの位置と大きさをデフォルトの設定から現在の状態に変更します。"
                  "\nキャンセルすれば、デフォルトの設定に戻ります。";
    // Cancelling is a choice of its own here and overwrites an earlier restore placement with the
    // default.
    if (prompter.message(question, MessageButtons::OkCancel) != Answer::Ok) {
        store(settings, "wndDef", defaultPlacement(screen));
        return;
    }
    if (RestorePlacementFits(window, minWidth, minHeight)) {
        store(settings, "wndDef", window);
        return;
    }
    // Only informs; the answer is not used, and the default is stored once the message returns.
    prompter.message(english ? "The present window is too small !! Try again more bigger window "
                               "!!\n Reset to the default."
                             : "ウィンドウが小さ過ぎます。もう少し、大きくして、試して下さい。"
                               "デフォルトに戻します。");
    store(settings, "wndDef", defaultPlacement(screen));
}

} // namespace tsk
