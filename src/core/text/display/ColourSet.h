#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tsk {

class SettingsStore;

// A colour as the settings store keeps it: red in the low byte, then green,
// then blue (0x00BBGGRR).
using StoredColour = std::uint32_t;

constexpr StoredColour MakeStoredColour(int red, int green, int blue) {
    return StoredColour(red) | (StoredColour(green) << 8) | (StoredColour(blue) << 16);
}

// The colours of the text window and of what is painted over the text. The
// user strings are CP932 bytes, matched as bytes; an empty one is unused.
struct ColourSet {
    static constexpr int kCharacterCount = 11;
    static constexpr int kUserStringCount = 12;
    // The character patterns in the order their colours are stored.
    static const std::array<std::string_view, kCharacterCount> kCharacterPatterns;

    StoredColour text = MakeStoredColour(0, 0, 0);
    StoredColour back = MakeStoredColour(255, 255, 255);
    std::array<StoredColour, kCharacterCount> characters{};
    std::array<std::string, kUserStringCount> userStrings;
    std::array<StoredColour, kUserStringCount> userColours{};

    // The built-in colours, with no user strings.
    static ColourSet Defaults();
    // The colours as stored now ("ColorTB" and "Colors"), defaults where
    // nothing is stored.
    static ColourSet Load(const SettingsStore& settings);

    // The colour of a character pattern ("$", "\\[", ...); the text colour
    // for a pattern that is not one of the eleven.
    StoredColour characterColour(std::string_view pattern) const;
};

} // namespace tsk
