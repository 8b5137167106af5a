#include "view/WindowPlacementRules.h"

#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"

#include <string>

namespace tsk {

namespace {

const char* const kSection = "Settings";

Placement defaultPlacement(ScreenSize screen) {
    return {0, 0, WindowPlacement::defaultWidth(screen), WindowPlacement::defaultHeight(screen)};
}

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

} // namespace

Placement WindowPlacementRules::PlacementToStore(Placement window, int minWidth, int minHeight,
                                                 ScreenSize screen) {
    if (RestorePlacementFits(window, minWidth, minHeight))
        return window;
    return defaultPlacement(screen);
}

bool WindowPlacementRules::RestorePlacementFits(Placement window, int minWidth, int minHeight) {
    return window.height > 5 * minHeight && window.width > 3 * minWidth;
}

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

void WindowPlacementRules::SetRestorePlacement(Prompter& prompter, SettingsStore& settings,
                                               bool english, Placement window, int minWidth,
                                               int minHeight, ScreenSize screen) {
    const char* question =
        english ? "Set the position and the size of restored window to the present window. \n If "
                  "you push Cancel, then the default settings are restored."
                : "復元するウィンドウの位置と大きさをデフォルトの設定から現在の状態に変更します。"
                  "\nキャンセルすれば、デフォルトの設定に戻ります。";
    if (prompter.message(question, MessageButtons::OkCancel) != Answer::Ok) {
        store(settings, "wndDef", defaultPlacement(screen));
        return;
    }
    if (RestorePlacementFits(window, minWidth, minHeight)) {
        store(settings, "wndDef", window);
        return;
    }
    prompter.message(english ? "The present window is too small !! Try again more bigger window "
                               "!!\n Reset to the default."
                             : "ウィンドウが小さ過ぎます。もう少し、大きくして、試して下さい。"
                               "デフォルトに戻します。");
    store(settings, "wndDef", defaultPlacement(screen));
}

} // namespace tsk
