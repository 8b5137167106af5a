/*
 * Loads the editor's colours from the settings and hands them out as patterns with their colours.
 * Read() gives a default to every colour without an entry. patternsInPaintingOrder() then builds
 * the list from the built-in patterns and the user's own strings.
 */
#include "text/ColorSet.h"

#include "settings/SettingsStore.h"

namespace tsk {

namespace {

ColorRef readColor(const SettingsStore& settings, const char* section, const std::string& entry,
                   ColorRef defaultColor) {
    return ColorRef(settings.GetProfileInt(section, entry, int(defaultColor)));
}

constexpr std::string_view kComment = "%";

} // namespace

ColorSet ColorSet::Read(const SettingsStore& settings) {
    ColorSet colors;
    colors.text = readColor(settings, "ColorTB", "TextColor", kTextDefault);
    colors.back = readColor(settings, "ColorTB", "BackColor", kBackDefault);
    for (int i = 0; i < kCharacterCount; ++i)
        colors.characters[i] = readColor(settings, "Colors", std::string(kCharacterPatterns[i]),
                                         kCharacterDefaults[i]);
    // The strings must be read before their colours, because each string is itself the name of the
    // entry that holds its colour. The strings' own entries count from 1: "Str1", "Str2" and so
    // on.
    for (int i = 0; i < kUserStringCount; ++i)
        colors.userStrings[i] = settings.GetProfileString("Colors", "Str" + std::to_string(i + 1));
    for (int i = 0; i < kUserStringCount; ++i)
        colors.userColors[i] =
            readColor(settings, "Colors", colors.userStrings[i], kUserStringDefault);
    return colors;
}

ColorRef ColorSet::characterColor(std::string_view pattern) const {
    for (int i = 0; i < kCharacterCount; ++i) {
        if (kCharacterPatterns[i] == pattern)
            return characters[i];
    }
    // A pattern that is not in the table gets the ordinary text colour.
    return text;
}

std::vector<PatternColor> ColorSet::patternsInPaintingOrder() const {
    std::vector<PatternColor> order;
    for (int i = 0; i < kCharacterCount; ++i) {
        // The comment sign is held back here and added at the end, so that it follows the user's
        // strings wherever it stands in the table.
        if (kCharacterPatterns[i] != kComment)
            order.push_back({kCharacterPatterns[i], characters[i]});
    }
    for (int i = 0; i < kUserStringCount; ++i) {
        // An empty string matches nothing useful, and one in the ordinary text colour has no
        // colour of its own to show; neither gets an entry.
        if (!userStrings[i].empty() && userColors[i] != text)
            order.push_back({userStrings[i], userColors[i]});
    }
    order.push_back({kComment, characterColor(kComment)});
    return order;
}

} // namespace tsk
