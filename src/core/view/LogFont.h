#pragma once

#include <cstddef>
#include <string>

namespace tsk {

class SettingsStore;

// The stored form of a font: the fields a font section holds ("Height",
// "Weight", "Italic", "PitchAndFamily", "CharSet", "FaceName"). A height of 0
// means the font is unset.
struct LogFont {
    static constexpr std::size_t kMaxFaceNameCharacters = 31;

    int height = 0;
    int weight = 0;
    int italic = 0;
    int pitchAndFamily = 0;
    int charSet = 0;
    std::string faceName; // UTF-8

    bool operator==(const LogFont&) const = default;
};

// Reads `section` into `font`. A stored height of 0 stops the reading there
// and returns false (the font stays unset apart from its height); otherwise
// every field is read, the face name cut to 31 characters.
bool LoadFontSetting(const SettingsStore& settings, const std::string& section, LogFont& font);

// Writes the fields of `font` that differ from `lastStored` (all but the
// height only when the height is not 0), then makes `lastStored` equal.
void SaveFontSetting(SettingsStore& settings, const std::string& section, const LogFont& font,
                     LogFont& lastStored);

// `text` cut to at most `maxCharacters` UTF-8 characters, never inside one.
std::string TruncateCharacters(const std::string& text, std::size_t maxCharacters);

} // namespace tsk
