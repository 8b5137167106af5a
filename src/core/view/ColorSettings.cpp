/*
 * Holds an editable copy of the colours between the settings store and a dialog. The constructor
 * fills it, edits change the public members, and Write puts the whole copy back. The resets delete
 * a store section and set the matching members to their defaults in the same call. User strings
 * are kept as CP932 bytes and converted to UTF-16 only for editing.
 */
#include "view/ColorSettings.h"

#include "settings/SettingsStore.h"
#include "sjis/Cp932Codec.h"

namespace tsk {

namespace {

std::string customColorName(int index) {
    return "CstClr" + std::to_string(index);
}

} // namespace

// colors is declared before settings_ and so is built first; it has to read through the parameter
// because the reference member is not bound yet.
ColorSettings::ColorSettings(SettingsStore& settings)
    : colors(ColorSet::Read(settings)), settings_(settings) {
    for (int i = 0; i < kCustomColorCount; ++i)
        customColors[i] =
            ColorRef(settings_.GetProfileInt("ColorCust", customColorName(i), int(kCustomDefault)));
}

void ColorSettings::ResetTextAndBack() {
    settings_.DeleteSection("ColorTB");
    colors.text = ColorSet::kTextDefault;
    colors.back = ColorSet::kBackDefault;
}

void ColorSettings::ResetCustomColors() {
    settings_.DeleteSection("ColorCust");
    customColors.fill(kCustomDefault);
}

void ColorSettings::ResetCharacterColors() {
    settings_.DeleteSection("Colors");
    ColorSet defaults;
    colors.characters = defaults.characters;
    colors.userStrings = defaults.userStrings;
    colors.userColors = defaults.userColors;
}

void ColorSettings::ResetAll() {
    ResetTextAndBack();
    ResetCustomColors();
    ResetCharacterColors();
}

void ColorSettings::Write() const {
    settings_.WriteProfileInt("ColorTB", "TextColor", int(colors.text));
    settings_.WriteProfileInt("ColorTB", "BackColor", int(colors.back));
    for (int i = 0; i < ColorSet::kCharacterCount; ++i)
        settings_.WriteProfileInt("Colors", std::string(ColorSet::kCharacterPatterns[i]),
                                  int(colors.characters[i]));
    for (int i = 0; i < ColorSet::kUserStringCount; ++i) {
        settings_.WriteProfileString("Colors", "Str" + std::to_string(i + 1),
                                     colors.userStrings[i]);
        // The string stored under the slot's key is itself the key of its colour.
        settings_.WriteProfileInt("Colors", colors.userStrings[i], int(colors.userColors[i]));
    }
    for (int i = 0; i < kCustomColorCount; ++i)
        settings_.WriteProfileInt("ColorCust", customColorName(i), int(customColors[i]));
}

std::u16string ColorSettings::UserStringText(int slot) const {
    return Cp932Codec::instance().decodeText(colors.userStrings.at(std::size_t(slot)));
}

bool ColorSettings::IsAcceptableUserString(int slot, std::u16string_view text) const {
    // Unchanged text passes even when it does not encode, as with a U+FFFD shown for an
    // undecodable byte.
    return text == UserStringText(slot) || Cp932Codec::instance().encode(text).ok();
}

bool ColorSettings::SetUserStringText(int slot, std::u16string_view text) {
    if (text == UserStringText(slot))
        return true;
    EncodedText encoded = Cp932Codec::instance().encode(text);
    if (!encoded.ok())
        return false;
    colors.userStrings.at(std::size_t(slot)) = std::move(encoded.bytes);
    return true;
}

} // namespace tsk
