#pragma once

#include <optional>
#include <string>

namespace tsk {

class SettingsStore;
class TextControl;

// Where the caret and the scroll position were in each recent file: section
// "Caret", entries <path> + "cL" (caret offset) and <path> + "cH" (first
// visible line).
class CaretMemory {
public:
    struct Remembered {
        int offset = 0;
        int firstVisibleLine = 0;
    };

    // Nothing for an unnamed document. A caret at offset 0 forgets the file
    // instead of storing 0.
    static void Save(SettingsStore& settings, const std::string& path, int caretOffset,
                     int firstVisibleLine);
    // Save from a pane: its selection start, or with `lineStartAsCaret` (the
    // text pane beside a log pane) the start of its first visible line.
    static void SaveFromPane(SettingsStore& settings, const std::string& path,
                             const TextControl& pane, bool lineStartAsCaret);
    // Nothing when no offset is stored.
    static std::optional<Remembered> Load(const SettingsStore& settings, const std::string& path);
    // Puts a freshly loaded text back where it was: scrolled down by the
    // remembered first visible line, the caret at the remembered offset and
    // in view. Texts of one byte or none are left alone. Returns whether a
    // position was restored.
    static bool Restore(TextControl& control, const SettingsStore& settings,
                        const std::string& path);
    // At start: only the recent files keep their entries. The entries pass
    // through section "CaretTemp" while "Caret" is emptied; when no recent
    // file has an entry, "Caret" is left as it is.
    static void Prune(SettingsStore& settings);
    // Deletes the entries of recent files that no longer exist.
    static void ForgetMissingRecentFiles(SettingsStore& settings);
};

} // namespace tsk
