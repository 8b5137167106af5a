/*
 * Checks what is settled at start-up: which flags and file the command line carries, where a
 * window opens for them, and which folder counts as the install folder. The placement tests pass
 * in a screen size and caption height and compare whole placements, so they need no real screen.
 * The folder tests work in a temporary directory with a settings file inside it. They judge a
 * decision by its return value, by the InstDir record it leaves and in places by
 * InstallFolder::current(), which outlives a single test.
 */
#include "settings/CommandLine.h"
#include "settings/InstallFolder.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPlacement.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tsk {
namespace {

TEST(CommandLine, JoinsArgumentsAfterTheProgramWithBlanks) {
    const char* argv[] = {"/usr/bin/tsumikage", "-w0", "-m0", "/home/a/ReadMe.log"};
    // The count includes the program path, so 4 yields three joined arguments and 1 yields an
    // empty line.
    EXPECT_EQ(CommandLine::fromArguments(4, argv).raw(), "-w0 -m0 /home/a/ReadMe.log");
    EXPECT_EQ(CommandLine::fromArguments(1, argv).raw(), "");
}

struct FlagCase {
    const char* raw;
    bool w0;
    bool w1;
    bool m0;
};

class CommandLineFlagTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(CommandLineFlagTest, FlagsArePlainSubstrings) {
    const CommandLine line(GetParam().raw);
    EXPECT_EQ(line.helpViewer(), GetParam().w0);
    EXPECT_EQ(line.secondWindow(), GetParam().w1);
    EXPECT_EQ(line.noLineNumbers(), GetParam().m0);
}

// A flag counts wherever its characters stand: notes-w0.tex turns on the help viewer although it
// is a file name. Case matters, and a blank inside breaks the match, so "-w -0" sets nothing.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineFlagTest,
                         ::testing::Values(FlagCase{"", false, false, false},
                                           FlagCase{"-w1 paper.tex", false, true, false},
                                           FlagCase{"-w0 -m0 ReadMe.log", true, false, true},
                                           FlagCase{"/home/a/notes-w0.tex", true, false, false},
                                           FlagCase{"x-w1y-m0", false, true, true},
                                           FlagCase{"-W0 -M0", false, false, false},
                                           FlagCase{"-w -0", false, false, false},
                                           FlagCase{"-w0-w1", true, true, false}));

TEST(CommandLine, FileArgumentIsFirstNonFlag) {
    EXPECT_EQ(CommandLine::fileArgument({"-w1", "/home/a/b.tex", "c.tex"}), "/home/a/b.tex");
    EXPECT_EQ(CommandLine::fileArgument({"-w0", "-m0", "ReadMe.log"}), "ReadMe.log");
    // An empty argument is no file either, so the caller gets nullopt instead of an empty path.
    EXPECT_EQ(CommandLine::fileArgument({"-w1", ""}), std::nullopt);
    EXPECT_EQ(CommandLine::fileArgument({}), std::nullopt);
}

TEST(WindowPlacement, DefaultSizeFromScreen) {
    // The width is five sixths of the screen, rounded down (1366 * 5 / 6 = 1138); the height is 27
    // less than the screen (768 - 27 = 741).
    EXPECT_EQ(WindowPlacement::defaultWidth({1366, 768}), 1138);
    EXPECT_EQ(WindowPlacement::defaultHeight({1366, 768}), 741);
    EXPECT_EQ(WindowPlacement::defaultWidth({1920, 1080}), 1600);
    EXPECT_EQ(WindowPlacement::defaultHeight({1920, 1080}), 1053);
}

TEST(WindowPlacement, HelpViewerAndSecondWindow) {
    // W = 1138, H = 741, caption 23.
    EXPECT_EQ(WindowPlacement::helpViewer({1366, 768}, 23), (Placement{227, 25, 1138, 716}));
    // The height gives up the caption, 741 - 23 = 718, while the width stays at the default.
    EXPECT_EQ(WindowPlacement::secondWindow({1366, 768}, 23), (Placement{23, 23, 1138, 718}));
}

TEST(WindowPlacement, HelpViewerFlagWinsOverSecondWindow) {
    const ScreenSize screen{1920, 1080};
    // -w1 stands first here, so the result shows a fixed priority and not the order of the flags.
    EXPECT_EQ(WindowPlacement::forCommandLine(CommandLine("-w1 -w0"), screen, 20),
              WindowPlacement::helpViewer(screen, 20));
    EXPECT_EQ(WindowPlacement::forCommandLine(CommandLine("-w1 a.tex"), screen, 20),
              (Placement{20, 20, 1600, 1033}));
    EXPECT_EQ(WindowPlacement::forCommandLine(CommandLine("a.tex"), screen, 20), std::nullopt);
}

class InstallFolderTest : public ::testing::Test {
protected:
    // The current folder is state shared by the whole process; without this reset a path from one
    // test would still be set in the next.
    void TearDown() override { InstallFolder::setCurrent(""); }

    std::string makeFolder(const std::string& name, bool withProgram) {
        std::filesystem::create_directories(dir.path() / name);
        // An empty file of this name is enough to make the folder count as holding the program.
        // The folder must exist first, since opening a file for writing creates no directories.
        if (withProgram)
            dir.write(name + "/tsumikage", "");
        return dir.file(name);
    }

    // Must stay declared before store, whose initializer calls dir.file(); members are built in
    // declaration order.
    test::TempDir dir;
    SettingsStore store{dir.file("settings.json")};
};

TEST_F(InstallFolderTest, FrameTakesStoredFolderElseShippedFolder) {
    EXPECT_EQ(InstallFolder::decideForFrame(store, "/usr/share/tsumikage"), "/usr/share/tsumikage");
    // With nothing stored, the frame uses the shipped folder but does not record it; the default
    // "none" comes back because the key is still absent.
    EXPECT_EQ(store.GetProfileString("Settings", "InstDir", "none"), "none");
    store.WriteProfileString("Settings", "InstDir", std::string("/opt/t"));
    EXPECT_EQ(InstallFolder::decideForFrame(store, "/usr/share/tsumikage"), "/opt/t");
    EXPECT_EQ(InstallFolder::current(), "/opt/t");
}

TEST_F(InstallFolderTest, FirstStartRecordsShippedFolder) {
    const std::string home = makeFolder("home", false);
    const std::string shipped = makeFolder("share", false);
    EXPECT_EQ(InstallFolder::decideForView(store, home, shipped), shipped);
    EXPECT_EQ(store.GetProfileString("Settings", "InstDir"), shipped);
    EXPECT_EQ(InstallFolder::current(), shipped);
}

TEST_F(InstallFolderTest, FirstStartFromFolderHoldingProgramRecordsIt) {
    const std::string portable = makeFolder("portable", true);
    // The program's presence in the start folder outranks the shipped folder when there is no
    // record yet.
    EXPECT_EQ(InstallFolder::decideForView(store, portable, makeFolder("share", false)), portable);
    EXPECT_EQ(store.GetProfileString("Settings", "InstDir"), portable);
}

TEST_F(InstallFolderTest, StartFromAnotherFolderHoldingProgramMovesRecord) {
    const std::string old = makeFolder("old", true);
    const std::string other = makeFolder("other", true);
    store.WriteProfileString("Settings", "InstDir", old);
    // The old folder still holds the program, so the record moves because of the new start folder
    // and not because the old one became invalid.
    EXPECT_EQ(InstallFolder::decideForView(store, other, makeFolder("share", false)), other);
    EXPECT_EQ(store.GetProfileString("Settings", "InstDir"), other);
}

TEST_F(InstallFolderTest, StartFromFolderWithoutProgramKeepsRecord) {
    const std::string old = makeFolder("old", true);
    store.WriteProfileString("Settings", "InstDir", old);
    EXPECT_EQ(
        InstallFolder::decideForView(store, makeFolder("home", false), makeFolder("share", false)),
        old);
    EXPECT_EQ(store.GetProfileString("Settings", "InstDir"), old);
}

TEST_F(InstallFolderTest, RecordOfVanishedFolderGivesWayToShippedFolder) {
    // This folder is never created, so the record points nowhere; the shipped folder must replace
    // it in the store as well as in the result.
    store.WriteProfileString("Settings", "InstDir", dir.file("gone"));
    const std::string shipped = makeFolder("share", false);
    EXPECT_EQ(InstallFolder::decideForView(store, makeFolder("home", false), shipped), shipped);
    EXPECT_EQ(store.GetProfileString("Settings", "InstDir"), shipped);
}

TEST_F(InstallFolderTest, ShippedFolderBesideInstalledProgram) {
    const std::string prefix = makeFolder("prefix", false);
    makeFolder("prefix/bin", true);
    // Until share/tsumikage exists next to bin, the second argument is the fallback. Once it does,
    // prefix/bin/tsumikage leads to prefix/share/tsumikage.
    EXPECT_EQ(InstallFolder::shippedFolderFor(prefix + "/bin/tsumikage", "/src/share"),
              "/src/share");
    makeFolder("prefix/share/tsumikage", false);
    EXPECT_EQ(InstallFolder::shippedFolderFor(prefix + "/bin/tsumikage", "/src/share"),
              prefix + "/share/tsumikage");
}

} // namespace
} // namespace tsk
