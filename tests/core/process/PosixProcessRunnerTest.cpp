/*
 * Checks PosixProcessRunner with real programs: waiting for an exit code, capturing output under a
 * time limit, starting without waiting, and opening a target with a chosen opener. Small shell
 * commands and scripts serve as children and report through their exit code, their output or files
 * in a temporary folder. Where a child outlives the call, the test reads its process id from such
 * a file and polls /proc until the process has been reaped.
 */
#include "process/PosixProcessRunner.h"

#include "ProcessTestHelpers.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tsk;
using tsk::test::eventually;
using tsk::test::ScopedEnv;
using tsk::test::TempDir;
using tsk::test::writeScript;

namespace {

// The four parts are the program, its arguments, the working folder and extra environment
// variables; an empty folder asks for no change of folder.
ProcessSpec shell(const std::string& command, const std::string& folder = {}) {
    return ProcessSpec{"sh", {"-c", command}, folder, {}};
}

std::string captured(ProcessSpec launch) {
    HiddenResult result = PosixProcessRunner().runHidden(launch, 20s);
    // A failed EXPECT does not stop the test, so the caller still compares whatever output was
    // returned.
    EXPECT_EQ(result.outcome, HiddenOutcome::Finished);
    return result.standardOutput;
}

} // namespace

TEST(PosixProcessRunner, ReturnsTheExitCode) {
    PosixProcessRunner runner;
    EXPECT_EQ(runner.runAndWait({"/bin/true", {}, {}, {}}), 0);
    // A bare name, unlike /bin/true above, has to be looked up in PATH first.
    EXPECT_EQ(runner.runAndWait({"false", {}, {}, {}}), 1);
    EXPECT_EQ(runner.runAndWait(shell("exit 3")), 3);
}

TEST(PosixProcessRunner, SignalDeathReadsAs128PlusTheSignal) {
    // The shell sends the signal to itself; SIGTERM is 15, so the result is 143 and cannot be
    // mistaken for a small ordinary exit code.
    EXPECT_EQ(PosixProcessRunner().runAndWait(shell("kill -TERM $$")), 128 + SIGTERM);
}

TEST(PosixProcessRunner, ProgramsThatCannotStartGiveMinusOne) {
    TempDir dir;
    dir.write("plain.txt", "not a program");
    std::filesystem::create_directory(dir.path() / "folder");
    PosixProcessRunner runner;
    EXPECT_EQ(runner.runAndWait({"tsumikage-no-such-program", {}, {}, {}}), -1);
    EXPECT_EQ(runner.runAndWait({dir.file("missing"), {}, {}, {}}), -1);
    // The file exists but may not be executed, and the next line names a folder; both must give -1
    // just like a missing program.
    EXPECT_EQ(runner.runAndWait({"./plain.txt", {}, dir.path().string(), {}}), -1);
    EXPECT_EQ(runner.runAndWait({"folder", {}, dir.path().string(), {}}), -1);
    // The program itself is fine here: failing to enter the working folder also counts as not
    // started.
    EXPECT_EQ(runner.runAndWait({"true", {}, dir.file("no-such-folder"), {}}), -1);
    EXPECT_EQ(runner.runAndWait({"", {}, {}, {}}), -1);
}

TEST(PosixProcessRunner, RunsInTheWorkingFolderWithoutMovingUs) {
    TempDir dir;
    auto before = std::filesystem::current_path();
    EXPECT_EQ(PosixProcessRunner().runAndWait(shell("pwd -P > where.txt", dir.path().string())), 0);
    // pwd -P prints the path with symbolic links resolved, so the expected path has to be made
    // canonical too.
    EXPECT_EQ(dir.read("where.txt"), std::filesystem::canonical(dir.path()).string() + "\n");
    EXPECT_EQ(std::filesystem::current_path(), before);
}

// A folder unpacked from elsewhere may hold a program named like a TeX tool:
// bare names are looked for only in the absolute folders of PATH.
TEST(PosixProcessRunner, BareNamesNeverRunFromTheWorkingFolder) {
    TempDir work, bin;
    writeScript(work, "tsk-probe", "echo local");
    writeScript(bin, "tsk-probe", "echo path");
    std::filesystem::create_directory(work.path() / "sub");
    writeScript(work, "sub/tool", "echo sub");
    // The search follows the PATH given for the child, not that of the test process: bin is named
    // nowhere else.
    auto path = [](const std::string& value) {
        return std::vector<std::pair<std::string, std::string>>{{"PATH", value}};
    };
    std::string folder = work.path().string();

    EXPECT_EQ(captured({"tsk-probe", {}, folder, path(bin.path().string())}), "path\n");
    // An empty PATH entry conventionally means the current folder, as does a dot. Both come before
    // bin here and must be passed over, or the output would be "local".
    EXPECT_EQ(captured({"tsk-probe", {}, folder, path(":.:" + bin.path().string())}), "path\n");
    // Each value names relative folders only, and even sub/.., which leads back to the folder
    // holding the script, must not make it run.
    for (const char* relative : {"", ".", "./", ":", "sub/.."})
        EXPECT_EQ(PosixProcessRunner().runAndWait({"tsk-probe", {}, folder, path(relative)}), -1)
            << relative;
    // A text holding a slash is taken as given, from the working folder.
    EXPECT_EQ(captured({"sub/tool", {}, folder, path(bin.path().string())}), "sub\n");
    EXPECT_EQ(captured({"./tsk-probe", {}, folder, path(bin.path().string())}), "local\n");
    // bin has no sub/tool, so this fails: a name with a slash is resolved against the working
    // folder alone.
    EXPECT_EQ(PosixProcessRunner().runAndWait({"sub/tool", {}, bin.path().string(), {}}), -1);
}

TEST(PosixProcessRunner, ArgumentsArriveVerbatim) {
    std::vector<std::string> arguments{"a b",  "\"quoted\"", "'single'", "$HOME", "x;y",
                                       "b\\s", "*",          "",         "-n",    "日本語"};
    // The format is reused for each argument, so an empty argument still shows as a lone bar and a
    // split one as an extra bar.
    std::vector<std::string> printfArguments{"%s|"};
    printfArguments.insert(printfArguments.end(), arguments.begin(), arguments.end());
    std::string expected;
    for (const auto& argument : arguments)
        expected += argument + "|";
    EXPECT_EQ(captured({"/usr/bin/printf", printfArguments, {}, {}}), expected);
}

TEST(PosixProcessRunner, ArgumentZeroIsTheProgramText) {
    // The kernel ends each argument in cmdline with a zero byte, which tr turns into a bar; the
    // first field is "sh" as given, not the path found for it.
    EXPECT_EQ(captured(shell("tr '\\0' '|' < /proc/$$/cmdline")),
              "sh|-c|tr '\\0' '|' < /proc/$$/cmdline|");
}

TEST(PosixProcessRunner, ExtraEnvironmentReachesTheChild) {
    ScopedEnv inherited("TSK_INHERITED", "ours");
    ScopedEnv replaced("TSK_REPLACED", "old");
    ProcessSpec launch =
        shell("printf '%s,%s,%s' \"$TSK_INHERITED\" \"$TSK_REPLACED\" \"$TSK_NEW\"");
    // One variable replaces an inherited one and one is new; the value "a=b c" shows that text
    // after the first equals sign belongs to the value.
    launch.environment = {{"TSK_REPLACED", "new value"}, {"TSK_NEW", "a=b c"}};
    EXPECT_EQ(captured(launch), "ours,new value,a=b c");
}

TEST(PosixProcessRunner, HiddenCapturesLargeOutputAndDiscardsErrors) {
    ProcessSpec launch{
        "sh", {"-c", "head -c 300000 /dev/zero | tr '\\0' x; echo oops >&2"}, {}, {}};
    HiddenResult result = PosixProcessRunner().runHidden(launch, 20s);
    EXPECT_EQ(result.outcome, HiddenOutcome::Finished);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.standardOutput, std::string(300000, 'x'));
}

TEST(PosixProcessRunner, HiddenReportsExitCodeAndNotStarted) {
    PosixProcessRunner runner;
    // cat ends at once only if its input is at end of file; otherwise the run would last to the
    // limit and not report Finished.
    HiddenResult failed = runner.runHidden(shell("cat; exit 7"), 20s); // input is empty
    EXPECT_EQ(failed.outcome, HiddenOutcome::Finished);
    EXPECT_EQ(failed.exitCode, 7);
    HiddenResult missing = runner.runHidden({"tsumikage-no-such-program", {}, {}, {}}, 20s);
    EXPECT_EQ(missing.outcome, HiddenOutcome::NotStarted);
    EXPECT_EQ(missing.exitCode, -1);
}

TEST(PosixProcessRunner, HiddenLeavesALateProgramRunningAndReapsItLater) {
    TempDir dir;
    ProcessSpec launch =
        shell("echo $$ > pid.txt; echo started; exec sleep 5", dir.path().string());
    // The runner is a temporary that is gone after this statement, so reaping the child later
    // cannot depend on the object still being there.
    HiddenResult result = PosixProcessRunner().runHidden(launch, 200ms);
    ASSERT_EQ(result.outcome, HiddenOutcome::StillRunning);
    ASSERT_TRUE(eventually([&] { return dir.read("pid.txt").ends_with("\n"); }));
    int pid = std::stoi(dir.read("pid.txt"));
    EXPECT_TRUE(test::processExists(pid));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    // Gone from /proc means reaped, not a zombie.
    EXPECT_TRUE(eventually([&] { return !test::processExists(pid); }));
}

TEST(PosixProcessRunner, StartDetachedReturnsAtOnce) {
    TempDir dir;
    std::string script = writeScript(dir, "detached.sh", "sleep 0.2; echo $$ > done.txt");
    ASSERT_TRUE(PosixProcessRunner().startDetached({script, {}, dir.path().string(), {}}));
    ASSERT_TRUE(eventually([&] { return dir.read("done.txt").ends_with("\n"); }));
    int pid = std::stoi(dir.read("done.txt"));
    // processExists also counts zombies, so this passes once the finished child has been
    // collected, although nobody waited for it.
    EXPECT_TRUE(eventually([&] { return !test::processExists(pid); }));
    EXPECT_FALSE(PosixProcessRunner().startDetached({"tsumikage-no-such-program", {}, {}, {}}));
}

TEST(PosixProcessRunner, ShellOpenRunsTheNamedOpenerWithTheTarget) {
    TempDir dir;
    std::string opener =
        writeScript(dir, "opener.sh", "printf '%s' \"$1\" > '" + dir.file("opened.txt") + "'");
    ScopedEnv env("TSUMIKAGE_OPEN", opener);
    // A shell would split this text at the blanks and the semicolon and expand the $( ), so it
    // arrives whole only if it is passed as a single argument.
    std::string target = "/tmp/a b;c $(x).pdf";
    // Values above 32 mean success, the convention of ShellExecute on Windows; failures are 32 or
    // less.
    EXPECT_GT(PosixProcessRunner().shellOpen(target), 32);
    // The opener runs on its own, so the file may be missing or half written at first; the poll
    // ends when the full text is there.
    EXPECT_TRUE(eventually([&] { return dir.read("opened.txt") == target; }));
}

TEST(PosixProcessRunner, ShellOpenFailsWhenTheOpenerIsMissing) {
    ScopedEnv env("TSUMIKAGE_OPEN", "tsumikage-no-such-opener");
    EXPECT_LE(PosixProcessRunner().shellOpen("/tmp/x.pdf"), 32);
}
