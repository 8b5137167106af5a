/*
 * Checks that opening, saving and converting a document loses nothing on disk or in the editor.
 * Most tests write bytes into a temporary folder, let the fixture load and convert them with the
 * real nkf, change view.text where an edit is needed, and compare the saved file byte for byte.
 * Explicit conversions go through SaveWithEncoding and ReopenAs, which also reload the view.
 * Answers have to be queued in the prompter before the call that asks, and its recorded messages
 * show whether the user was disturbed. The remaining tests look at nkf's work folders and at the
 * count of lost characters.
 */
#include "EncodingTestFixture.h"
#include "tex/NkfLossCheck.h"
#include "tex/NkfOptions.h"
#include "tex/NkfWorkFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tsk;
using namespace tsk::test;

namespace {

using EncodingSafetyTest = EncodingTest;

// Full-width "アイウエ".
const std::string kSjisWideKana = "\x83\x41\x83\x43\x83\x45\x83\x47";
const std::string kUtf8WideKana = "\xe3\x82\xa2\xe3\x82\xa4\xe3\x82\xa6\xe3\x82\xa8";

// Finds a row by key, so the tests do not depend on the order of the table. An unknown key throws,
// which fails the test at once instead of converting with the wrong options.
const NkfRewrite& rewriteRow(std::string_view key) {
    for (const NkfRewrite& row : kNkfRewrites) {
        if (row.key == key)
            return row;
    }
    throw std::invalid_argument("no such row");
}

// Gives an empty string for an empty folder. The order of several names is unspecified, so only
// the empty result is fit for comparing.
std::string folderNames(const std::filesystem::path& folder) {
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names += entry.path().filename().string() + " ";
    return names;
}

// The process id of a child that has already ended.
pid_t endedProcess() {
    // The child leaves through _exit so that it neither runs the exit handlers nor flushes output
    // buffers copied from the test program. Waiting for it matters as well: until it is reaped,
    // its id still belongs to a process.
    pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// Runs in another working folder while it lives.
class ScopedWorkingFolder {
public:
    // The old folder is stored by the initialiser, before the body changes it. The working folder
    // belongs to the whole process, so the destructor has to put it back for the tests that
    // follow.
    explicit ScopedWorkingFolder(const std::filesystem::path& folder)
        : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedWorkingFolder() { std::filesystem::current_path(old_); }
    // A copy would restore the folder a second time, possibly in the middle of another scope.
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::filesystem::path old_;
};

} // namespace

// Opening and saving without an edit leaves every file as it was, in each
// encoding nkf reads.
TEST_F(EncodingSafetyTest, OpeningAndSavingWithoutAnEditKeepsTheBytes) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The rows vary the line ends as well as the encoding: a file with mixed ends comes back only
    // if no line end is unified on either way.
    const Case cases[] = {
        {"Shift_JIS", kSjis + kSjisKana + "\r\n\\section{x}\r\n"},
        {"CP932 characters", "\x93\xfa\x96\x7b\x87\x40\xee\xe0\r\n"},
        {"EUC-JP", kEuc + "\n" + kEuc + "\n"},
        {"EUC-JP with CR LF", kEuc + "\r\n"},
        {"ISO-2022-JP", "\x1b$BF|K\\8l\x1b(B\n"},
        {"UTF-8", kUtf8 + "\n"},
        {"UTF-8 with a byte-order mark", kUtf8Bom + kUtf8 + "\r\n"},
        {"UTF-16 LE", kUtf16Le},
        {"UTF-16 BE", std::string("\xfe\xff\x65\xe5\x67\x2c\x8a\x9e\x00\x0d\x00\x0a", 12)},
        {"half-width katakana only", "x" + kSjisHalfKana + "\r\n"},
        {"ASCII only", "\\documentclass{jarticle}\n"},
        {"Shift_JIS, mixed line ends", kSjis + "\r\n" + kSjis + "\n" + kSjis + "\r\n"},
        {"UTF-8, mixed line ends", kUtf8 + "\r\n" + kUtf8 + "\n"},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string name = "table" + std::to_string(++number) + ".tex";
        open(name, c.bytes);
        document.SetModifiedFlag();
        EXPECT_TRUE(document.Save()) << c.name;
        EXPECT_EQ(dir.read(name), c.bytes) << c.name << " (" << tags.current << ")";
        // The backup holds the file as it was before the save, which without an edit equals the
        // file after it.
        EXPECT_EQ(dir.read(name + ".bak"), c.bytes) << c.name;
    }
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{});
}

TEST_F(EncodingSafetyTest, TextTheEditorWroteIsNamedAsShiftJis) {
    open("k.tex", kSjis + "\r\n");
    view.text = "x" + kSjisHalfKana + "\r\n";
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("k.tex"), "x" + kSjisHalfKana + "\r\n");

    // The text is now b1 b2 b3 b4 after an "x", bytes that nkf by itself would guess to be EUC-JP.
    // The rewrite must name the input as Shift_JIS, or two kanji would be written. It also widens
    // the katakana, b1 becoming e3 82 a2 in the file and 83 41 in the view, so the view is
    // reloaded.
    const NkfRewrite& utf8 = rewriteRow("Utf8");
    converter.SaveWithEncoding(utf8.options, utf8.tag);
    EXPECT_EQ(dir.read("k.tex"), kUtf8Bom + "x" + kUtf8WideKana + "\n");
    EXPECT_EQ(view.text, "x" + kSjisWideKana + "\r\n");
}

// nkf takes this for Shift_JIS. Kept unconverted (é has no Shift_JIS
// form), it is saved byte for byte.
TEST_F(EncodingSafetyTest, Utf8ThatNkfTakesForShiftJisIsUtf8) {
    const std::string cafe = "caf\xc3\xa9 na\xc3\xafve \xe6\x97\xa5\xe6\x9c\xac\n";
    // Queued first because the question comes up inside open(). No refuses the lossy conversion,
    // so the view goes on holding the UTF-8 bytes.
    prompter.answers.push_back(Answer::No);
    open("cafe.tex", cafe);
    EXPECT_EQ(tags.current, "UTF-8");
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(view.text, cafe);
    document.SetModifiedFlag();
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("cafe.tex"), cafe);
}

TEST_F(EncodingSafetyTest, ShiftJisFilesWithWindowsCharactersAreNotConverted) {
    const std::string bytes = "\x87\x40\xee\xe0\r\n";
    open("cp.tex", bytes);
    EXPECT_EQ(tags.current, "CP932");
    // open() sets the counter to zero between loading and converting, so zero here means that the
    // conversion did not reload the view.
    EXPECT_EQ(view.loads, 0);
    EXPECT_EQ(view.text, bytes);
}

TEST_F(EncodingSafetyTest, EncodingSavesKeepLinksOwnerAndBackup) {
    open("doc.tex", kUtf8 + "\n");
    std::filesystem::create_hard_link(dir.file("doc.tex"), dir.file("hard.tex"));
    std::filesystem::create_symlink("doc.tex", dir.file("link.tex"));
    // Only root may give a file away. Under root the file gets another owner, so that a save which
    // created a new file, owned by root, would be noticed.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(dir.file("doc.tex").c_str(), 65534, 65534), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(dir.file("doc.tex").c_str(), &before), 0);

    view.text = kSjis + kSjis + "\r\n";
    ASSERT_TRUE(document.Save());
    // The second name shows the new text only if the save wrote into the existing file instead of
    // putting a new one in its place.
    EXPECT_EQ(dir.read("hard.tex"), kUtf8 + kUtf8 + "\n");

    // These are the steps of open() without its write, since the file must be reached through the
    // link with the content just saved.
    document.OnOpenDocument(dir.file("link.tex"));
    document.SetPathName(dir.file("link.tex"));
    converter.AutoConvert(false);
    const NkfRewrite& euc = rewriteRow("Euc");
    converter.SaveWithEncoding(euc.options, euc.tag);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.tex")));
    EXPECT_EQ(dir.read("doc.tex"), kEuc + kEuc + "\n");
    EXPECT_EQ(dir.read("hard.tex"), kEuc + kEuc + "\n");
    // The backup lies beside the file the link points to and holds the text from before the EUC-JP
    // save.
    EXPECT_EQ(dir.read("doc.tex.bak"), kUtf8 + kUtf8 + "\n");
    struct stat after {};
    ASSERT_EQ(::stat(dir.file("doc.tex").c_str(), &after), 0);
    // The same inode proves that the file was rewritten in place. The link count is 2 for doc.tex
    // and hard.tex; a symbolic link does not add to it.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

TEST_F(EncodingSafetyTest, AfterARewriteTheEditorHoldsWhatTheFileHolds) {
    open("k.tex", kSjis + kSjisHalfKana + "\r\n");
    view.hints.clear();
    const NkfRewrite& sjis = rewriteRow("Sjis");
    converter.SaveWithEncoding(sjis.options, sjis.tag);
    EXPECT_EQ(dir.read("k.tex"), kSjis + kSjisWideKana + "\r\n");
    EXPECT_EQ(view.text, dir.read("k.tex"));
    // The hints were cleared after opening, so this is the order of the rewrite alone: the save,
    // the reload with the widened katakana, the undo record, and a last saved mark that leaves the
    // document unmodified.
    EXPECT_EQ(view.hints, (std::vector<int>{hint::kSaved, hint::kNewDocument, hint::kRecordUndo,
                                            hint::kSaved}));
    EXPECT_FALSE(document.IsModified());

    // A UTF-8 file without a byte-order mark gets none.
    open("u.tex", kUtf8 + "\n");
    const NkfRewrite& utf8 = rewriteRow("Utf8");
    converter.SaveWithEncoding(utf8.options, utf8.tag);
    EXPECT_EQ(dir.read("u.tex"), kUtf8 + "\n");
}

TEST_F(EncodingSafetyTest, ThePlainSaveKeepsTheEncodingTheDocumentCameIn) {
    open("u.tex", kUtf8 + "\r\n");
    view.text = kSjis + kSjisKana + "\r\n";
    ASSERT_TRUE(document.Save());
    // Unlike the explicit rewrite, a plain save keeps half-width katakana half-width: b1 becomes
    // ef bd b1. The view therefore needs no reload.
    EXPECT_EQ(dir.read("u.tex"), kUtf8 + "\xef\xbd\xb1\xef\xbd\xb2\r\n");
    EXPECT_EQ(view.text, kSjis + kSjisKana + "\r\n");

    // The answer Yes to "save the changes?" writes the same way.
    view.text = kSjis + "\r\n";
    document.SetModifiedFlag();
    prompter.answers.push_back(Answer::Yes);
    ASSERT_TRUE(document.SaveModified());
    EXPECT_EQ(dir.read("u.tex"), kUtf8 + "\r\n");

    // Only an explicit Shift_JIS save changes the encoding.
    const NkfRewrite& sjis = rewriteRow("Sjis");
    converter.SaveWithEncoding(sjis.options, sjis.tag);
    EXPECT_EQ(dir.read("u.tex"), kSjis + "\r\n");
    EXPECT_EQ(tags.current, "Shift_JIS");
}

TEST_F(EncodingSafetyTest, EachDocumentStartsWithTheEncodingOfItsOwnFile) {
    open("e.tex", kEuc + "\n");
    ASSERT_EQ(tags.current, "EUC-JP");
    // The tag object is shared by both documents. Were EUC-JP left over from the first, the new
    // text would be saved in that encoding instead of as the Shift_JIS the editor holds.
    open("empty.tex", "");
    EXPECT_EQ(tags.current, "");
    view.text = kSjis + "\r\n";
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(dir.read("empty.tex"), kSjis + "\r\n");
}

TEST_F(EncodingSafetyTest, NulBytesAreJudgedOnTheConvertedText) {
    open("w.tex", kUtf16Le);
    // Every ASCII character in UTF-16 carries a zero byte, here 0d 00 0a 00, so a check on the raw
    // bytes would cut the text at its first line end.
    EXPECT_FALSE(document.cutAtNul());
    EXPECT_EQ(view.text, kSjis + "\r\n");

    // The reload after a change by another program.
    dir.write("w.tex", kUtf16Le + kUtf16Le.substr(2));
    ASSERT_TRUE(document.OnOpenDocument(dir.file("w.tex")));
    converter.AutoConvert(false);
    EXPECT_FALSE(document.cutAtNul());
    EXPECT_EQ(view.text, kSjis + "\r\n" + kSjis + "\r\n");
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{});

    // A NUL that no conversion takes away still stops the text.
    open("n.tex", std::string("ab\0cd", 5));
    EXPECT_TRUE(document.cutAtNul());
    EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(EncodingSafetyTest, ARelativeTempFolderIsTakenFromWhereWeStarted) {
    // The fixture's converter was built with an absolute TEMP, so a second one is built after both
    // the working folder and TEMP have changed. Locals go in reverse order, which removes that
    // converter before the old folder is restored.
    ScopedWorkingFolder here(temp.path());
    std::filesystem::create_directory(temp.path() / "relative");
    ScopedEnv relative("TEMP", "relative");
    EncodingConverter own{document, nkf, prompter, settings, tags, false};
    dir.write("u.tex", kUtf8 + "\n");
    document.OnOpenDocument(dir.file("u.tex"));
    document.SetPathName(dir.file("u.tex"));
    own.AutoConvert(false);
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(view.text, kSjis + "\r\n");
}

TEST_F(EncodingSafetyTest, WorkFoldersArePrivateAndNoneIsLeftBehind) {
    {
        // The block ends the life of this folder before the temporary folder is expected to be
        // empty below.
        NkfWorkFolder work(temp.path().string());
        struct stat status {};
        ASSERT_EQ(::stat(work.folder().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        EXPECT_NE(work.folder().find("-" + std::to_string(::getpid()) + "-"), std::string::npos);
    }
    open("u.tex", kUtf8 + "\n");
    ASSERT_TRUE(document.Save());
    const NkfRewrite& euc = rewriteRow("Euc");
    converter.SaveWithEncoding(euc.options, euc.tag);
    EXPECT_EQ(folderNames(temp.path()), "");

    // Folders of an editor that was killed are swept at the next start.
    const std::string stale = "tsumikage-nkf-" + std::to_string(endedProcess()) + "-abcdef";
    const std::string running = "tsumikage-nkf-1-abcdef";
    std::filesystem::create_directories(temp.path() / stale / "sub");
    std::filesystem::create_directory(temp.path() / running);
    std::filesystem::create_directory(temp.path() / "tsumikage-nkf-other");
    EncodingConverter next{document, nkf, prompter, settings, tags, false};
    EXPECT_FALSE(std::filesystem::exists(temp.path() / stale));
    EXPECT_TRUE(std::filesystem::exists(temp.path() / running));
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "tsumikage-nkf-other"));
}

TEST_F(EncodingSafetyTest, ReopenAsAsksBeforeUnsavedChangesGo) {
    open("e.tex", kEuc + "\n");
    view.text = "edited";
    document.SetModifiedFlag();
    // Cancel must stop before the file is read again, so the edit survives. No then gives the edit
    // up and the view shows the file's own text.
    prompter.answers.push_back(Answer::Cancel);
    converter.ReopenAs(kNkfReopens[2].options);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, dir.file("e.tex") + " への変更を保存しますか?");
    EXPECT_EQ(view.text, "edited");

    prompter.answers.push_back(Answer::No);
    converter.ReopenAs(kNkfReopens[2].options);
    EXPECT_EQ(view.text, kSjis + "\r\n");
}

TEST_F(EncodingSafetyTest, TheLossQuestionSaysHowMuchIsLost) {
    // "日本語😀テスト": nkf alone takes it for binary and keeps only "日本語".
    const std::string text =
        kUtf8 + kEmoji + "\xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88" + kEmoji + "\n";
    prompter.answers.push_back(Answer::Yes);
    open("e.tex", text);
    ASSERT_EQ(prompter.messages.size(), 1u);
    // Both emoji are counted, so the comparison goes on past the first loss, and テスト between them
    // still reaches the view.
    EXPECT_NE(prompter.messages[0].text.find("2 文字が失われます（最初の文字: " + kEmoji + "）"),
              std::string::npos)
        << prompter.messages[0].text;
    EXPECT_EQ(prompter.messages[0].defaultAnswer, Answer::No);
    EXPECT_EQ(view.text, kSjis + "\x83\x65\x83\x58\x83\x67\r\n");
}

TEST(NkfLossCheckTest, CountsDroppedAndReplacedCharacters) {
    // The original comes first, the converted text second. A character may vanish or turn into
    // "?", and either counts once, although the emoji is four bytes long.
    EXPECT_EQ(NkfLossCheck::Compare("a" + kEmoji + "bb", "abb").count, 1u);
    NkfLossCheck::Loss replaced = NkfLossCheck::Compare("a" + kEmoji + "b" + kEmoji, "a?b?");
    EXPECT_EQ(replaced.count, 2u);
    EXPECT_EQ(replaced.first, kEmoji);
    EXPECT_EQ(NkfLossCheck::Compare("abc", "abc").count, 0u);
}
