#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tsk {

class SettingsStore;

// A Windows colour value, stored and compared exactly so: red in the low
// byte, then green, then blue (0x00BBGGRR).
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int red, int green, int blue) {
    return ColorRef(red & 0xff) | ColorRef(green & 0xff) << 8 | ColorRef(blue & 0xff) << 16;
}
constexpr int RedOf(ColorRef color) {
    return int(color & 0xff);
}
constexpr int GreenOf(ColorRef color) {
    return int(color >> 8 & 0xff);
}
constexpr int BlueOf(ColorRef color) {
    return int(color >> 16 & 0xff);
}

// One string the colouring looks for (CP932 bytes) with the colour it is
// drawn in.
struct PatternColor {
    std::string_view pattern;
    ColorRef color;
};

// The colours of the text and its overlay: text and background of the
// control, the eleven TeX characters, and twelve user strings with theirs.
// Settings: "ColorTB"/"TextColor", "BackColor"; "Colors"/<pattern>;
// "Colors"/"Str1".."Str12" (the strings) and "Colors"/<the string itself>
// (its colour). Entry names compare without regard to ASCII case, so two user
// strings differing only in case, or a user string equal to a pattern, share
// one stored colour.
struct ColorSet {
    static constexpr int kCharacterCount = 11;
    static constexpr int kUserStringCount = 12;

    // The TeX character patterns in the order they are stored and shown.
    static constexpr std::array<std::string_view, kCharacterCount> kCharacterPatterns{
        "$", "{", "}", "%", "\\", "[", "]", "(", ")", "\\[", "\\]"};
    static constexpr std::array<ColorRef, kCharacterCount> kCharacterDefaults{
        Rgb(255, 0, 0),  Rgb(255, 0, 0), Rgb(255, 0, 0), Rgb(90, 220, 90),
        Rgb(0, 0, 255),  Rgb(0, 0, 255), Rgb(0, 0, 255), Rgb(0, 10, 155),
        Rgb(0, 10, 155), Rgb(255, 0, 0), Rgb(255, 0, 0)};
    static constexpr ColorRef kTextDefault = Rgb(0, 0, 0);
    static constexpr ColorRef kBackDefault = Rgb(255, 255, 255);
    static constexpr ColorRef kUserStringDefault = Rgb(192, 192, 192);
    // A read-only text is always black on light cyan, whatever is configured.
    static constexpr ColorRef kReadOnlyText = Rgb(0, 0, 0);
    static constexpr ColorRef kReadOnlyBack = Rgb(244, 254, 255);

    ColorRef text = kTextDefault;
    ColorRef back = kBackDefault;
    std::array<ColorRef, kCharacterCount> characters = kCharacterDefaults;
    // CP932 bytes; an empty string colours nothing.
    std::array<std::string, kUserStringCount> userStrings;
    std::array<ColorRef, kUserStringCount> userColors = filledUserColors();

    // Strings first, then each string's colour under the string as name (an
    // empty string under the empty name).
    static ColorSet Read(const SettingsStore& settings);

    // The colour of one of kCharacterPatterns; the text colour for others.
    ColorRef characterColor(std::string_view pattern) const;

    // What the colouring draws, later entries over earlier ones: the
    // characters but "%", the user strings that are not empty and not in the
    // text colour, then "%" so that comments cover everything in them. The
    // patterns point into this set.
    std::vector<PatternColor> patternsInPaintingOrder() const;

    bool operator==(const ColorSet&) const = default;

private:
    static constexpr std::array<ColorRef, kUserStringCount> filledUserColors() {
        std::array<ColorRef, kUserStringCount> colors{};
        colors.fill(kUserStringDefault);
        return colors;
    }
};

} // namespace tsk
