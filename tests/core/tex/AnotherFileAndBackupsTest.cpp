/*
 * Covers two features that share little beyond the test support: choosing another file as the
 * compile target of a document, and deleting the .bak files of a folder. ScriptedPrompter plays
 * the user in both. A test queues file choices or answers before the call, then reads back the
 * dialogs and messages that were recorded. Settings and backups live in a real temporary folder,
 * so the tests can compare what the user was told with what is on disk.
 */
#include "settings/SettingsStore.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "tex/AnotherFile.h"
#include "tex/BackupCleaner.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace tsk;
using tsk::test::ScriptedPrompter;
using tsk::test::TempDir;

namespace {

struct AnotherFileTest : ::testing::Test {
    // Must stay above settings, whose initialiser asks it for a path; members are built in the
    // order of declaration.
    TempDir dir;
    SettingsStore settings{dir.file("settings.json")};
    ScriptedPrompter prompter;
};

} // namespace

TEST_F(AnotherFileTest, RegisterReopenAndRelease) {
    const std::string document = dir.file("chapter1.tex");
    const std::string main = dir.file("main.tex");
    // An empty choice stands for a dialog closed without a file. Nothing is registered then, and
    // the target stays the document itself: chapter1.tex gives the base "chapter1".
    prompter.fileChoices.push_back(std::nullopt);
    EXPECT_EQ(AnotherFile::Register(prompter, settings, document, false), std::nullopt);
    EXPECT_EQ(CompileTarget::forDocument(document, settings).base, "chapter1");

    prompter.fileChoices.push_back(main);
    // The same call with a file chosen. The last argument is true this time, and the filter
    // checked below is the English text.
    std::optional<CompileTarget> target = AnotherFile::Register(prompter, settings, document, true);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->path(), main);
    EXPECT_EQ(target->anotherFile, main);
    EXPECT_EQ(prompter.fileDialogs.back().filter, "TeX files (*.tex)");
    EXPECT_TRUE(prompter.fileDialogs.back().mustExist);

    // A later opening of the document finds the registered file again.
    SettingsStore reopened(dir.file("settings.json"));
    CompileTarget restored = CompileTarget::forDocument(document, reopened);
    EXPECT_EQ(restored.path(), main);
    EXPECT_EQ(restored.anotherFile, main);

    CompileTarget released = AnotherFile::Release(settings, document);
    EXPECT_EQ(released.path(), document);
    EXPECT_EQ(released.anotherFile, "");
    // The default "none" comes back, so the entry is gone from the settings; an entry kept with an
    // empty value would give "" instead. The key is the full path of the document.
    EXPECT_EQ(settings.GetProfileString("TeXFile", document, "none"), "none");
}

namespace {

struct BackupTest : ::testing::Test {
    TempDir dir;
    ScriptedPrompter prompter;
    // The messages join this text unchanged, so its final slash also appears in the expected
    // strings. It is built from dir, which must be declared first.
    std::string folder = dir.path().string() + "/";

    void backups(std::initializer_list<const char*> names) {
        for (const char* name : names)
            dir.write(name, "old");
    }
    bool exists(const char* name) const { return std::filesystem::exists(dir.path() / name); }
};

} // namespace

TEST_F(BackupTest, NothingToDeleteAsksNothing) {
    dir.write("a.tex", "x");
    EXPECT_FALSE(BackupCleaner::HasBackups(folder));
    EXPECT_FALSE(BackupCleaner::HasBackups(""));
    // No answer is queued, because with no backup in the folder not even the opening question may
    // appear.
    BackupCleaner(prompter, false).DeleteBackups(folder);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(BackupTest, NoDeletesAllWithoutAsking) {
    backups({"a.tex.bak", "b.bak"});
    dir.write("keep.tex", "x");
    dir.write("keep.synctex.gz", "x");
    ASSERT_TRUE(BackupCleaner::HasBackups(folder));
    // One answer is enough for two messages: No to the opening question means deleting everything
    // unasked, not keeping the files, and the second message only reports the result.
    prompter.answers = {Answer::No};
    BackupCleaner(prompter, true).DeleteBackups(folder);
    EXPECT_FALSE(exists("a.tex.bak"));
    EXPECT_FALSE(exists("b.bak"));
    EXPECT_TRUE(exists("keep.tex"));
    EXPECT_TRUE(exists("keep.synctex.gz"));
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(prompter.messages[0].defaultAnswer, Answer::No);
    EXPECT_EQ(prompter.messages[0].text,
              "Delete all backup file of the current folder\n" + folder +
                  "\nDo you want to check each deleting files? \nIf you choose \"No\", then "
                  "delete all file with no check.");
    EXPECT_EQ(prompter.messages[1].text,
              "Succeeded to delete all backup files (2 files) of the folder\n" + folder);
    EXPECT_EQ(prompter.messages[1].icon, MessageIcon::Information);
}

TEST_F(BackupTest, WriteProtectedBackupStopsTheDeletionWithTheCount) {
    backups({"a.bak", "b.bak", "c.bak"});
    // A directory listing has no order to rely on, so the test takes the order from Backups and
    // names the files by their place in it, expecting DeleteBackups to follow the same order.
    std::vector<std::string> order = BackupCleaner::Backups(folder);
    ASSERT_EQ(order.size(), 3u);
    // On POSIX systems removing a file needs write permission on its folder, not on the file. The
    // stop expected here therefore has to come from the cleaner looking at the file's own
    // permission.
    std::filesystem::permissions(order[1], std::filesystem::perms::owner_read);
    prompter.answers = {Answer::No};
    BackupCleaner(prompter, false).DeleteBackups(folder);
    EXPECT_FALSE(std::filesystem::exists(order[0]));
    EXPECT_TRUE(std::filesystem::exists(order[1]));
    EXPECT_TRUE(std::filesystem::exists(order[2]));
    // Question, failure, then the count. order[0] was deleted before the stop and gives the 1;
    // order[2] was not reached.
    EXPECT_EQ(prompter.messageTexts(),
              (std::vector<std::string>{
                  folder + " \nにある全てのバックアップファイルを削除します。\n1つずつ確認しなが"
                           "ら削除しますか？\n「いいえ」を選択すると確認せずに全て消します。",
                  "Failed to delete backup files",
                  folder + " \nにある 1 個のバックアップファイルを削除しました！"}));
}

TEST_F(BackupTest, OneByOneSkipsNoAndStopsAtCancel) {
    backups({"a.bak", "b.bak", "c.bak"});
    std::vector<std::string> order = BackupCleaner::Backups(folder);
    // The first Yes chooses asking file by file. The other three answers go to order[0], order[1]
    // and order[2]: delete, keep, delete, which makes the 2 in the summary.
    prompter.answers = {Answer::Yes, Answer::Yes, Answer::No, Answer::Yes};
    BackupCleaner(prompter, true).DeleteBackups(folder);
    EXPECT_FALSE(std::filesystem::exists(order[0]));
    EXPECT_TRUE(std::filesystem::exists(order[1]));
    EXPECT_FALSE(std::filesystem::exists(order[2]));
    EXPECT_EQ(prompter.messages[1].text, "Is it OK to delete the file\n" + order[0]);
    EXPECT_EQ(prompter.messages.back().text, "Deleted 2-backup files of the folder\n" + folder);

    prompter.messages.clear();
    // Only order[1] is left by now, so Yes opens the single question about it and Cancel answers
    // that one. These are the two messages counted below.
    prompter.answers = {Answer::Yes, Answer::Cancel};
    BackupCleaner(prompter, true).DeleteBackups(folder);
    EXPECT_TRUE(std::filesystem::exists(order[1]));
    EXPECT_EQ(prompter.messages.size(), 2u) << "Cancel ends without a summary";
}
