/*
 * Checks how the list of TeX commands is rebuilt from an old command file plus the uses counted in
 * an open document. A test writes the old file to a temporary folder, puts the document into a
 * fake host, queues the answer to the question and calls Run; the new text then arrives at the
 * host's showResult. Further tests look at where the file is read and saved, and call the counting
 * and splitting steps directly. Answers have to be queued before the run, since the prompter is
 * scripted.
 */
#include "assist/MakeCommandFile.h"

#include "assist/CommandFileLocation.h"
#include "assist/CommandFileTexts.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tsk {
namespace {

using test::ScriptedPrompter;
using test::TempDir;

// Plays the open document and records what Run asks of it. showResult sets modified, as a text
// that is shown but not yet saved would, and leaves the counted text alone.
class FakeHost : public CommandFileHost {
public:
    bool modified = false;
    // When true, offerToSave clears modified as a finished save would; when false, the document
    // stays modified and Run has to stop.
    bool savesOnQuestion = false;
    int saveQuestions = 0;
    int fileTimeRefreshes = 0;
    std::string text;
    TextEncoding textEncoding;
    std::string resultPath;
    std::string result;

    bool isModified() const override { return modified; }
    void offerToSave() override {
        ++saveQuestions;
        if (savesOnQuestion)
            modified = false;
    }
    void refreshFileTime() override { ++fileTimeRefreshes; }
    std::string wholeText() const override { return text; }
    TextEncoding encoding() const override { return textEncoding; }
    void showResult(const std::string& path, const std::string& newText) override {
        resultPath = path;
        result = newText;
        modified = true;
    }
};

const char* kAskJa = "入力支援補助ファイル \"input_tex.mme\" を作ります。\n「頻度順」で作りますが、"
                     "「表示」は「 ABC 順」も選択できます。";
// Last message of an English run. The test with the unwritable install folder expects this same
// text with the user's folder appended.
const char* kDoneEn = "Succeeded to create the auxiliary file \"input_tex.mme\". It will be shown. "
                      "\nPlease save it!! Edit according to the description, if you need.";

class MakeCommandFileTest : public ::testing::Test {
protected:
    TempDir dir;
    TempDir inst;
    FakeHost host;
    ScriptedPrompter prompter;

    // The old list is read from dir, while inst plays the install folder where the result belongs.
    // A fileName that was not written before gives the case of a missing old file.
    void run(bool english, const char* fileName = "input_tex.mme") {
        MakeCommandFile(host, prompter, english).Run(dir.file(fileName), inst.path().string());
    }
};

// The document uses \alpha five times, so the old count 473 becomes 478, while beta, which it does
// not use, keeps its 2. The old marker lines give way to the current ones; the notes above them
// stay.
TEST_F(MakeCommandFileTest, AddsTheDocumentToTheOldListUnderTheSameNotes) {
    dir.write("input_tex.mme",
              "my notes\r\n\\COMMANDS old\r\n%a old\r\nalpha\t473\r\n\r\n\r\n%b\r\nbeta\t2\r\n");
    host.text = "\\documentclass{jarticle}\r\n\\begin{document}\r\n\\alpha\\alpha\\alpha\\alpha "
                "\\alpha\r\n\\end{document}\r\n";
    prompter.answers = {Answer::Yes};
    run(true);
    EXPECT_EQ(host.resultPath, inst.file("input_tex.mme"));
    EXPECT_TRUE(host.modified);
    // The groups run a, A, b, and a group is written even when it has no entries, as %A here.
    std::string expectedStart = "my notes\r\n" + CommandFileTexts::Markers(true) +
                                "\r\nalpha\t478\r\n\r\n\r\n%A\r\n\r\n\r\n%b\r\nbeta\t2\r\n";
    // Just the start is compared, because the groups of the later letters follow it.
    EXPECT_EQ(host.result.substr(0, expectedStart.size()), expectedStart);
    EXPECT_EQ(prompter.messageTexts().back(), kDoneEn);
    EXPECT_EQ(host.fileTimeRefreshes, 1);
}

// A UTF-8 document is counted with its own character rules into the
// Shift_JIS command file, whose descriptions stay as they were.
TEST_F(MakeCommandFileTest, AUtf8DocumentIsCountedIntoTheShiftJisFile) {
    // The description sits between the % and the tab before the count. Some second bytes of its
    // Shift_JIS characters are ASCII letters (0x41 is A, 0x74 is t), and it has to come through
    // byte for byte.
    const std::string aleph = "aleph%\x83\x41\x83\x8C\x83\x74\t3"; // "アレフ"
    dir.write("input_tex.mme", "n\r\n\\COMMANDS\r\n%a\r\n" + aleph + "\r\n");
    host.textEncoding = TextEncoding::Utf8();
    // Two of the characters around the commands take four bytes in UTF-8. The one after \aleph
    // must end that name, giving 3 + 1 = 4, and \alpha gets a new entry with 1.
    host.text = "\\begin{document}\r\n𠮷あ\\aleph😀い\\alpha\r\n\\end{document}\r\n";
    prompter.answers = {Answer::Yes};
    run(true);
    EXPECT_NE(host.result.find("\r\naleph%\x83\x41\x83\x8C\x83\x74\t4\r\nalpha\t1\r\n"),
              std::string::npos)
        << host.result;
}

TEST_F(MakeCommandFileTest, OldFileWithLineFeedsKeepsItsEntriesAndComesBackWithCrLf) {
    // The sum 473 + 2 = 475 shows that entries separated by bare line feeds are found.
    dir.write("input_tex.mme", "my notes\n\\COMMANDS old\n%a old\nalpha\t473\n\n\n%b\nbeta\t2\n");
    host.text = "\\begin{document}\n\\alpha\\alpha\n\\end{document}\n";
    prompter.answers = {Answer::Yes};
    run(true);
    std::string expectedStart = "my notes\r\n" + CommandFileTexts::Markers(true) +
                                "\r\nalpha\t475\r\n\r\n\r\n%A\r\n\r\n\r\n%b\r\nbeta\t2\r\n";
    EXPECT_EQ(host.result.substr(0, expectedStart.size()), expectedStart);
}

TEST_F(MakeCommandFileTest, SuppliesNotesOfTheLanguageWhenTheFileHasNone) {
    host.text = "\\begin{document}\\section{a}\\end{document}";
    prompter.answers = {Answer::Yes};
    run(false, "missing.mme");
    // The question names input_tex.mme although this run was given missing.mme.
    EXPECT_EQ(prompter.messages.front().text, kAskJa);
    EXPECT_EQ(prompter.messages.front().buttons, MessageButtons::YesNo);
    std::string head = CommandFileTexts::Notes(false) + CommandFileTexts::Markers(false);
    EXPECT_EQ(host.result.substr(0, head.size()), head);
    // A command with an argument is listed with its opening brace, so \section{a} is counted under
    // section{.
    EXPECT_NE(host.result.find("\r\n%s\r\nsection{\t1\r\n"), std::string::npos);
    EXPECT_TRUE(host.result.ends_with("%Z\r\n\r\n\r\n"));
}

TEST_F(MakeCommandFileTest, FileWithoutCommandsMarkerIsAListOfEntries) {
    dir.write("input_tex.mme", "alpha\t3\r\nbeta\r\n");
    host.text = "\\beta\\gamma";
    prompter.answers = {Answer::Yes};
    run(true);
    std::string head = CommandFileTexts::Notes(true) + CommandFileTexts::Markers(true);
    ASSERT_EQ(host.result.substr(0, head.size()), head);
    EXPECT_NE(host.result.find(CommandFileTexts::Markers(true) + "\r\nalpha\t3\r\n"),
              std::string::npos);
    // The old list has beta without a count and the document uses it once, so the 2 means that a
    // missing count is worth 1.
    EXPECT_NE(host.result.find("\r\n%b\r\nbeta\t2\r\n"), std::string::npos);
    EXPECT_NE(host.result.find("\r\n%g\r\ngamma\t1\r\n"), std::string::npos);
}

TEST_F(MakeCommandFileTest, SectionWithoutAGroupEntriesKeepsTheOtherGroups) {
    dir.write("input_tex.mme", "n\r\nalpha in the notes\r\n\\COMMANDS\r\n%a\r\n\r\n\r\n%b\r\n"
                               "beta\t4\r\n");
    host.text = "\\beta";
    prompter.answers = {Answer::Yes};
    run(true);
    EXPECT_TRUE(host.result.starts_with("n\r\nalpha in the notes\r\n\\COMMANDS"));
    EXPECT_NE(host.result.find("\r\n%b\r\nbeta\t5\r\n"), std::string::npos);
    // A line of the notes that begins with a must not turn into an entry, even though the group a
    // itself is empty.
    EXPECT_EQ(host.result.find("\r\nalpha in the notes\t"), std::string::npos);
}

// A document of two characters adds nothing. The old section comes back as it was, including the
// line without a count, and no groups are added for the other letters.
TEST_F(MakeCommandFileTest, ShortDocumentCarriesTheOldSectionOver) {
    const std::string old = "notes\r\n\\COMMANDS\r\n%a\r\nalpha\t1\r\nodd line\r\n";
    dir.write("input_tex.mme", old);
    host.text = "\\a";
    prompter.answers = {Answer::Yes};
    run(true);
    EXPECT_EQ(host.result,
              "notes\r\n" + CommandFileTexts::Markers(true) + "\r\nalpha\t1\r\nodd line\r\n");
}

TEST_F(MakeCommandFileTest, StopsWhenTheDocumentStaysModifiedOrTheAnswerIsNo) {
    host.modified = true;
    run(true);
    EXPECT_EQ(host.saveQuestions, 1);
    EXPECT_TRUE(prompter.messages.empty());
    // From here the save offer succeeds, so the run gets as far as the question, where No ends it
    // without a result or a closing message.
    host.savesOnQuestion = true;
    prompter.answers = {Answer::No};
    run(true);
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(host.resultPath.empty());
}

// The program installed from a package: its folder cannot be written.
class UserCommandFileTest : public MakeCommandFileTest {
protected:
    TempDir data;
    const std::string unwritable = "/nonexistent/share/tsumikage";
    // Built from data, which therefore has to be declared above it.
    std::string userFolder = data.file("Rinkado/Tsumikage");
    // Read while the fixture is constructed, before SetUp replaces the variable. The null that
    // getenv gives for an unset variable becomes an empty string, which TearDown turns back into
    // unset.
    std::string oldData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";

    void SetUp() override { ::setenv("XDG_DATA_HOME", data.path().c_str(), 1); }
    void TearDown() override {
        if (oldData.empty())
            ::unsetenv("XDG_DATA_HOME");
        else
            ::setenv("XDG_DATA_HOME", oldData.c_str(), 1);
    }
};

TEST_F(UserCommandFileTest, ResultGoesToTheUsersFolderAndTheMessageSaysWhere) {
    dir.write("input_tex.mme", "notes\r\n\\COMMANDS\r\n%a\r\nalpha\t1\r\n");
    host.text = "\\alpha";
    prompter.answers = {Answer::Yes};
    MakeCommandFile(host, prompter, true).Run(dir.file("input_tex.mme"), unwritable);
    EXPECT_EQ(host.resultPath, userFolder + "/input_tex.mme");
    // Nothing in the test creates this folder, so Run has to.
    EXPECT_TRUE(std::filesystem::is_directory(userFolder));
    EXPECT_EQ(prompter.messageTexts().back(),
              std::string(kDoneEn) +
                  "\nThe install folder cannot be written, so it will be saved in your own "
                  "folder: \n" +
                  userFolder);
    EXPECT_NE(host.result.find("\r\nalpha\t2\r\n"), std::string::npos);
}

TEST_F(UserCommandFileTest, TheUsersCopyIsReadOnceItExists) {
    EXPECT_EQ(CommandFileLocation::DefaultPath(unwritable), unwritable + "/input_tex.mme");
    EXPECT_EQ(CommandFileLocation::DefaultPath(inst.path().string()), inst.file("input_tex.mme"));
    // Before this point no user's copy exists and even the unwritable install folder is named.
    // Afterwards the copy wins there, but a writable install folder still comes first.
    std::filesystem::create_directories(userFolder);
    data.write("Rinkado/Tsumikage/input_tex.mme", "x");
    EXPECT_EQ(CommandFileLocation::DefaultPath(unwritable), userFolder + "/input_tex.mme");
    EXPECT_EQ(CommandFileLocation::DefaultPath(inst.path().string()), inst.file("input_tex.mme"));
    EXPECT_EQ(CommandFileLocation::SaveFolder(inst.path().string()), inst.path().string());
}

// Over 45000 characters of repeated \alpha are counted and compared with a plain search. A name
// cut in two at the edge of a piece would make the total differ.
TEST(MakeCommandFileCountTest, PiecesAreCutBeforeABackslashAndSummed) {
    std::string text = "\\begin{document}";
    while (text.size() < 45000)
        text += "\\alpha xxxxxxxxxxxxxxxx\r\n";
    int uses = 0;
    for (std::size_t at = text.find("\\alpha"); at != std::string::npos;
         at = text.find("\\alpha", at + 1))
        ++uses;
    std::string section;
    MakeCommandFile::CountDocument(text, section);
    EXPECT_TRUE(section.starts_with("\r\nalpha\t" + std::to_string(uses) + "\r\n"));
}

TEST(MakeCommandFileCountTest, SplitsNotesFromTheSection) {
    auto old = MakeCommandFile::SplitOldFile("N\r\n\\COMMANDS x\r\n%a y\r\nab\t1\r\n");
    EXPECT_EQ(old.notes, "N\r\n");
    // The marker lines belong to neither part. The section starts with the line break that ends
    // the %a line, so its first entry also has a line break in front of it.
    EXPECT_EQ(old.section, "\r\nab\t1\r\n");
    EXPECT_EQ(MakeCommandFile::SplitOldFile("").section, "");
}

} // namespace
} // namespace tsk
