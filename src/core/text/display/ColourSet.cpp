/*
 * Supplies the text window's colours, built in or read from the settings store, and finds the
 * colour of a pattern. The pattern table, which also gives the settings keys, and the characters
 * array are tied by index, so their order must change together.
 */
#include "text/display/ColourSet.h"

#include "settings/SettingsStore.h"

namespace tsk {

const std::array<std::string_view, ColourSet::kCharacterCount> ColourSet::kCharacterPatterns{
    "$", "{", "}", "%", "\\", "[", "]", "(", ")", "\\[", "\\]"};

ColourSet ColourSet::Defaults() {
    ColourSet colours;
    colours.characters = {
        MakeStoredColour(255, 0, 0),   MakeStoredColour(255, 0, 0),  MakeStoredColour(255, 0, 0),
        MakeStoredColour(90, 220, 90), MakeStoredColour(0, 0, 255),  MakeStoredColour(0, 0, 255),
        MakeStoredColour(0, 0, 255),   MakeStoredColour(0, 10, 155), MakeStoredColour(0, 10, 155),
        MakeStoredColour(255, 0, 0),   MakeStoredColour(255, 0, 0)};
    colours.userColours.fill(MakeStoredColour(192, 192, 192));
    return colours;
}

ColourSet ColourSet::Load(const SettingsStore& settings) {
    ColourSet colours;
    colours.text = StoredColour(settings.GetProfileInt("ColorTB", "TextColor"));
    colours.back = StoredColour(settings.GetProfileInt("ColorTB", "BackColor"));
    for (int i = 0; i < kCharacterCount; ++i)
        colours.characters[std::size_t(i)] = StoredColour(
            settings.GetProfileInt("Colors", std::string(kCharacterPatterns[std::size_t(i)])));
    for (int i = 0; i < kUserStringCount; ++i) {
        std::string text = settings.GetProfileString("Colors", "Str" + std::to_string(i + 1));
        // The user string is itself the key of its colour: "Str1" yields the text, and that text
        // yields the colour. It may be moved away only after this lookup.
        colours.userColours[std::size_t(i)] = StoredColour(settings.GetProfileInt("Colors", text));
        colours.userStrings[std::size_t(i)] = std::move(text);
    }
    return colours;
}

StoredColour ColourSet::characterColour(std::string_view pattern) const {
    for (std::size_t i = 0; i < kCharacterPatterns.size(); ++i) {
        // Patterns are compared whole, so a backslash with [ finds index 9, not index 5 of the
        // bare [.
        if (kCharacterPatterns[i] == pattern)
            return characters[i];
    }
    return text;
}

} // namespace tsk
