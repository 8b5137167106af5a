/*
 * Checks the colour dialog's data: loading from the settings store, writing back, resetting parts
 * and editing the user strings. Changes to the fields stay in the object until Write is called,
 * whereas the resets change the store at once. A test therefore edits one object and then opens a
 * second one on the same store to see what was really kept. User string colours are stored under
 * the string itself, so slots with equal strings share one entry.
 */
#include "view/ColorSettings.h"

#include "settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

class ColorSettingsTest : public ::testing::Test {
protected:
    // Every value different from its default, stored.
    void storeCustomisedColours() {
        ColorSettings dialog(store);
        dialog.colors.text = Rgb(1, 1, 1);
        dialog.colors.back = Rgb(2, 2, 2);
        dialog.colors.characters.fill(Rgb(3, 3, 3));
        // The slots after the third stay empty, yet they get a colour below like the others.
        dialog.colors.userStrings = {"one", "two", "three"};
        dialog.colors.userColors.fill(Rgb(4, 4, 4));
        dialog.customColors.fill(Rgb(5, 5, 5));
        dialog.Write();
    }
    // A new object reads the store afresh, so it shows only what was written, not the unsaved
    // state of another one.
    ColorSettings reopened() { return ColorSettings(store); }

    test::TempDir dir;
    // Needs dir for its path, so it must be declared after it.
    SettingsStore store{dir.file("settings.json")};
};

TEST_F(ColorSettingsTest, OpensWithTheStoredValues) {
    storeCustomisedColours();
    ColorSettings dialog = reopened();
    EXPECT_EQ(dialog.colors.text, Rgb(1, 1, 1));
    EXPECT_EQ(dialog.colors.back, Rgb(2, 2, 2));
    EXPECT_EQ(dialog.colors.characterColor("\\]"), Rgb(3, 3, 3));
    EXPECT_EQ(dialog.colors.userStrings[2], "three");
    EXPECT_EQ(dialog.colors.userColors[2], Rgb(4, 4, 4));
    EXPECT_EQ(dialog.customColors[15], Rgb(5, 5, 5));
}

TEST_F(ColorSettingsTest, OkWritesEveryKey) {
    storeCustomisedColours();
    ColorSettings dialog = reopened();
    // Emptying slot 0 checks that an empty string overwrites the stored "one" instead of being
    // skipped.
    dialog.colors.userStrings[0].clear();
    dialog.Write();

    // The fallback "absent" tells a key stored as empty from a key that does not exist.
    EXPECT_EQ(store.GetProfileString("Colors", "Str1", "absent"), "");
    EXPECT_EQ(store.GetProfileString("Colors", "Str12", "absent"), "");
    EXPECT_EQ(store.GetProfileInt("Colors", "", -1), int(Rgb(4, 4, 4)))
        << "an empty string's colour goes under the empty name";
    for (int i = 0; i < ColorSettings::kCustomColorCount; ++i)
        EXPECT_EQ(store.GetProfileInt("ColorCust", "CstClr" + std::to_string(i), -1),
                  int(Rgb(5, 5, 5)));
    EXPECT_EQ(ColorSet::Read(store), dialog.colors);
}

// Each reset deletes its section at once; the other parts keep what is stored.
TEST_F(ColorSettingsTest, ResetsActOnTheStoreAtOnce) {
    struct Case {
        const char* name;
        void (ColorSettings::*reset)();
        // The parts expected to be back at their defaults after the reset; the others must still
        // differ from them.
        bool textAndBack, custom, characters;
    };
    const Case cases[] = {
        {"text and back", &ColorSettings::ResetTextAndBack, true, false, false},
        {"custom", &ColorSettings::ResetCustomColors, false, true, false},
        {"characters", &ColorSettings::ResetCharacterColors, false, false, true},
        {"all", &ColorSettings::ResetAll, true, true, true},
    };
    const ColorSet defaults;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Stored again for each case, as the reset before it has already deleted a section.
        storeCustomisedColours();
        ColorSettings dialog = reopened();
        (dialog.*test.reset)();
        // As after Cancel: the next opening shows what the reset left.
        for (const ColorSettings& shown : {dialog, reopened()}) {
            // Compares two truth values, so the check fails both when a part was not reset and
            // when a part was reset that should have been left alone. This works only because the
            // stored colours differ from the defaults.
            EXPECT_EQ(shown.colors.text == defaults.text, test.textAndBack);
            EXPECT_EQ(shown.colors.back == defaults.back, test.textAndBack);
            EXPECT_EQ(shown.customColors[0] == ColorSettings::kCustomDefault, test.custom);
            EXPECT_EQ(shown.colors.characters == defaults.characters, test.characters);
            // User strings and their colours go with the character colours, not with a reset of
            // their own.
            EXPECT_EQ(shown.colors.userStrings == defaults.userStrings, test.characters);
            EXPECT_EQ(shown.colors.userColors == defaults.userColors, test.characters);
        }
    }
}

TEST_F(ColorSettingsTest, TwoSlotsWithOneStringShareTheLaterSlotsColour) {
    ColorSettings dialog = reopened();
    dialog.colors.userStrings[1] = "\\item";
    dialog.colors.userColors[1] = Rgb(10, 0, 0);
    // Both slots write to the key "\item". Slot 7 is written after slot 1, so its colour replaces
    // the first one, and both slots read it back.
    dialog.colors.userStrings[7] = "\\item";
    dialog.colors.userColors[7] = Rgb(20, 0, 0);
    dialog.Write();
    ColorSet colors = reopened().colors;
    EXPECT_EQ(colors.userColors[1], Rgb(20, 0, 0));
    EXPECT_EQ(colors.userColors[7], Rgb(20, 0, 0));
}

TEST_F(ColorSettingsTest, ChangedStringKeepsItsSlotColourAndTheOldEntryStays) {
    ColorSettings dialog = reopened();
    dialog.colors.userStrings[4] = "old";
    dialog.colors.userColors[4] = Rgb(0, 99, 0);
    dialog.Write();
    ColorSettings again = reopened();
    // Only the text changes. The slot keeps its colour in memory, and Write then stores that
    // colour under the new name.
    ASSERT_TRUE(again.SetUserStringText(4, u"new"));
    again.Write();
    EXPECT_EQ(reopened().colors.userColors[4], Rgb(0, 99, 0));
    EXPECT_EQ(store.GetProfileInt("Colors", "new", -1), int(Rgb(0, 99, 0)));
    // Renaming adds an entry and does not remove the one under the former name.
    EXPECT_EQ(store.GetProfileInt("Colors", "old", -1), int(Rgb(0, 99, 0)));
}

// User strings are edited as Unicode and kept as CP932 bytes.
TEST_F(ColorSettingsTest, UserStringsComeBackByteForByte) {
    struct Case {
        const char* name;
        // Put straight into the slot as bytes, past the Unicode check, so that it can hold codes
        // that typing would not produce.
        std::string stored;
        std::u16string edited; // empty: shown text left as it is
        // After a refusal this equals the stored bytes. Some characters have two CP932 codes:
        // \xed\x40 survives if the text is left alone, while typing the same character gives
        // \xfa\x5c.
        std::string expected;
        bool accepted;
    };
    const Case cases[] = {
        {"kana with trail byte 0x5C", "", u"\\ソ", "\\\x83\x5c", true},
        {"unchanged NEC-selected twin", "\xed\x40", {}, "\xed\x40", true},
        {"typed twin gets the preferred code", "x", u"\u7e8a", "\xfa\x5c", true},
        {"unchanged undecodable byte", "a\x80z", {}, "a\x80z", true},
        {"accented letter refused", "abc", u"ab\u00e9", "abc", false},
        {"yen sign refused", "abc", u"\u00a5", "abc", false},
        {"emoji refused", "abc", u"\U0001F600", "abc", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ColorSettings dialog = reopened();
        dialog.colors.userStrings[9] = test.stored;
        // Hands the shown text back unchanged, as when the user presses OK without editing.
        // Encoding it anew would lose the twin code and the undecodable byte.
        std::u16string text = test.edited.empty() ? dialog.UserStringText(9) : test.edited;
        EXPECT_EQ(dialog.IsAcceptableUserString(9, text), test.accepted);
        // The check and the setter must agree, and a refused text must leave the slot as it was.
        EXPECT_EQ(dialog.SetUserStringText(9, text), test.accepted);
        dialog.Write();
        EXPECT_EQ(reopened().colors.userStrings[9], test.expected);
    }
}

} // namespace
} // namespace tsk
