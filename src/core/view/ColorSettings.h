#pragma once

#include "text/ColorSet.h"

#include <array>
#include <string>
#include <string_view>

namespace tsk {

class SettingsStore;

// What the colour dialog edits: a copy of the stored colour set and the
// sixteen custom colours of the colour picker ("ColorCust"/"CstClr0".."15").
// The resets act on the store at once (a Cancel afterwards keeps them);
// everything else reaches the store only through Write.
class ColorSettings {
public:
    static constexpr int kCustomColorCount = 16;
    static constexpr ColorRef kCustomDefault = Rgb(255, 255, 255);

    // Reads the stored values, not any view's current ones.
    explicit ColorSettings(SettingsStore& settings);

    ColorSet colors;
    std::array<ColorRef, kCustomColorCount> customColors{};

    // Deletes "ColorTB": black text on white.
    void ResetTextAndBack();
    // Deletes "ColorCust": sixteen whites.
    void ResetCustomColors();
    // Deletes "Colors": the TeX characters' defaults, no user strings.
    void ResetCharacterColors();
    void ResetAll();

    // Every key, in this order: text, background; the eleven characters;
    // for each slot its string (an empty one too) and then its colour under
    // the string; the custom colours. Of two slots holding the same string
    // the later one's colour is the one stored.
    void Write() const;

    // A user string as the user edits it. Setting text that CP932 cannot
    // hold is refused (false, nothing changed). Text equal to what
    // UserStringText shows keeps the stored bytes as they are, so a string
    // holding bytes that show as U+FFFD, or one of two codes of the same
    // character, comes back unchanged.
    std::u16string UserStringText(int slot) const;
    bool SetUserStringText(int slot, std::u16string_view text);
    // Whether text could be set (what an edit may hold) without changing it.
    bool IsAcceptableUserString(int slot, std::u16string_view text) const;

private:
    SettingsStore& settings_;
};

} // namespace tsk
