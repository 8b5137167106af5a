/*
 * Reads and writes a font as separate entries of one settings section. Loading takes the height
 * first, since it decides whether the other fields are read at all, and passes the face name
 * through the character cut. Saving compares each field with the caller's copy of what was last
 * stored and writes the differences, so the same copy has to be handed in on every save.
 */
#include "view/LogFont.h"

#include "settings/SettingsStore.h"

namespace tsk {

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string TruncateCharacters(const std::string& text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuationByte(text[i]))
            continue;
        // Tested only where a character starts, so the bytes of the last kept character have all
        // passed. With a limit of 1, "ＭＳ" (three bytes each) is cut at i = 3.
        if (characters == maxCharacters)
            return text.substr(0, i);
        ++characters;
    }
    return text;
}

bool LoadFontSetting(const SettingsStore& settings, const std::string& section, LogFont& font) {
    font.height = settings.GetProfileInt(section, "Height", -16);
    if (font.height == 0)
        return false;
    font.weight = settings.GetProfileInt(section, "Weight", 700);
    font.italic = settings.GetProfileInt(section, "Italic", 0);
    font.pitchAndFamily = settings.GetProfileInt(section, "PitchAndFamily", 49);
    font.charSet = settings.GetProfileInt(section, "CharSet", 128);
    font.faceName =
        TruncateCharacters(settings.GetProfileString(section, "FaceName", "ＭＳ ゴシック"),
                           LogFont::kMaxFaceNameCharacters);
    return true;
}

void SaveFontSetting(SettingsStore& settings, const std::string& section, const LogFont& font,
                     LogFont& lastStored) {
    if (font.height != lastStored.height)
        settings.WriteProfileInt(section, "Height", font.height);
    // With a height of 0 the section keeps its other entries as they are; LoadFontSetting stops at
    // that height and does not look at them.
    if (font.height != 0) {
        if (font.weight != lastStored.weight)
            settings.WriteProfileInt(section, "Weight", font.weight);
        if (font.italic != lastStored.italic)
            settings.WriteProfileInt(section, "Italic", font.italic);
        if (font.pitchAndFamily != lastStored.pitchAndFamily)
            settings.WriteProfileInt(section, "PitchAndFamily", font.pitchAndFamily);
        if (font.charSet != lastStored.charSet)
            settings.WriteProfileInt(section, "CharSet", font.charSet);
        if (font.faceName != lastStored.faceName)
            settings.WriteProfileString(section, "FaceName", font.faceName);
    }
    lastStored = font;
}

} // namespace tsk
