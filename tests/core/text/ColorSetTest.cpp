/*
 * Checks how colours are packed into numbers, read from a settings store and put into painting
 * order. Colours of user strings are stored under the string itself, so reading one takes two
 * steps: the string from its numbered entry, then the colour from the entry named by that string.
 * The order matters because later patterns are painted over earlier ones, which is why the comment
 * sign has to come last.
 */
#include "text/ColorSet.h"

#include "settings/SettingsDefaults.h"
#include "settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

class ColorSetTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // Takes its path from dir, which must therefore be declared first.
    SettingsStore store{dir.file("settings.json")};
};

// Drops the colours and keeps the order, so that a whole painting order can be compared in one
// line.
std::vector<std::string> patterns(const ColorSet& colors) {
    std::vector<std::string> result;
    for (const PatternColor& entry : colors.patternsInPaintingOrder())
        result.emplace_back(entry.pattern);
    return result;
}

TEST(ColorRefTest, RedIsTheLowByte) {
    EXPECT_EQ(Rgb(255, 0, 0), 0x0000ffu);
    // 155 is 0x9b and 10 is 0x0a; with blue in the high byte and red in the low one this gives
    // 0x9b0a00.
    EXPECT_EQ(Rgb(0, 10, 155), 0x9b0a00u);
    EXPECT_EQ(RedOf(0x9b0a00), 0);
    EXPECT_EQ(GreenOf(0x9b0a00), 10);
    EXPECT_EQ(BlueOf(0x9b0a00), 155);
}

// The defaults exist twice, in ColorSet{} and in the settings table. A default changed in one
// place but not in the other fails here.
TEST_F(ColorSetTest, EmptyStoreReadsTheDefaultsOfTheSettingsTable) {
    ColorSet colors = ColorSet::Read(store);
    EXPECT_EQ(colors, ColorSet{});
    EXPECT_EQ(colors.text, ColorRef(SettingsDefaults::defaultInt("ColorTB", "TextColor")));
    EXPECT_EQ(colors.back, ColorRef(SettingsDefaults::defaultInt("ColorTB", "BackColor")));
    for (int i = 0; i < ColorSet::kCharacterCount; ++i)
        EXPECT_EQ(colors.characters[i],
                  ColorRef(SettingsDefaults::defaultInt("Colors", ColorSet::kCharacterPatterns[i])))
            << ColorSet::kCharacterPatterns[i];
    // A made-up name stands for the strings a user may enter, which have no entry of their own in
    // the table.
    for (ColorRef color : colors.userColors)
        EXPECT_EQ(color, ColorRef(SettingsDefaults::defaultInt("Colors", "anything")));
}

TEST_F(ColorSetTest, ReadsStoredColoursAndUserStrings) {
    const std::string soKana = "\x83\x5c"; // trail byte 0x5C, the backslash
    store.WriteProfileInt("ColorTB", "TextColor", 0x123456);
    store.WriteProfileInt("ColorTB", "BackColor", 0x000080);
    store.WriteProfileInt("Colors", "\\[", 0x00ff00);
    store.WriteProfileString("Colors", "Str1", soKana);
    store.WriteProfileInt("Colors", soKana, 0x0000aa);
    store.WriteProfileString("Colors", "Str12", "\\section");
    store.WriteProfileInt("Colors", "\\SECTION", 0x00aa00);
    store.WriteProfileInt("Colors", "", 0xabcdef);

    ColorSet colors = ColorSet::Read(store);
    EXPECT_EQ(colors.text, 0x123456u);
    EXPECT_EQ(colors.back, 0x000080u);
    EXPECT_EQ(colors.characterColor("\\["), 0x00ff00u);
    // Nothing was stored for this pattern, so it keeps its default although its partner "\\[" was
    // changed.
    EXPECT_EQ(colors.characterColor("\\]"), Rgb(255, 0, 0));
    EXPECT_EQ(colors.userStrings[0], soKana);
    EXPECT_EQ(colors.userColors[0], 0x0000aau);
    // Entry names count from 1 and the arrays from 0, so Str12 is found at index 11.
    EXPECT_EQ(colors.userStrings[11], "\\section");
    EXPECT_EQ(colors.userColors[11], 0x00aa00u) << "names compare without regard to case";
    EXPECT_EQ(colors.userColors[5], 0xabcdefu) << "an empty string reads the empty name";
}

// The user string "$" and the pattern "$" lead to the same entry, so one stored colour serves
// both.
TEST_F(ColorSetTest, UserStringEqualToAPatternSharesItsColour) {
    store.WriteProfileInt("Colors", "$", 0x112233);
    store.WriteProfileString("Colors", "Str3", "$");
    EXPECT_EQ(ColorSet::Read(store).userColors[2], 0x112233u);
}

TEST(ColorSetPaintingOrderTest, CommentsComeLastAndHiddenUserStringsAreLeftOut) {
    ColorSet colors;
    EXPECT_EQ(patterns(colors), (std::vector<std::string>{"$", "{", "}", "\\", "[", "]", "(", ")",
                                                          "\\[", "\\]", "%"}));

    colors.text = Rgb(1, 2, 3);
    colors.userStrings = {"alpha", "", "beta", "gamma"};
    colors.userColors[2] = Rgb(1, 2, 3); // drawn over itself: left out
    colors.userColors[3] = Rgb(9, 9, 9);
    // Ten patterns come first, at 0 to 9, so "alpha" is at 10. The empty string and "beta" take no
    // place, which puts "gamma" at 11 and "%" at 12.
    std::vector<PatternColor> order = colors.patternsInPaintingOrder();
    EXPECT_EQ(patterns(colors), (std::vector<std::string>{"$", "{", "}", "\\", "[", "]", "(", ")",
                                                          "\\[", "\\]", "alpha", "gamma", "%"}));
    EXPECT_EQ(order[10].color, ColorSet::kUserStringDefault);
    EXPECT_EQ(order[11].color, Rgb(9, 9, 9));
    EXPECT_EQ(order.back().color, Rgb(90, 220, 90));
}

} // namespace
} // namespace tsk
