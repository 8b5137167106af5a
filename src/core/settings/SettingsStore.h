#pragma once

#include "settings/WindowPlacement.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace tsk {

class SettingsFile;

// The per-user key-value store of every setting: one JSON file whose top-level
// objects are sections and whose members are integer or string entries.
// Section and entry names compare without regard to ASCII case. Every read sees
// the file as it is now; every write is final (locked, atomic replace).
// Names and string values are byte strings and come back byte-identical; bytes
// that are not UTF-8 are kept in an escaped form (see SettingsText.h).
// A missing entry, or one of the other type, reads as the default. Integers are
// 32-bit words. A file that is not JSON is moved aside to "<file>.corrupt" and
// reads as empty. Write failures are not reported; a failed write leaves the
// file as it was. A read-only file is never replaced. Copies share their cache; use one store per
// thread.
class SettingsStore {
public:
    explicit SettingsStore(std::string filePath);

    // TSUMIKAGE_SETTINGS when set, else $XDG_CONFIG_HOME (or ~/.config)
    // + "/Rinkado/Tsumikage.json".
    static std::string userFilePath();

    const std::string& filePath() const { return filePath_; }

    // The file exists but cannot be read (permissions, not a regular file).
    // Nothing is then written to it, so the settings it holds survive; the
    // user is told once with unreadableMessage().
    bool unreadable() const;
    std::string unreadableMessage(bool english) const;

    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {}) const;

    // Reads whose default comes from SettingsDefaults. The window sizes
    // ("wndW", "wndH", "wndDefW", "wndDefH") need the screen.
    int GetProfileInt(const std::string& section, const std::string& entry) const;
    int GetProfileInt(const std::string& section, const std::string& entry,
                      ScreenSize screen) const;
    std::string GetProfileStringWithTableDefault(const std::string& section,
                                                 const std::string& entry) const;

    void WriteProfileInt(const std::string& section, const std::string& entry, int value);
    // A null text deletes the entry.
    void WriteProfileString(const std::string& section, const std::string& entry,
                            const std::optional<std::string>& text);
    // The null-entry form: deletes the whole section with all its entries.
    void DeleteSection(const std::string& section);

private:
    std::optional<std::variant<int, std::string>> lookup(const std::string& section,
                                                         const std::string& entry) const;

    std::string filePath_;
    std::shared_ptr<SettingsFile> file_;
};

} // namespace tsk
