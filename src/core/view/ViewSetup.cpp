/*
 * Derives the view's mode from the file extension, the settings and, for calculation documents,
 * the first line of the text. ForDocument also writes a setting, which is why it takes the store
 * as non-const, and leaves the access part to ForAccess.
 */
#include "view/ViewSetup.h"

#include "document/SplitPath.h"
#include "settings/SettingsStore.h"

namespace tsk {

namespace {

const char* const kSection = "Settings";

} // namespace

ViewSetup::Mode ViewSetup::ForDocument(SettingsStore& settings, const std::string& path,
                                       std::string_view text) {
    const std::string extension = SplitPath(path).extension;
    Mode mode;
    if (extension == ".vud" || extension == ".VUD") {
        mode.wordWrap = false;
        mode.calcMode = true;
        settings.WriteProfileInt(kSection, "Line", 1);
        mode.tabWidth = settings.GetProfileInt(kSection, "RetuHaba", 8);
        // Without a line feed the whole text counts as the first line. A valid "TAB=" there wins
        // over the stored "RetuHaba".
        mode.header = ParseVudHeader(text.substr(0, text.find('\n')));
        if (mode.header.tabWidth)
            mode.tabWidth = *mode.header.tabWidth;
    } else {
        mode.tabWidth = settings.GetProfileInt(kSection, "TabStops", 8);
    }
    mode.access = ForAccess(settings, extension == ".log" || extension == ".LOG");
    return mode;
}

ViewSetup::Access ViewSetup::ForAccess(const SettingsStore& settings, bool readOnly) {
    if (readOnly)
        return {true, false, false};
    return {false, settings.GetProfileInt(kSection, "Enter", 1) != 0, true};
}

// Either condition hides the numbers without changing the stored value.
int ViewSetup::LineNumberMode(int stored, bool noLineNumbersFlag, bool readOnly) {
    if (noLineNumbersFlag || readOnly)
        return 0;
    return stored;
}

} // namespace tsk
