/*
 * Checks three helpers that need no open document: splitting a path, turning bare line ends into
 * CR LF, and keeping the list of recent files. The first two run through tables of inputs and
 * expected results. The list is saved through a settings file in a temporary folder and read back
 * by a second object.
 */
#include "document/LineEnds.h"
#include "document/RecentFileList.h"
#include "document/SplitPath.h"
#include "settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace tsk;

// The extension starts at the last dot of the last path component. A dot in a folder name, as in
// u.d, does not count, nor does the leading dot of .profile.
TEST(SplitPath, TakesFolderNameAndExtension) {
    struct Case {
        std::string path, folder, name, extension;
    } cases[] = {
        {"/home/u/paper.tex", "/home/u/", "paper", ".tex"},
        {"/home/u/archive.tar.gz", "/home/u/", "archive.tar", ".gz"},
        {"/home/u.d/README", "/home/u.d/", "README", ""},
        {"/home/u/.profile", "/home/u/", ".profile", ""},
        {"paper.tex", "", "paper", ".tex"},
    };
    for (const Case& c : cases) {
        PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
        EXPECT_EQ(parts.extension, c.extension) << c.path;
    }
}

// The text is changed in place and the result tells whether it changed. A single CR LF switches
// the change off, so "a\r\nb\nc" keeps its bare LF.
TEST(LineEnds, OnlyTextsWithoutAnyCrLfAreNormalised) {
    struct Case {
        std::string before, after;
    } cases[] = {
        {"a\nb\n", "a\r\nb\r\n"},       {"a\rb", "a\r\nb"},
        {"a\r\nb\nc", "a\r\nb\nc"},     {"plain", "plain"},
        {"\x95\n\x5c", "\x95\r\n\x5c"},
    };
    for (Case& c : cases) {
        std::string text = c.before;
        EXPECT_EQ(NormalizeLineEnds(text), c.before != c.after);
        EXPECT_EQ(text, c.after);
    }
}

TEST(RecentFileList, KeepsSixteenNewestFirstWithoutDuplicates) {
    tsk::test::TempDir dir;
    SettingsStore settings(dir.file("s.json"));
    RecentFileList list(settings);
    for (int i = 1; i <= 17; ++i)
        list.add("/f" + std::to_string(i));
    // The 17 additions have already pushed out /f1. Adding /f5 again moves it to the front without
    // growing the list, so /f17 comes second.
    list.add("/f5");
    ASSERT_EQ(list.files().size(), 16u);
    EXPECT_EQ(list.files()[0], "/f5");
    EXPECT_EQ(list.files()[1], "/f17");
    list.save();
    EXPECT_EQ(settings.GetProfileString("Recent File List", "File1", ""), "/f5");
    EXPECT_EQ(settings.GetProfileString("Recent File List", "File17", "none"), "none");
    RecentFileList reread(settings);
    EXPECT_EQ(reread.files(), list.files());
}

TEST(RecentFileList, MenuTextFitsThirtyCharacters) {
    EXPECT_EQ(RecentFileList::menuText("/home/u/a.tex"), "/home/u/a.tex");
    std::string shortened = RecentFileList::menuText("/home/someone/papers/2026/draft/paper.tex");
    EXPECT_LE(shortened.size(), 30u);
    // This result is exactly 30 characters long, so one more folder would not fit.
    EXPECT_EQ(shortened, "/home/.../2026/draft/paper.tex");
    // With no folder to leave out, the 45 characters come back whole, beyond the usual limit.
    EXPECT_EQ(RecentFileList::menuText("/" + std::string(40, 'n') + ".tex"),
              "/" + std::string(40, 'n') + ".tex");
}
