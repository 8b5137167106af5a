/*
 * Stores a caret offset and first visible line per path in the settings and puts them back into a
 * control. Offset 0 doubles as "nothing stored", which is why Save deletes instead of writing it,
 * and why Load and the section copy test for it. Prune empties the whole section and rebuilds it
 * from the recent list, so entries of files that dropped off that list disappear.
 */
#include "view/CaretMemory.h"

#include "document/RecentFileList.h"
#include "settings/SettingsStore.h"
#include "text/TextControl.h"

#include <filesystem>
#include <system_error>

namespace tsk {

namespace {

const char* const kSection = "Caret";
const char* const kTempSection = "CaretTemp";

std::string offsetEntry(const std::string& path) {
    return path + "cL";
}

std::string lineEntry(const std::string& path) {
    return path + "cH";
}

// Both entries go together, though Load looks at the offset first and would ignore a line entry
// left alone.
void forget(SettingsStore& settings, const std::string& path) {
    settings.WriteProfileString(kSection, offsetEntry(path), std::nullopt);
    settings.WriteProfileString(kSection, lineEntry(path), std::nullopt);
}

// Copies a file's entries between sections when its offset is not 0.
bool copyEntries(SettingsStore& settings, const std::string& path, const char* from,
                 const char* to) {
    const int offset = settings.GetProfileInt(from, offsetEntry(path), 0);
    if (offset == 0)
        return false;
    settings.WriteProfileInt(to, offsetEntry(path), offset);
    settings.WriteProfileInt(to, lineEntry(path), settings.GetProfileInt(from, lineEntry(path), 0));
    return true;
}

} // namespace

void CaretMemory::Save(SettingsStore& settings, const std::string& path, int caretOffset,
                       int firstVisibleLine) {
    if (path.empty())
        return;
    if (caretOffset > 0) {
        settings.WriteProfileInt(kSection, offsetEntry(path), caretOffset);
        settings.WriteProfileInt(kSection, lineEntry(path), firstVisibleLine);
    } else {
        forget(settings, path);
    }
}

void CaretMemory::SaveFromPane(SettingsStore& settings, const std::string& path,
                               const TextControl& pane, bool lineStartAsCaret) {
    const int firstVisible = pane.GetFirstVisibleLine();
    const int caret = lineStartAsCaret ? pane.LineIndex(firstVisible) : pane.GetSel().start;
    Save(settings, path, caret, firstVisible);
}

std::optional<CaretMemory::Remembered> CaretMemory::Load(const SettingsStore& settings,
                                                         const std::string& path) {
    const int offset = settings.GetProfileInt(kSection, offsetEntry(path), 0);
    if (offset == 0)
        return std::nullopt;
    return Remembered{offset, settings.GetProfileInt(kSection, lineEntry(path), 0)};
}

bool CaretMemory::Restore(TextControl& control, const SettingsStore& settings,
                          const std::string& path) {
    if (control.GetWindowTextLength() <= 1)
        return false;
    const std::optional<Remembered> remembered = Load(settings, path);
    if (!remembered)
        return false;
    // LineScroll is relative, so the view has to be at the top beforehand: with 40 remembered, a
    // view already at row 10 would aim for row 50. ScrollCaret comes last because the stored
    // offset may lie outside the scrolled view.
    control.LineScroll(0, remembered->firstVisibleLine);
    control.SetSel(remembered->offset, remembered->offset);
    control.ScrollCaret();
    return true;
}

void CaretMemory::Prune(SettingsStore& settings) {
    const RecentFileList recent(settings);
    bool copied = false;
    // The copy stands left of the || so that it runs for every path; the other way round, copying
    // would stop after the first success.
    for (const std::string& path : recent.files())
        copied = copyEntries(settings, path, kSection, kTempSection) || copied;
    // Going on would empty the section with nothing to put back.
    if (!copied)
        return;
    // Deleted only once the copies exist; from here until the loop below has written them back,
    // the temporary section is their sole holder.
    settings.DeleteSection(kSection);
    for (const std::string& path : recent.files())
        copyEntries(settings, path, kTempSection, kSection);
    settings.DeleteSection(kTempSection);
}

void CaretMemory::ForgetMissingRecentFiles(SettingsStore& settings) {
    const RecentFileList recent(settings);
    for (const std::string& path : recent.files()) {
        // A file that cannot be looked at (no permission, say) is not missing.
        std::error_code error;
        if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found)
            forget(settings, path);
    }
}

} // namespace tsk
