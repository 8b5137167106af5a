#pragma once

#include <optional>

namespace tsk {

class Prompter;
class SettingsStore;

// The tab-width command: switches between the default 8 and 4 characters
// after asking, and stores the choice as "TabStops".
class TabWidthCommand {
public:
    // The new width, or nothing when the user cancelled.
    static std::optional<int> Run(Prompter& prompter, SettingsStore& settings, bool english,
                                  int currentWidth);
    // Tab stops of the text control for a width in characters.
    static int DialogUnits(int width) { return width * 4; }
};

} // namespace tsk
