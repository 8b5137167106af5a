/*
 * Checks the table of default settings and how it is applied. Some tests ask SettingsDefaults
 * directly, by section and entry name, and others go through a SettingsStore on a temporary file,
 * where a stored value takes precedence over the table. Lookup ignores case, knows numbered names
 * with a range and rows that stand for any name, and the last test walks the table to prove that
 * no row is hidden by an earlier one. The install folder is shared state, so the test that sets it
 * also clears it.
 */
#include "settings/SettingsDefaults.h"

#include "settings/InstallFolder.h"
#include "settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

// One lookup and the value it must give; the strings are literals, so the pointers stay valid for
// the whole run.
struct IntCase {
    const char* section;
    const char* entry;
    int expected;
};

class SettingsIntDefaultTest : public ::testing::TestWithParam<IntCase> {};

// An empty store reads every integer as the table's default.
TEST_P(SettingsIntDefaultTest, EmptyStoreReadsTableDefault) {
    test::TempDir dir;
    const SettingsStore store(dir.file("s.json"));
    const IntCase& c = GetParam();
    // A fixed screen size is passed so that the window defaults, 1600 by 1053, do not vary with
    // the machine running the test.
    EXPECT_EQ(store.GetProfileInt(c.section, c.entry, ScreenSize{1920, 1080}), c.expected);
}

// Cases are named by their index because entries such as "$" or "\\[" hold characters that
// GoogleTest does not allow in a test name. The list mixes plain entries with numbered ones in
// different case (CstClr0, cstclr15) and with a file path used as an entry name.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsIntDefaultTest,
    ::testing::Values(IntCase{"Settings", "English", 0}, IntCase{"Settings", "wndX", 0},
                      IntCase{"Settings", "wndW", 1600}, IntCase{"Settings", "wndH", 1053},
                      IntCase{"Settings", "wndDefW", 1600}, IntCase{"Settings", "wndDefH", 1053},
                      IntCase{"Settings", "Backup", 1}, IntCase{"Settings", "TabStops", 8},
                      IntCase{"Settings", "RetuHaba", 8}, IntCase{"Settings", "Enter", 1},
                      IntCase{"Settings", "input", 1}, IntCase{"Settings", "Minimum", 2},
                      IntCase{"Settings", "PdfSizeNo", 1}, IntCase{"Settings", "Sho", 1},
                      IntCase{"Settings", "A", 60}, IntCase{"Settings", "B", 120},
                      IntCase{"Settings", "C", 65}, IntCase{"Settings", "D", 100},
                      IntCase{"Settings", "Order", 1}, IntCase{"Settings", "Gyo", 5},
                      IntCase{"Caret", "/home/a/x.texcL", 0}, IntCase{"ColorTB", "TextColor", 0},
                      IntCase{"ColorTB", "BackColor", 0xffffff}, IntCase{"Colors", "$", 255},
                      IntCase{"Colors", "%", 0x5adc5a}, IntCase{"Colors", "\\", 0xff0000},
                      IntCase{"Colors", "(", 0x9b0a00}, IntCase{"Colors", "\\[", 255},
                      IntCase{"Colors", "\\]", 255}, IntCase{"Colors", "\\section", 0xc0c0c0},
                      IntCase{"ColorCust", "CstClr0", 0xffffff},
                      IntCase{"ColorCust", "cstclr15", 0xffffff}, IntCase{"Font", "Height", -16},
                      IntCase{"Font", "Weight", 700}, IntCase{"PrintFont", "PitchAndFamily", 49},
                      IntCase{"PrintFont", "CharSet", 128}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(SettingsDefaults, StringDefaults) {
    EXPECT_EQ(SettingsDefaults::defaultString("Settings", "TeX"), "platex");
    EXPECT_EQ(SettingsDefaults::defaultString("Settings", "DviPdf"), "dvipdfmx");
    EXPECT_EQ(SettingsDefaults::defaultString("Settings", "Bib"), "pbibtex");
    EXPECT_EQ(SettingsDefaults::defaultString("Settings", "MkIdx"), "mendex");
    EXPECT_EQ(SettingsDefaults::defaultString("Settings", "MkIdxOpt"), "");
    // The dialog has defaults of its own for some entries: here an option text where the table
    // gives none, and below 0 for Sho where the table gives 1. TabStops has no such difference and
    // stays 8 in both.
    EXPECT_EQ(SettingsDefaults::dialogDefaultString("Settings", "MkIdxOpt"), "-s myindex");
    EXPECT_EQ(SettingsDefaults::dialogDefaultInt("Settings", "Sho"), 0);
    EXPECT_EQ(SettingsDefaults::dialogDefaultInt("Settings", "TabStops"), 8);
    EXPECT_EQ(SettingsDefaults::defaultString("Font", "FaceName"), "ＭＳ ゴシック");
    EXPECT_EQ(SettingsDefaults::defaultString("PrintFont", "facename"), "ＭＳ ゴシック");
    EXPECT_EQ(SettingsDefaults::defaultString("Recent File List", "File16"), "");
}

TEST(SettingsDefaults, InstallFolderDefaultsFollowTheDecidedFolder) {
    // These two defaults are built from the folder set at the time of the call, so they have to be
    // asked for after this line.
    InstallFolder::setCurrent("/opt/tsk/share/tsumikage");
    EXPECT_EQ(SettingsDefaults::defaultString("Settings", "InstDir"), "/opt/tsk/share/tsumikage");
    EXPECT_EQ(SettingsDefaults::defaultString("Settings", "inputname"),
              "/opt/tsk/share/tsumikage/input_tex.mme");
    // The folder outlives this test, so it is cleared for tests that run later in the same
    // process. The checks above are EXPECTs, which do not leave the function early.
    InstallFolder::setCurrent("");
}

TEST(SettingsDefaults, NumberedNamesMatchOnlyTheirRange) {
    EXPECT_NE(SettingsDefaults::find("Find", "List0"), nullptr);
    EXPECT_NE(SettingsDefaults::find("Replace", "list15"), nullptr);
    // The numbers run from 0 to 15 here, so 16 is out of range, and the next line shows that a
    // leading zero does not match either.
    EXPECT_EQ(SettingsDefaults::find("Find", "List16"), nullptr);
    EXPECT_EQ(SettingsDefaults::find("Find", "List01"), nullptr);
    // Recent files are counted from 1, unlike the search lists, so number 0 finds nothing.
    EXPECT_EQ(SettingsDefaults::find("Recent File List", "File0"), nullptr);
    EXPECT_EQ(SettingsDefaults::find("Colors", "Str1")->type, SettingType::String);
    // Str13 is past the numbered text entries, so it is matched as a color name would be and has
    // an integer type.
    EXPECT_EQ(SettingsDefaults::find("Colors", "Str13")->type, SettingType::Int);
    EXPECT_EQ(SettingsDefaults::find("Settings", "NoSuchEntry"), nullptr);
    // An entry without a row reads as 0 and is not an error.
    EXPECT_EQ(SettingsDefaults::defaultInt("Settings", "NoSuchEntry"), 0);
}

TEST(SettingsDefaults, StoredValueWinsOverTableDefault) {
    test::TempDir dir;
    SettingsStore store(dir.file("s.json"));
    store.WriteProfileString("Settings", "TeX", std::string("uplatex"));
    // Written in another case than it is read below; the stored 4 must still be found and win over
    // the table's 8.
    store.WriteProfileInt("settings", "TABSTOPS", 4);
    EXPECT_EQ(store.GetProfileStringWithTableDefault("Settings", "TeX"), "uplatex");
    EXPECT_EQ(store.GetProfileStringWithTableDefault("Settings", "Bib"), "pbibtex");
    EXPECT_EQ(store.GetProfileInt("Settings", "TabStops"), 4);
}

// Each row can be found by a name it stands for, and no earlier row hides it.
TEST(SettingsDefaults, EveryRowIsReachable) {
    for (const SettingDefault& row : SettingsDefaults::table()) {
        std::string name(row.entry);
        // The highest number of the range stands in for the placeholder: an entry List%d whose
        // last number is 15 is looked up as List15.
        if (const auto at = name.find("%d"); at != std::string::npos)
            name.replace(at, 2, std::to_string(row.last));
        // A row whose entry is a star matches names not known beforehand, such as file paths, so a
        // made-up path is used.
        if (name == "*")
            name = "/home/a/anything.tex";
        // The addresses are compared, so a different row that matches first fails the test even if
        // it holds the same default.
        EXPECT_EQ(SettingsDefaults::find(row.section, name), &row) << row.section << "/" << name;
    }
}

} // namespace
} // namespace tsk
