/*
 * Asks before switching the tab width, then stores the new width and returns it for the caller to
 * apply. On any answer but Ok the setting is not touched.
 */
#include "view/TabWidthCommand.h"

#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"

namespace tsk {

std::optional<int> TabWidthCommand::Run(Prompter& prompter, SettingsStore& settings, bool english,
                                        int currentWidth) {
    // Every width other than 8 leads back to 8; only 8 itself leads to 4.
    const bool toDefault = currentWidth != 8;
    const char* question =
        toDefault ? (english ? "Restore Tab Stops from 4 to 8 (default)."
                             : "タブ幅を現在の 4 文字から\n 既定の 8 文字（半角）に戻します。")
                  : (english ? "Change Tab Stops from 8 (default) to 4."
                             : "タブ幅を現在の 8 文字（既定）から\n 4 文字（半角）に設定します。");
    if (prompter.message(question, MessageButtons::OkCancel) != Answer::Ok)
        return std::nullopt;
    const int width = toDefault ? 8 : 4;
    settings.WriteProfileInt("Settings", "TabStops", width);
    return width;
}

} // namespace tsk
