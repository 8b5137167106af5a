/*
 * Checks how a font description is loaded from and saved to a section of the settings store.
 * Loading fills in a default for each missing field, and a stored height of 0 means that no font
 * is set. Saving compares the chosen font with the last saved one, writes only the differences and
 * brings that copy up to date, so the caller must keep it between saves.
 */
#include "view/LogFont.h"

#include "settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

class LogFontTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // The members depend on each other in this order: folder, path, store.
    std::string path = dir.file("settings.json");
    SettingsStore store{path};
};

TEST_F(LogFontTest, EmptySectionGivesTheDefaultFont) {
    LogFont font;
    EXPECT_TRUE(LoadFontSetting(store, "Font", font));
    EXPECT_EQ(font, (LogFont{-16, 700, 0, 49, 128, "ＭＳ ゴシック"}));
}

TEST_F(LogFontTest, HeightZeroLeavesTheFontUnset) {
    store.WriteProfileInt("PrintFont", "Height", 0);
    store.WriteProfileInt("PrintFont", "Weight", 400);
    LogFont font;
    EXPECT_FALSE(LoadFontSetting(store, "PrintFont", font));
    // The stored weight of 400 must not leak into the font when loading reports failure.
    EXPECT_EQ(font, LogFont{});
}

TEST_F(LogFontTest, StoredFieldsAreRead) {
    store.WriteProfileInt("Font", "Height", -20);
    store.WriteProfileInt("Font", "Weight", 400);
    store.WriteProfileInt("Font", "Italic", 1);
    store.WriteProfileInt("Font", "PitchAndFamily", 2);
    store.WriteProfileInt("Font", "CharSet", 0);
    store.WriteProfileString("Font", "FaceName", std::string("IPAGothic"));
    LogFont font;
    EXPECT_TRUE(LoadFontSetting(store, "Font", font));
    EXPECT_EQ(font, (LogFont{-20, 400, 1, 2, 0, "IPAGothic"}));
}

TEST_F(LogFontTest, FaceNameIsCutTo31CharactersNotBytes) {
    // 33 kana of 3 bytes each in UTF-8. The cut after 31 characters leaves 93 bytes; a cut after
    // 31 bytes would split the eleventh kana.
    const std::string kana = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむ";
    store.WriteProfileString("Font", "FaceName", kana);
    LogFont font;
    LoadFontSetting(store, "Font", font);
    EXPECT_EQ(font.faceName, kana.substr(0, 31 * 3));

    store.WriteProfileString("Font", "FaceName", std::string(40, 'x'));
    LoadFontSetting(store, "Font", font);
    EXPECT_EQ(font.faceName, std::string(31, 'x'));
}

TEST(TruncateCharactersTest, KeepsShortTextsAndWholeCharacters) {
    EXPECT_EQ(TruncateCharacters("", 3), "");
    EXPECT_EQ(TruncateCharacters("abc", 3), "abc");
    // Two characters are kept, which here are 1 + 3 = 4 bytes.
    EXPECT_EQ(TruncateCharacters("aあb", 2), "aあ");
    EXPECT_EQ(TruncateCharacters("ＭＳ ゴシック", 4), "ＭＳ ゴ");
}

TEST_F(LogFontTest, SaveWritesOnlyChangedFieldsAndUpdatesTheCopy) {
    LogFont last{-16, 700, 0, 49, 128, "ＭＳ ゴシック"};
    LogFont chosen = last;
    chosen.weight = 400;
    chosen.faceName = "IPAGothic";
    SaveFontSetting(store, "Font", chosen, last);
    EXPECT_EQ(last, chosen);
    EXPECT_EQ(store.GetProfileInt("Font", "Weight", -1), 400);
    EXPECT_EQ(store.GetProfileString("Font", "FaceName"), "IPAGothic");
    // Unchanged fields are not written.
    EXPECT_EQ(store.GetProfileInt("Font", "Height", 12345), 12345);
    EXPECT_EQ(store.GetProfileInt("Font", "CharSet", 12345), 12345);

    LogFont back;
    LoadFontSetting(store, "Font", back);
    // Height and the other unwritten fields are filled from the defaults, which equal the values
    // in the first copy, so the whole font still comes back.
    EXPECT_EQ(back, chosen);
}

TEST_F(LogFontTest, SavingHeightZeroWritesOnlyTheHeight) {
    LogFont last{-16, 700, 0, 49, 128, "ＭＳ ゴシック"};
    SaveFontSetting(store, "PrintFont", LogFont{}, last);
    // The copy takes over the whole unset font, although only its height reached the store.
    EXPECT_EQ(last, LogFont{});
    EXPECT_EQ(store.GetProfileInt("PrintFont", "Height", 1), 0);
    EXPECT_EQ(store.GetProfileInt("PrintFont", "Weight", 12345), 12345);
    EXPECT_EQ(store.GetProfileString("PrintFont", "FaceName", "none"), "none");
}

} // namespace
} // namespace tsk
