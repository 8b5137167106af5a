#pragma once

#include "settings/WindowPlacement.h"

#include <span>
#include <string>
#include <string_view>

namespace tsk {

enum class SettingType { Int, String };

// Defaults that are not constants.
enum class ComputedDefault {
    None,
    ScreenWidth,   // W = screen width * 5 / 6
    ScreenHeight,  // H = screen height - 27
    InstallFolder, // the install folder decided at start
    CommandList,   // install folder + "/input_tex.mme"
};

// One entry of the settings file. `entry` may hold "%d" (a number from
// `first` to `last`, written without leading zeros) or be "*" (any name not
// matched by an earlier row of the same section).
struct SettingDefault {
    std::string_view section;
    std::string_view entry;
    SettingType type;
    int number = 0;
    std::string_view text = {};
    ComputedDefault computed = ComputedDefault::None;
    int first = 0;
    int last = 0;
    // Some dialogs start with another value than their owner object does.
    bool dialogDiffers = false;
    int dialogNumber = 0;
    std::string_view dialogText = {};
};

// The one table of every setting's type and default; every reader uses it.
class SettingsDefaults {
public:
    static std::span<const SettingDefault> table();

    // The row for a name (sections and entries compare without regard to
    // ASCII case), or nullptr for a setting the table does not know.
    static const SettingDefault* find(std::string_view section, std::string_view entry);

    // 0 / empty for names the table does not know. The window sizes need the
    // screen; without it they are worked out from a 0 x 0 screen.
    static int defaultInt(std::string_view section, std::string_view entry, ScreenSize screen = {});
    static std::string defaultString(std::string_view section, std::string_view entry);

    // The value a dialog starts with ("Sho" 0, "MkIdxOpt" "-s myindex"); the
    // plain default for every other entry.
    static int dialogDefaultInt(std::string_view section, std::string_view entry);
    static std::string dialogDefaultString(std::string_view section, std::string_view entry);
};

} // namespace tsk
