/*
 * Checks how nkf, a converter of Japanese text encodings, is found, started and reported on. The
 * fixture tests start real programs through PosixProcessRunner, either the system nkf or a shell
 * script put in the install folder, and judge them by the files they leave, the output returned
 * and the messages the scripted prompter recorded. Two plain tests cover what the runner is handed
 * and how the temp folder is chosen, and a third checks option splitting on its own. A test that
 * needs a bundled nkf must create it before RunNkf is called.
 */
#include "process/NkfRunner.h"

#include "ProcessTestHelpers.h"
#include "process/PosixProcessRunner.h"
#include "support/ScriptedProcessRunner.h"
#include "support/ScriptedPrompter.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tsk;
using tsk::test::eventually;
using tsk::test::ScopedEnv;
using tsk::test::ScriptedProcessRunner;
using tsk::test::ScriptedPrompter;
using tsk::test::TempDir;
using tsk::test::writeScript;

namespace {

// "日本語\n" in UTF-8 and in CP932.
const std::string kUtf8Text = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\n";
// The three characters take nine bytes in UTF-8 and six here, so a file that was not converted
// cannot pass for a converted one.
const std::string kSjisText = "\x93\xfa\x96\x7b\x8c\xea\n";

struct NkfFixture : ::testing::Test {
    TempDir inst;
    TempDir work;
    PosixProcessRunner runner;
    ScriptedPrompter prompter;

    // Installs a stand-in for the bundled nkf.
    void bundle(const std::string& body) {
        std::filesystem::create_directory(inst.path() / "nkf");
        writeScript(inst, "nkf/nkf", body);
    }
    // Each call makes a new NkfRunner on the shared runner and prompter, so messages from several
    // runs would add up in one list.
    NkfRunner nkf() { return NkfRunner(runner, prompter, inst.path().string()); }
};

} // namespace

TEST_F(NkfFixture, ConvertsAFileInPlaceWithTheSystemNkf) {
    work.write("doc.tex", kUtf8Text);
    NkfResult result = nkf().RunNkf(" -s --overwrite ", work.file("doc.tex"));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(work.read("doc.tex"), kSjisText);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(NkfFixture, GuessPrintsTheEncodingName) {
    work.write("doc.tex", kUtf8Text);
    NkfResult result = nkf().RunNkf(" -g ", work.file("doc.tex"));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.standardOutput, "UTF-8\n");
}

TEST_F(NkfFixture, ViewSideWritesNkfOutIntoTheGivenFolder) {
    TempDir temp;
    work.write("doc.tex", kUtf8Text);
    // With -O nkf writes nkf.out into its working folder, so the folder argument decides where the
    // result lands and the source keeps its UTF-8 text.
    NkfResult result = nkf().RunNkfIn(temp.path().string(), " -s -O ", work.file("doc.tex"));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(temp.read("nkf.out"), kSjisText);
    EXPECT_EQ(work.read("doc.tex"), kUtf8Text);
}

TEST_F(NkfFixture, BundledNkfIsPreferredAndGetsSeparateArguments) {
    // printf repeats its format for each argument, so the bars show where one argument ends and
    // the next begins.
    bundle("printf '%s|' \"$@\"");
    // The two blanks between -j and -d must not yield an empty argument, while the file name stays
    // in one piece despite its blanks, quotes, dollar and semicolon.
    NkfResult result = nkf().RunNkf(" -j  -d --overwrite ", "/tmp/a b \"c\" $d;e.tex");
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.standardOutput, "-j|-d|--overwrite|/tmp/a b \"c\" $d;e.tex|");
}

TEST_F(NkfFixture, ExitCodeIsNotJudged) {
    bundle("exit 2");
    NkfResult result = nkf().RunNkf(" -g ", "/tmp/x.tex");
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(NkfFixture, MissingNkfSaysCreateProcessError) {
    TempDir emptyPath;
    ScopedEnv path("PATH", emptyPath.path().string());
    std::filesystem::create_directory(inst.path() / "nkf");
    // A file at the bundled place that lacks execute permission does not count, and the empty PATH
    // leaves no system nkf to fall back on.
    inst.write("nkf/nkf", "not executable");
    work.write("doc.tex", kUtf8Text);

    NkfResult result = nkf().RunNkf(" -s --overwrite ", work.file("doc.tex"));
    EXPECT_FALSE(result.success);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "CreateProcess() Error");
    EXPECT_EQ(prompter.messages[0].caption, kAppTitle);
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(work.read("doc.tex"), kUtf8Text);
}

TEST_F(NkfFixture, NeverRunsAnNkfLyingInTheWorkingFolder) {
    TempDir emptyPath;
    ScopedEnv path("PATH", emptyPath.path().string());
    // If this script were run it would leave a file named ran in the working folder, which is what
    // the last check looks for.
    writeScript(work, "nkf", "touch ran");
    NkfResult result = nkf().RunNkfIn(work.path().string(), " -g ", work.file("doc.tex"));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{"CreateProcess() Error"});
    EXPECT_FALSE(std::filesystem::exists(work.path() / "ran"));
}

TEST_F(NkfFixture, StillRunningAtTheLimitSaysStillActiveAndLeavesItRunning) {
    // exec replaces the shell by sleep under the same process id, so the number in pid.txt is that
    // of the program still running after the 200 ms limit.
    bundle("echo $$ > '" + work.file("pid.txt") + "'; exec sleep 5");
    NkfResult result = nkf().RunNkf(" -g ", "/tmp/x.tex", 200ms);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(prompter.messageTexts(), std::vector<std::string>{"STILL_ACTIVE Error"});

    // The closing newline shows that the number is complete; an empty file would make std::stoi
    // throw.
    ASSERT_TRUE(eventually([&] { return work.read("pid.txt").ends_with("\n"); }));
    int pid = std::stoi(work.read("pid.txt"));
    EXPECT_TRUE(test::processExists(pid));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    EXPECT_TRUE(eventually([&] { return !test::processExists(pid); }));
}

TEST(NkfRunner, HandsTheFolderAndArgumentsToTheRunner) {
    ScriptedProcessRunner runner;
    ScriptedPrompter prompter;
    runner.onHidden = [](const ProcessSpec&) {
        return HiddenResult{HiddenOutcome::Finished, 0, "EUC-JP\n"};
    };
    NkfRunner nkf(runner, prompter, "/nonexistent-inst");
    NkfResult result = nkf.RunNkfIn("/tmp/t", " -gO ", "/d/x.tex");
    ASSERT_EQ(runner.hiddenRuns.size(), 1u);
    EXPECT_EQ(runner.hiddenRuns[0].workingFolder, "/tmp/t");
    EXPECT_EQ(runner.hiddenRuns[0].arguments, (std::vector<std::string>{"-gO", "/d/x.tex"}));
    // Where nkf lies differs between machines, so the test asks just for an absolute path.
    EXPECT_TRUE(std::filesystem::path(runner.hiddenRuns[0].program).is_absolute());
    EXPECT_EQ(result.standardOutput, "EUC-JP\n");
}

TEST(NkfRunner, TempFolderFallsBackFromTempToTmpdirToSlashTmp) {
    {
        ScopedEnv temp("TEMP", "/var/t1");
        ScopedEnv tmpdir("TMPDIR", "/var/t2");
        EXPECT_EQ(NkfRunner::TempFolder(), "/var/t1");
    }
    {
        ScopedEnv temp("TEMP", std::nullopt);
        ScopedEnv tmpdir("TMPDIR", "/var/t2");
        EXPECT_EQ(NkfRunner::TempFolder(), "/var/t2");
    }
    // With both variables unset the last resort is left; the two blocks above have already put
    // back their own changes.
    ScopedEnv temp("TEMP", std::nullopt);
    ScopedEnv tmpdir("TMPDIR", std::nullopt);
    EXPECT_EQ(NkfRunner::TempFolder(), "/tmp");
}

TEST(NkfRunner, SplitsOptionsAtBlanks) {
    EXPECT_EQ(NkfRunner::splitOptions(" -W16L -sx -Lw -c -O "),
              (std::vector<std::string>{"-W16L", "-sx", "-Lw", "-c", "-O"}));
    // Blanks alone give an empty list, not a list holding an empty text.
    EXPECT_TRUE(NkfRunner::splitOptions("  ").empty());
}
