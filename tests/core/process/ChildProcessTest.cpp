/*
 * Starts real programs through ChildProcess and checks their pipes, exit codes, signals and
 * lifetime. A test starts a child, exchanges data over the streams it asked for, and then collects
 * the exit code with wait or waitFor. Results that arrive at an unknown moment are polled with
 * eventually and not read once.
 */
#include "process/ChildProcess.h"

#include "ProcessTestHelpers.h"

#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>

using namespace std::chrono_literals;
using namespace tsk;
using tsk::test::eventually;

namespace {

ProcessSpec shell(const std::string& command) {
    return ProcessSpec{"sh", {"-c", command}, {}, {}};
}

// Reads the output pipe to its end, as the console pane does.
std::string readToEnd(ChildProcess& child) {
    std::string output;
    // readOutput adds what is available and returns false at the end of the stream. The poll
    // without a timeout sleeps until there is more data or the other end closes, so the loop does
    // not spin.
    while (child.readOutput(output)) {
        pollfd fd{child.outputFd(), POLLIN, 0};
        poll(&fd, 1, -1);
    }
    return output;
}

} // namespace

TEST(ChildProcess, TalksThroughPipes) {
    ChildProcess child;
    ASSERT_TRUE(child.start({"cat", {}, {}, {}}, {ChildStream::Pipe, ChildStream::Pipe}));
    EXPECT_TRUE(child.writeInput("x\r\n日本\n"));
    // cat ends only when its input does. Without this call the read below would wait forever.
    child.closeInput();
    EXPECT_EQ(readToEnd(child), "x\r\n日本\n");
    EXPECT_EQ(child.wait(), 0);
}

TEST(ChildProcess, ErrorsJoinOrStayApartFromOutput) {
    ChildProcess joined;
    ASSERT_TRUE(joined.start(shell("echo out; echo err >&2"),
                             {ChildStream::Null, ChildStream::Pipe, ChildStream::SameAsOutput}));
    EXPECT_EQ(readToEnd(joined), "out\nerr\n");
    EXPECT_EQ(joined.wait(), 0);

    ChildProcess apart;
    ASSERT_TRUE(apart.start(shell("echo out; echo err >&2; exit 4"),
                            {ChildStream::Null, ChildStream::Pipe, ChildStream::Pipe}));
    EXPECT_EQ(readToEnd(apart), "out\n");
    EXPECT_EQ(apart.wait(), 4);
    // The error pipe can still be read after the program has ended and been waited for.
    std::string errors;
    apart.readError(errors);
    EXPECT_EQ(errors, "err\n");
}

TEST(ChildProcess, TerminateEndsAWaitingProgram) {
    ChildProcess child;
    ASSERT_TRUE(child.start({"sleep", {"30"}, {}, {}}));
    EXPECT_TRUE(child.running());
    EXPECT_FALSE(child.tryWait());
    EXPECT_GE(child.exitFd(), 0);
    EXPECT_TRUE(child.terminate());
    // A program ended by a signal reports 128 plus the signal number, here 128 + 15 = 143.
    EXPECT_EQ(child.waitFor(20s), 128 + SIGTERM);
    EXPECT_FALSE(child.running());
    EXPECT_FALSE(child.terminate());
}

TEST(ChildProcess, WritingToAClosedInputFailsQuietly) {
    ChildProcess child;
    ASSERT_TRUE(child.start({"true", {}, {}, {}}, {ChildStream::Pipe}));
    // Waiting first makes sure that the reader is gone before the write.
    EXPECT_EQ(child.wait(), 0);
    EXPECT_FALSE(child.writeInput("anyone there?\n")); // and no SIGPIPE ends this test
}

TEST(ChildProcess, ReportsWhyItCouldNotStart) {
    ChildProcess child;
    EXPECT_FALSE(child.start({"tsumikage-no-such-program", {}, {}, {}}));
    EXPECT_EQ(child.startError(), ENOENT);
    EXPECT_FALSE(child.running());
    EXPECT_EQ(child.wait(), -1);
}

TEST(ChildProcess, NewSessionLeavesOurs) {
    ChildProcess child;
    // exec lets cut take the shell's place and pid, so /proc/self describes the child itself.
    // Fields 1 and 6 are the pid and the session id, which are equal in the leader of a new
    // session.
    ASSERT_TRUE(child.start(shell("exec cut -d' ' -f1,6 /proc/self/stat"),
                            {ChildStream::Null, ChildStream::Pipe, ChildStream::Inherit, true}));
    std::string output = readToEnd(child);
    EXPECT_EQ(child.wait(), 0);
    std::string pid = std::to_string(child.pid());
    EXPECT_EQ(output, pid + " " + pid + "\n");
}

// A compiler started through a script: the script's own children must end
// with it when the user stops the run.
TEST(ChildProcess, SignalGroupReachesWhatTheProgramStarted) {
    ChildProcess child;
    // The shell prints the pid of its background sleep and then waits, so both are alive when the
    // signal is sent.
    ASSERT_TRUE(child.start(shell("sleep 30 & echo $!; wait"),
                            {ChildStream::Null, ChildStream::Pipe, ChildStream::Inherit, true}));
    std::string output;
    ASSERT_TRUE(eventually([&] {
        child.readOutput(output);
        return output.find('\n') != std::string::npos;
    }));
    int sleeper = std::stoi(output);
    // Signal 0 delivers nothing and only checks that the group can be reached.
    EXPECT_TRUE(child.signalGroup(0));
    EXPECT_TRUE(child.signalGroup(SIGTERM));
    EXPECT_EQ(child.waitFor(20s), 128 + SIGTERM);
    EXPECT_TRUE(eventually([&] { return !test::processRunning(sleeper); }));

    ChildProcess plain; // in our own group: never signals it
    ASSERT_TRUE(plain.start(shell("exit 0")));
    EXPECT_FALSE(plain.signalGroup(0));
    EXPECT_EQ(plain.wait(), 0);
}

TEST(ChildProcess, DroppedWhileRunningIsReapedWhenItEnds) {
    int pid = 0;
    {
        ChildProcess child;
        // yes writes without end and soon fills a pipe that nobody reads. The child object is
        // destroyed at the brace below while the program is still running.
        ASSERT_TRUE(child.start(shell("yes; sleep 30"), {ChildStream::Null, ChildStream::Pipe}));
        pid = child.pid();
    }
    // Its output is still drained, so it is not stuck on a full pipe.
    EXPECT_TRUE(test::processExists(pid));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    EXPECT_TRUE(eventually([&] { return !test::processExists(pid); }));
}

TEST(ChildProcess, MovesKeepTheProgram) {
    ChildProcess first;
    ASSERT_TRUE(first.start(shell("exit 5")));
    ChildProcess second = std::move(first);
    // The moved-from object gives up the pid, so the exit code is collected through second alone.
    EXPECT_EQ(first.pid(), -1);
    EXPECT_EQ(second.wait(), 5);
}
