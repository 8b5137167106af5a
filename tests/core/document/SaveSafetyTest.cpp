// Saving and loading never lose a byte: full disks, read-only files, files
// of others, hard links, concurrent changes, NUL bytes, FIFOs and devices.

#include "DocumentFixture.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tsk;
using tsk::test::DocumentTest;

namespace {

namespace fs = std::filesystem;

const char kDiskFull[] = "出力先のﾃﾞｨｽｸ ﾄﾞﾗｲﾌﾞの空き容量が不足しています。";
// This text is expected in English even where the test leaves the language setting alone.
const char kBackupFailed[] = "Failed to make the back up file !!";

// Follows symbolic links. If the call fails, the zeroed structure comes back, so a missing file
// reads as inode 0 with mode 0.
struct stat statOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
}

bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Plays a disk that has `room` bytes left for every write from now on.
class WriteRoom {
public:
    // The write call is replaced for the whole file layer and not for one document, so lift() has
    // to follow before other tests save anything.
    static void limit(std::size_t room) {
        left_ = room;
        DocumentFile::setWriteCall(&write);
    }
    static void lift() { DocumentFile::setWriteCall(nullptr); }

private:
    static ssize_t write(int fd, const void* data, std::size_t size) {
        // A write that does not fit fails as a whole and uses up nothing, so a smaller one may
        // still succeed afterwards. With 60 bytes left, 100 are refused, then 13 pass and leave
        // 47. The test also keeps the subtraction below from wrapping round.
        if (size > left_) {
            errno = ENOSPC;
            return -1;
        }
        left_ -= size;
        return ::write(fd, data, size);
    }
    static inline std::size_t left_ = 0;
};

// A folder with little room left: a real 64 KiB tmpfs filled up when the
// test may mount one, else the file layer's writes limited to what is left.
class NearlyFullFolder {
public:
    explicit NearlyFullFolder(const fs::path& path) : path_(path) {
        fs::create_directories(path);
        // The folder has to exist before something can be mounted on it. Without the right to
        // mount, the call fails and fill() uses the limited write call instead.
        mounted_ = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~NearlyFullFolder() {
        // Lifting the limit here as well covers a test that an ASSERT ends early. The object is
        // local to the test body, so the folder is unmounted before the fixture removes dir, and
        // MNT_DETACH lets that happen even while a file in it is open.
        WriteRoom::lift();
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Takes up the room that is left, but for `room` bytes.
    void fill(std::size_t room) {
        if (!mounted_) {
            WriteRoom::limit(room);
            return;
        }
        std::ofstream filler(path_ / "filler", std::ios::binary);
        std::string block(4096, 'f');
        // Blocks are added until a write fails. The flush sends each block on at once, so a full
        // disk shows in the stream's state instead of hiding in its buffer.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }

private:
    fs::path path_;
    bool mounted_ = false;
};

// The parameter tells whether the file has a second hard link, which decides whether a save may
// replace the file or has to rewrite it in place.
class FullDiskTest : public DocumentTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FullDiskTest, FailedSaveLeavesFileBackupAndNameAsTheyWere) {
    const bool hardLinked = GetParam();
    NearlyFullFolder folder(dir.path() / "small");
    const std::string path = folder.file("a.tex");
    {
        // Each unnamed stream closes at the end of its statement, so both files are complete
        // before the link is made and the document reads them.
        std::ofstream(path, std::ios::binary) << "original";
        std::ofstream(path + ".bak", std::ios::binary) << "older";
    }
    if (hardLinked)
        ::link(path.c_str(), folder.file("other-name.tex").c_str());
    ASSERT_TRUE(document.OnOpenDocument(path));
    document.SetPathName(path);
    // Equal bytes alone would not show that the file was left alone; the inode number also reveals
    // a replacement by a new file with the same content.
    ino_t inode = statOf(path).st_ino;
    // The room is taken away only now, since the files above and the opening need a working disk.
    // The 40000 bytes that follow cannot fit.
    folder.fill(1024);
    view.text = std::string(40000, 'x');
    document.SetModifiedFlag();

    EXPECT_FALSE(document.Save());
    WriteRoom::lift();
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{kDiskFull});
    EXPECT_EQ(dir.read("small/a.tex"), "original");
    EXPECT_EQ(statOf(path).st_ino, inode);
    // In place the old bytes may already be in the backup when the write fails.
    std::string backup = dir.read("small/a.tex.bak");
    EXPECT_TRUE(backup == "older" || (hardLinked && backup == "original")) << backup;
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(view.hints.empty()) << "a failed save marks no undo step as saved";
    for (const auto& entry : fs::directory_iterator(dir.path() / "small"))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tsumikage-save"));
}

// Runs the test twice, without and with the second hard link.
INSTANTIATE_TEST_SUITE_P(Layouts, FullDiskTest, ::testing::Bool());

TEST_F(DocumentTest, InPlaceWriteThatFailsPutsTheOldBytesBack) {
    dir.write("a.tex", "original text");
    ::link(dir.file("a.tex").c_str(), dir.file("b.tex").c_str());
    open("a.tex");
    // With backups off there is no a.tex.bak to fall back on, so the save itself has to restore
    // the old bytes. The hard link makes it write in place, where a half-finished write would
    // damage a.tex and b.tex together.
    document.ToggleBackupMode();
    view.text = std::string(100, 'n');
    // Room for part of the new text only; the old bytes fit again.
    WriteRoom::limit(60);
    bool saved = document.Save();
    WriteRoom::lift();
    EXPECT_FALSE(saved);
    EXPECT_EQ(dir.read("a.tex"), "original text");
    EXPECT_EQ(dir.read("b.tex"), "original text");
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{kDiskFull});
}

// Root is not skipped here, although root may open a file of mode 0444 for writing. The refusal
// therefore has to come from the mode and not from a failed open. The unchanged inode and the
// absent backup show that it comes before the first step that touches the disk.
TEST_F(DocumentTest, ReadOnlyFileIsReportedBeforeAnythingChanges) {
    dir.write("a.tex", "original");
    ::chmod(dir.file("a.tex").c_str(), 0444);
    open("a.tex");
    ino_t inode = statOf(dir.file("a.tex")).st_ino;
    view.text = "new";
    document.SetModifiedFlag();
    EXPECT_FALSE(document.Save());
    EXPECT_EQ(prompter.messageTexts(),
              std::vector<std::string>{dir.file("a.tex") +
                                       " は使用中または読み取り専用のため、書き込めません。"});
    EXPECT_EQ(dir.read("a.tex"), "original");
    EXPECT_EQ(statOf(dir.file("a.tex")).st_ino, inode);
    EXPECT_EQ(statOf(dir.file("a.tex")).st_mode & 0777, 0444u);
    EXPECT_FALSE(fs::exists(dir.file("a.tex.bak")));
    EXPECT_TRUE(view.hints.empty());
}

TEST_F(DocumentTest, HardLinkedFileIsRewrittenInPlaceWithABackup) {
    dir.write("a.tex", "original");
    ::link(dir.file("a.tex").c_str(), dir.file("b.tex").c_str());
    open("a.tex");
    // Replacing a.tex by a new file would cut the link: b.tex would keep "original", the inode
    // would change and the link count would drop to 1. For the same reason the backup has to be a
    // copy, since renaming a.tex would take the shared inode away with it.
    ino_t inode = statOf(dir.file("a.tex")).st_ino;
    view.text = "new";
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("b.tex"), "new");
    EXPECT_EQ(statOf(dir.file("a.tex")).st_ino, inode);
    EXPECT_EQ(statOf(dir.file("a.tex")).st_nlink, 2u);
    EXPECT_EQ(dir.read("a.tex.bak"), "original");
}

TEST_F(DocumentTest, SomeoneElsesFileKeepsItsOwnerAndMode) {
    if (!runningAsRoot())
        GTEST_SKIP() << "only root can give a file to another user";
    dir.write("a.tex", "original");
    ::chown(dir.file("a.tex").c_str(), 65534, 65534);
    ::chmod(dir.file("a.tex").c_str(), 0664);
    open("a.tex");
    view.text = "new";
    ASSERT_TRUE(document.Save());
    // A file newly made by root would belong to root, so these ids show that the save kept the
    // owner and group or set them again.
    struct stat info = statOf(dir.file("a.tex"));
    EXPECT_EQ(dir.read("a.tex"), "new");
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 0777, 0664u);
    EXPECT_EQ(dir.read("a.tex.bak"), "original");
}

TEST_F(DocumentTest, WritableFileInAFolderWeCannotWriteIsSavedInPlace) {
    // Permission bits do not stop root, so mode 0555 on the folder would have no effect.
    if (runningAsRoot())
        GTEST_SKIP() << "root writes into every folder";
    fs::create_directory(dir.path() / "shared");
    dir.write("shared/a.tex", "original");
    ::chmod(dir.file("shared").c_str(), 0555);
    open("shared/a.tex");
    view.text = "new";
    // The result is checked only after the folder is writable again, so that a failed check cannot
    // leave behind a folder that resists removal. Mode 0555 forbids new names such as a.tex.bak,
    // but a.tex itself can still be written. The missing backup is therefore reported while the
    // save succeeds.
    bool saved = document.Save();
    ::chmod(dir.file("shared").c_str(), 0755);
    EXPECT_TRUE(saved);
    EXPECT_EQ(dir.read("shared/a.tex"), "new");
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{kBackupFailed});
}

// One language and one answer, with the exact question expected for them.
struct ChangedOnDiskCase {
    bool english;
    Answer answer;
    const char* question;
};

class ChangedOnDiskTest : public DocumentTest,
                          public ::testing::WithParamInterface<ChangedOnDiskCase> {};

TEST_P(ChangedOnDiskTest, SaveAsksBeforeOverwritingAnotherProgramsText) {
    const ChangedOnDiskCase& c = GetParam();
    settings.WriteProfileInt("Settings", "English", c.english ? 1 : 0);
    // The fixture's document was built before the language was stored, so a second one is made
    // with the setting in place. It shares the fixture's prompter and view.
    Document doc(settings, prompter);
    doc.AddView(&view);
    dir.write("a.tex", "original");
    age("a.tex");
    ASSERT_TRUE(doc.OnOpenDocument(dir.file("a.tex")));
    doc.SetPathName(dir.file("a.tex"));
    // This write comes after the opening, so the file no longer matches what the document read: it
    // has a newer time and 6 bytes instead of 8.
    dir.write("a.tex", "theirs");
    view.text = "ours";
    doc.SetModifiedFlag();
    prompter.answers = {c.answer};
    EXPECT_EQ(doc.Save(), c.answer == Answer::Yes);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, c.question);
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(dir.read("a.tex"), c.answer == Answer::Yes ? "ours" : "theirs");
    EXPECT_EQ(doc.IsModified(), c.answer != Answer::Yes);
    // Our own save is not someone else's change.
    view.text = "ours again";
    doc.SetModifiedFlag();
    // Only after Yes does the file hold our own text. The second save must then pass without a
    // question, so the count stays at 1.
    if (c.answer == Answer::Yes) {
        EXPECT_TRUE(doc.Save());
        EXPECT_EQ(prompter.messages.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ChangedOnDiskTest,
    ::testing::Values(ChangedOnDiskCase{false, Answer::No,
                                        "他で編集されて、更新されています。\n上書き保存しますか？"},
                      ChangedOnDiskCase{false, Answer::Yes,
                                        "他で編集されて、更新されています。\n上書き保存しますか？"},
                      ChangedOnDiskCase{
                          true, Answer::No,
                          "This file is edited in others and is updated. \nWould you like to "
                          "overwrite it?"}));

TEST_F(DocumentTest, AFileNeverReadIsReplacedWithoutAsking) {
    dir.write("paper.tex", "source");
    age("paper.tex");
    open("paper.tex");
    dir.write("paper.html", "old page");
    // As the HTML export does: the page becomes the document's file for a save.
    document.SetPathName(dir.file("paper.html"));
    view.text = "new page";
    // The document has read paper.tex only. It has nothing to compare paper.html with, so the
    // differing page already there raises no question.
    EXPECT_TRUE(document.OnSaveDocument(dir.file("paper.html")));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(dir.read("paper.html"), "new page");
}

TEST_F(DocumentTest, FileTooLargeOnlyWithCrLfIsRefusedOnceOnLoading) {
    // 800,000 lines of one byte: 1.6 MB with LF ends would be 2.4 MB with CR LF.
    const std::size_t lines = (DocumentFile::kMaxBytes + 1) / 3 + 1;
    // Each line takes 2 bytes on disk but 3 with CR LF. If the limit were 299, there would be 101
    // lines: 202 bytes in the file, which fits, and 303 once converted, which does not.
    std::string lfText;
    for (std::size_t i = 0; i < lines; ++i)
        lfText += "x\n";
    ASSERT_LE(lfText.size(), DocumentFile::kMaxBytes);
    dir.write("lf.tex", lfText);
    // A line of nothing but LF grows from 1 byte to 2. With the same limit of 299, these 99 lines
    // become 198 bytes and are accepted.
    dir.write("fits.tex", std::string(lines - 2, '\n'));
    view.text = "kept";
    EXPECT_FALSE(document.OnOpenDocument(dir.file("lf.tex")));
    EXPECT_EQ(view.text, "kept");
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{"ﾌｧｲﾙが大きすぎて開けません。"});
    EXPECT_TRUE(document.OnOpenDocument(dir.file("fits.tex")));
    EXPECT_EQ(prompter.messages.size(), 1u);
}

struct NulCase {
    bool english;
    const char* message; // %1 is the path
};

class NulByteTest : public DocumentTest, public ::testing::WithParamInterface<NulCase> {};

TEST_P(NulByteTest, FileWithNulOpensReadOnlyAndIsNeverSavedOver) {
    settings.WriteProfileInt("Settings", "English", GetParam().english ? 1 : 0);
    Document doc(settings, prompter);
    doc.AddView(&view);
    // The length of 9 keeps the NUL and the four bytes after it, which a plain literal would lose.
    const std::string bytes("head\0tail", 9);
    dir.write("a.tex", bytes);
    ASSERT_TRUE(doc.OnOpenDocument(dir.file("a.tex")));
    doc.SetPathName(dir.file("a.tex"));
    EXPECT_TRUE(doc.cutAtNul());
    std::string expected = GetParam().message;
    // Puts the path in place of the two characters "%1". Each message in the table has to contain
    // that mark, or find() returns npos and replace() throws.
    expected.replace(expected.find("%1"), 2, dir.file("a.tex"));
    ASSERT_EQ(prompter.messageTexts(), std::vector<std::string>{expected});

    // This is all that the view was given. Writing it would drop the NUL and "tail" from the file,
    // so Save() has to refuse even though the document is marked as modified.
    view.text = "head";
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(dir.read("a.tex"), bytes);
    EXPECT_FALSE(fs::exists(dir.file("a.tex.bak")));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NulByteTest,
    ::testing::Values(NulCase{false,
                              "%1 には NUL 文字 (0x00) が含まれています。\n読み取り専用で開き"
                              "ます。NUL 文字より後ろは表示されません。"},
                      NulCase{true, "%1 contains a NUL character (0x00).\nIt is opened read-only; "
                                    "the text after the NUL character is not shown."}));

TEST_F(DocumentTest, FifoAndDeviceAreRefusedWithoutWaiting) {
    // A plain open for reading waits on a FIFO until a writer comes, and /dev/zero never ends. A
    // load that did not refuse them first would hang here instead of failing.
    ASSERT_EQ(::mkfifo(dir.file("pipe.tex").c_str(), 0600), 0);
    for (const std::string& path : {dir.file("pipe.tex"), std::string("/dev/zero")}) {
        // Cleared in each round so that the list holds the messages of one path only.
        prompter.messages.clear();
        view.text = "kept";
        EXPECT_FALSE(document.OnOpenDocument(path)) << path;
        EXPECT_EQ(view.text, "kept");
        EXPECT_EQ(prompter.messageTexts(),
                  std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。"});
    }
    prompter.messages.clear();
    // The pipe has to survive as a pipe; a save that renamed a new file over it would leave a
    // regular file under that name.
    EXPECT_FALSE(document.OnSaveDocument(dir.file("pipe.tex")));
    EXPECT_TRUE(fs::is_fifo(dir.file("pipe.tex")));
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"});
}

// Restores the current folder when the test ends.
class InFolder {
public:
    // The old folder is stored before the body changes it. PWD is set along with it because the
    // system reports the current folder with links resolved, while PWD can keep the name that was
    // used to get there.
    explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) {
        fs::current_path(folder);
        ::setenv("PWD", folder.c_str(), 1);
    }
    ~InFolder() {
        fs::current_path(previous_);
        ::setenv("PWD", previous_.c_str(), 1);
    }

private:
    fs::path previous_;
};

TEST_F(DocumentTest, RelativePathsBecomeAbsoluteWithoutResolvingLinks) {
    fs::create_directory(dir.path() / "real");
    fs::create_directory_symlink("real", dir.path() / "link");
    dir.write("real/a.tex", "text");
    std::vector<std::string> recent;
    document.onRecentFile = [&](const std::string& path) { recent.push_back(path); };
    {
        // The block ends before the save, so a path kept as "./a.tex" would by then be looked up
        // in another folder.
        InFolder here(dir.path() / "link");
        ASSERT_TRUE(document.OnOpenDocument("./a.tex"));
        document.SetPathName("./a.tex");
    }
    const std::string expected = dir.file("link/a.tex");
    EXPECT_EQ(document.GetPathName(), expected);
    // The path is reported once, although both the opening and SetPathName received it.
    EXPECT_EQ(recent, std::vector<std::string>{expected});
    view.text = "saved from elsewhere";
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("real/a.tex"), "saved from elsewhere");
}

} // namespace
