#pragma once

#include <optional>
#include <string>

namespace tsk {

// The per-user key-value store of every setting: one JSON file whose top-level
// objects are sections and whose members are integer or string entries.
// Section and entry names compare without regard to ASCII case. Every read sees
// the file as it is now; every write is final (locked, atomic replace).
// Names and string values are byte strings and come back byte-identical.
class SettingsStore {
public:
    explicit SettingsStore(std::string filePath);

    // TSUMIKAGE_SETTINGS when set, else $XDG_CONFIG_HOME (or ~/.config)
    // + "/Rinkado/Tsumikage.json".
    static std::string userFilePath();

    const std::string& filePath() const { return filePath_; }

    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {}) const;
    void WriteProfileInt(const std::string& section, const std::string& entry, int value);
    // A null text deletes the entry.
    void WriteProfileString(const std::string& section, const std::string& entry,
                            const std::optional<std::string>& text);
    // The null-entry form: deletes the whole section with all its entries.
    void DeleteSection(const std::string& section);

private:
    std::string filePath_;
};

} // namespace tsk
