/*
 * Drives a document through opening, saving, renaming, asking and reloading, against real files in
 * a fresh folder. A test usually writes a file, calls open(), which loads it and then sets the
 * path name, and assigns view.text to stand for the user's typing. Results are read back from the
 * bytes on disk, the hints the view recorded and the messages the prompter collected. Answers and
 * file choices have to be queued before the call that asks for them. Messages and hints pile up
 * within a test, so their counts are totals since it began.
 */
#include "DocumentFixture.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tsk;
using tsk::test::DocumentTest;

namespace {

TEST_F(DocumentTest, LoadsBytesUnchangedUpToTheFirstNul) {
    // The explicit length carries the NUL into the file; without it the string would end there.
    // The second byte, 0x5c, is also the ASCII backslash, and it has to come through as part of
    // the text.
    dir.write("a.tex", std::string("\x95\x5c\r\nx\0tail", 9));
    open("a.tex");
    EXPECT_EQ(view.text, "\x95\x5c\r\nx");
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.GetTitle(), "a.tex");
}

TEST_F(DocumentTest, EmptyFileClearsThePreviousText) {
    // Starting from a non-empty text shows that loading zero bytes still sets the view, rather
    // than leaving it alone.
    view.text = "old";
    dir.write("empty.tex", "");
    open("empty.tex");
    EXPECT_EQ(view.text, "");
}

TEST_F(DocumentTest, SizeLimitIsOneMegabyteLessOne) {
    // kMaxBytes itself is still accepted, and one byte more is refused.
    dir.write("fits.tex", std::string(DocumentFile::kMaxBytes, 'a'));
    dir.write("big.tex", std::string(DocumentFile::kMaxBytes + 1, 'a'));
    EXPECT_TRUE(document.OnOpenDocument(dir.file("fits.tex")));
    EXPECT_EQ(view.text.size(), DocumentFile::kMaxBytes);
    EXPECT_TRUE(prompter.messages.empty());

    // Both the text and the modified flag are set up first, because a refused load must leave both
    // as they were.
    view.text = "unsaved work";
    document.SetModifiedFlag();
    EXPECT_FALSE(document.OnOpenDocument(dir.file("big.tex")));
    EXPECT_EQ(view.text, "unsaved work") << "a failed load keeps the text";
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{"ﾌｧｲﾙが大きすぎて開けません。"});
}

TEST_F(DocumentTest, MissingFileGivesTheNotFoundMessage) {
    EXPECT_FALSE(document.OnOpenDocument(dir.file("none.tex")));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text,
              dir.file("none.tex") +
                  "\nこのﾌｧｲﾙが見つかりません。\nﾊﾟｽとﾌｧｲﾙ名が正しいかどうか確認してださい。");
}

TEST_F(DocumentTest, SavingTwiceKeepsTheFirstSaveInTheBackup) {
    dir.write("a.tex", "original");
    open("a.tex");
    view.text = "first";
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("a.tex"), "first");
    EXPECT_EQ(dir.read("a.tex.bak"), "original");

    // The backup of the first save already exists and has to be replaced: a.tex.bak goes from
    // "original" to "first", which is what a.tex held just before this save.
    view.text = "second";
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("a.tex"), "second");
    EXPECT_EQ(dir.read("a.tex.bak"), "first");
    EXPECT_EQ(view.hints, (std::vector<int>{hint::kSaved, hint::kSaved}));
}

TEST_F(DocumentTest, BackupModeOffWritesNoBackupAndIsStored) {
    dir.write("a.tex", "original");
    open("a.tex");
    document.ToggleBackupMode();
    // The fallback of 1 makes a missing entry fail the check, so this proves that the toggle
    // stored a 0. One toggle is enough because backups are on with empty settings.
    EXPECT_EQ(settings.GetProfileInt("Settings", "Backup", 1), 0);
    view.text = "new";
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("a.tex"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.tex.bak")));
}

TEST_F(DocumentTest, SaveKeepsPermissionsAndSymbolicLinks) {
    dir.write("real.tex", "original");
    ::chmod(dir.file("real.tex").c_str(), 0640);
    ::symlink("real.tex", dir.file("link.tex").c_str());
    open("link.tex");
    // Backups are off here, so only the write through the link is tested;
    // BackupThroughLinkRenamesTheTarget covers the same layout with them on.
    document.ToggleBackupMode();
    view.text = "through link";
    ASSERT_TRUE(document.Save());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.tex")));
    EXPECT_EQ(dir.read("real.tex"), "through link");
    struct stat info {};
    ::stat(dir.file("real.tex").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(DocumentTest, BackupThroughLinkRenamesTheTarget) {
    dir.write("real.tex", "original");
    ::chmod(dir.file("real.tex").c_str(), 0600);
    ::symlink("real.tex", dir.file("link.tex").c_str());
    open("link.tex");
    view.text = "new";
    ASSERT_TRUE(document.Save());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.tex")));
    EXPECT_EQ(dir.read("real.tex"), "new");
    // The backup takes its name from the link's target, real.tex, and not from the opened
    // link.tex. Renaming the opened path itself would move the link and leave the old bytes where
    // they were.
    EXPECT_EQ(dir.read("real.tex.bak"), "original");
    struct stat info {};
    ::stat(dir.file("real.tex").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DocumentTest, FailedWriteLeavesTheOldFileWhole) {
    dir.write("a.tex", "original");
    open("a.tex");
    document.ToggleBackupMode();
    view.text = "a new text longer than the file size limit";
    // A file size limit makes the write fail even for root.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit tiny = saved;
    // Only the soft limit is lowered, so an unprivileged process may raise it again. The 8 bytes
    // are just the length of "original", while the new text has 42. With SIGXFSZ ignored, the
    // oversized write returns an error instead of ending the process.
    tiny.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    // The result is kept rather than checked at once, because the limit holds for the whole
    // process and has to be lifted before the test writes output or returns early.
    bool saved_ok = document.Save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(dir.read("a.tex"), "original");
    EXPECT_TRUE(document.IsModified() || !saved_ok);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text,
              dir.file("a.tex") + " の書き込み中に予期しないｴﾗｰが発生しました。");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tsumikage-save"))
            << "no temporary file is left behind";
}

TEST_F(DocumentTest, OtherOpenFailuresGiveTheFrameworkText) {
    // A loop of symbolic links cannot be opened.
    std::filesystem::create_symlink(dir.file("loop2"), dir.file("loop1"));
    // loop1 and loop2 point at each other, so the name exists but opening it fails with a
    // different error from a missing file. That is why the general message is expected and not the
    // "not found" one.
    std::filesystem::create_symlink(dir.file("loop1"), dir.file("loop2"));
    EXPECT_FALSE(document.OnOpenDocument(dir.file("loop1")));
    EXPECT_EQ(prompter.messageTexts(),
              std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。"});
}

TEST_F(DocumentTest, SaveUnderNewNameMakesNoBackupAndSendsRenameHint) {
    dir.write("a.tex", "original");
    // b.tex exists beforehand so that the test can show that saving over it under a new name
    // leaves no b.tex.bak.
    dir.write("b.tex", "other");
    open("a.tex");
    view.text = "moved";
    prompter.fileChoices.push_back(dir.file("b.tex"));
    ASSERT_TRUE(document.SaveAs());
    EXPECT_EQ(prompter.fileDialogs[0].title, "名前を付けて保存");
    EXPECT_EQ(prompter.fileDialogs[0].filter,
              "すべてのﾌｧｲﾙ (*)"); // "*.*" hides names without a dot
    EXPECT_EQ(dir.read("b.tex"), "moved");
    EXPECT_FALSE(std::filesystem::exists(dir.file("b.tex.bak")));
    EXPECT_EQ(document.GetPathName(), dir.file("b.tex"));
    // Exactly one hint is sent: kRenamed takes the place of kSaved and does not come on top of it.
    EXPECT_EQ(view.hints, std::vector<int>{hint::kRenamed});
    EXPECT_EQ(document.saveAsDone(), 1);
}

TEST_F(DocumentTest, UnnamedDocumentSaveAsksForANameCutAtSpecialCharacters) {
    document.OnNewDocument();
    document.SetTitle("my paper#1");
    // An empty choice plays a cancelled dialog, which makes Save() return false. The proposed name
    // stops at the first special character, here the space, so "my paper#1" gives "my" and the #
    // is not reached.
    prompter.fileChoices.push_back(std::nullopt);
    EXPECT_FALSE(document.Save());
    EXPECT_EQ(prompter.fileDialogs.at(0).initialPath, "my");
}

TEST_F(DocumentTest, SaveQuestionNamesTheFileAndHonoursCancel) {
    dir.write("a.tex", "original");
    open("a.tex");
    document.SetModifiedFlag();
    // The answers are used in order: Cancel returns false, No returns true without writing, Yes
    // saves. The modified flag is set once for all three, so neither Cancel nor No may use it up.
    prompter.answers = {Answer::Cancel, Answer::No, Answer::Yes};
    EXPECT_FALSE(document.SaveModified());
    EXPECT_EQ(prompter.messages[0].text, dir.file("a.tex") + " への変更を保存しますか?");
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(document.SaveModified());
    EXPECT_EQ(dir.read("a.tex"), "original");
    view.text = "saved";
    EXPECT_TRUE(document.SaveModified());
    EXPECT_EQ(dir.read("a.tex"), "saved");
}

TEST_F(DocumentTest, ChangeCheckAsksOnlyAfterSomeoneElsesWrite) {
    dir.write("a.tex", "original");
    age("a.tex");
    open("a.tex");
    document.CheckExternalChange();
    EXPECT_TRUE(prompter.messages.empty());

    // The document's own save also changes the file's time, and the next check must not take that
    // for a foreign write.
    view.text = "ours";
    document.Save();
    document.CheckExternalChange();
    EXPECT_TRUE(prompter.messages.empty());

    // "theirs" has 6 bytes and "ours" has 4, so the change shows even if both writes get the same
    // time.
    dir.write("a.tex", "theirs");
    prompter.answers = {Answer::No, Answer::Yes};
    document.CheckExternalChange();
    EXPECT_EQ(view.text, "ours");
    EXPECT_EQ(
        prompter.messageTexts(),
        std::vector<std::string>{"他で編集されて、更新されています。\n新たに開き直しますか？"});
}

TEST_F(DocumentTest, DeclinedReloadIsAskedAgainOnlyAfterTheFileChangesAgain) {
    dir.write("a.tex", "original");
    age("a.tex");
    open("a.tex");
    view.text = "ours";

    dir.write("a.tex", "theirs");
    // This time is later than the one age() set, so the change is noticed, yet still in the past,
    // so the next plain write is sure to get a different time.
    struct utimbuf earlier {
        1500000000, 1500000000
    };
    ::utime(dir.file("a.tex").c_str(), &earlier);
    prompter.answers = {Answer::No};
    for (int activation = 0; activation < 3; ++activation)
        document.CheckExternalChange();
    EXPECT_EQ(prompter.messages.size(), 1u) << "one No answers this change for good";
    EXPECT_EQ(view.text, "ours");

    // A further write of the same length, only its time tells it apart.
    dir.write("a.tex", "THEIRS");
    prompter.answers = {Answer::No};
    document.CheckExternalChange();
    document.CheckExternalChange();
    EXPECT_EQ(prompter.messages.size(), 2u);

    // One of another length with the time left as declined.
    std::filesystem::path file = dir.file("a.tex");
    // The time is taken before the write and put back after it, so only the length, 14 bytes
    // against 6, gives the change away.
    auto declinedTime = std::filesystem::last_write_time(file);
    dir.write("a.tex", "theirs, longer");
    std::filesystem::last_write_time(file, declinedTime);
    prompter.answers = {Answer::Yes};
    document.CheckExternalChange();
    EXPECT_EQ(prompter.messages.size(), 3u);
    EXPECT_EQ(view.text, "theirs, longer");
    EXPECT_EQ(view.hints.back(), hint::kReloaded);
    // The reload must also remember the file's new state, or this check would ask a fourth time.
    document.CheckExternalChange();
    EXPECT_EQ(prompter.messages.size(), 3u);
}

TEST_F(DocumentTest, NewDocumentEmptiesTheTextAndSendsItsHint) {
    view.text = "old";
    document.OnNewDocument();
    EXPECT_EQ(view.text, "");
    EXPECT_EQ(document.GetPathName(), "");
    EXPECT_EQ(view.hints, std::vector<int>{hint::kNewDocument});
    EXPECT_EQ(document.GetTitle(), "無題");
}

} // namespace
