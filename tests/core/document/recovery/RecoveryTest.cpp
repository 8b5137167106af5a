/*
 * Covers recovery copies from the single record to the background writer. Records are encoded and
 * decoded, a folder stores them under a name made from document path and process id, and a scan
 * offers the ones whose process has ended. The tests therefore need both a live id, their own, and
 * a dead one, made by forking a child that exits at once.
 */
#include "document/recovery/ProcessIdentity.h"
#include "document/recovery/RecoveryFolder.h"
#include "document/recovery/RecoveryWriter.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tsk {
namespace {

namespace fs = std::filesystem;

// The id of a process that has ended (and been reaped).
int endedProcessId() {
    // The child leaves through _exit, so it runs none of the test program's exit handlers. The
    // wait matters: until it is reaped, an ended child still holds its id as a zombie and could
    // pass for running.
    pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return int(child);
}

// The text is built with an explicit length of 11 because a plain C string would stop at the NUL
// and lose the last two bytes. processStart keeps its default unless a test sets it.
RecoveryRecord sampleRecord(std::string path, int processId) {
    RecoveryRecord record;
    record.documentPath = std::move(path);
    record.fileSize = 12;
    record.fileTime = 1'700'000'000'123'456'789;
    record.processId = processId;
    record.savedAt = 1'700'000'100;
    record.caret = 3;
    // Shift-JIS with a stray lead byte, an invalid pair, a NUL and CR LF.
    record.text = std::string("\x93\xfa\x96\x7b\x81\r\n\xff\x00z\\", 11);
    return record;
}

TEST(RecoveryRecordTest, RoundTripsEveryByte) {
    // The header is made of lines, so a newline inside the path must not end its line. The last
    // double-byte character has a backslash as its second byte, which an escaping scheme could
    // mistake for its own.
    RecoveryRecord record = sampleRecord("/tmp/a b\n\x83\x5c.tex", 4242);
    record.processStart = 987654;
    std::optional<RecoveryRecord> decoded = decodeRecoveryRecord(encodeRecoveryRecord(record));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, record);
}

TEST(RecoveryRecordTest, RefusesDamagedFiles) {
    std::string whole = encodeRecoveryRecord(sampleRecord("/tmp/x.tex", 7));
    std::string flipped = whole;
    // Flipping one bit leaves the size as it was, so a length check alone would accept this copy.
    flipped[flipped.size() - 2] ^= 1;
    std::string longer = whole + "x";
    std::string badMagic = "X" + whole.substr(1);
    std::size_t header = whole.find("\n\n");
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), whole.substr(0, header),
                                       flipped, longer, badMagic, std::string()})
        EXPECT_FALSE(decodeRecoveryRecord(damaged)) << damaged;
}

TEST(ProcessIdentityTest, TellsRunningFromEnded) {
    ProcessIdentity self = ProcessIdentity::self();
    EXPECT_TRUE(self.running());
    // An id can be used again by a later process, so the same id with another start time counts as
    // ended.
    EXPECT_FALSE((ProcessIdentity{self.id, self.start + 1}.running()));
    EXPECT_FALSE((ProcessIdentity{endedProcessId(), 0}.running()));
}

class RecoveryFolderTest : public ::testing::Test {
protected:
    // Declared before the folder, whose initializer asks it for a path.
    test::TempDir dir;
    RecoveryFolder folder{dir.file("state/recovery")};
};

TEST_F(RecoveryFolderTest, OffersOnlyCopiesOfEndedProcesses) {
    int ended = endedProcessId();
    ASSERT_TRUE(folder.write(sampleRecord("/doc/a.tex", ended)));
    ASSERT_TRUE(folder.write(sampleRecord("/doc/a.tex", ProcessIdentity::self().id)));
    ASSERT_TRUE(folder.write(sampleRecord("/doc/other.tex", ended)));
    ASSERT_TRUE(folder.write(sampleRecord("", ended)));

    RecoveryFolder::Scan scan = folder.scan("/doc/a.tex");
    ASSERT_EQ(scan.offers.size(), 1u);
    EXPECT_EQ(scan.offers[0].record, sampleRecord("/doc/a.tex", ended));
    EXPECT_EQ(scan.offers[0].file, folder.fileFor("/doc/a.tex", ended));
    // An empty path stands for an untitled document: it matches only the copy saved with an empty
    // path and does not act as a wildcard.
    ASSERT_EQ(folder.scan("").offers.size(), 1u);
    EXPECT_EQ(folder.scan("").offers[0].record.documentPath, "");
    EXPECT_EQ(fs::status(folder.path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(RecoveryFolderTest, SetsDamagedFilesAsideUnread) {
    int ended = endedProcessId();
    ASSERT_TRUE(folder.write(sampleRecord("/doc/a.tex", ended)));
    std::string file = folder.fileFor("/doc/a.tex", ended);
    fs::resize_file(file, fs::file_size(file) - 4);

    RecoveryFolder::Scan scan = folder.scan("/doc/a.tex");
    EXPECT_TRUE(scan.offers.empty());
    ASSERT_EQ(scan.setAside, std::vector<std::string>{file + ".corrupt"});
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(file + ".corrupt"));
    // The renamed file is not picked up again, so damage is reported by one scan only.
    EXPECT_TRUE(folder.scan("/doc/a.tex").setAside.empty());
}

TEST_F(RecoveryFolderTest, WriterKeepsTheOrderOfSavesAndDiscards) {
    int self = ProcessIdentity::self().id;
    RecoveryWriter writer(folder);
    for (int i = 0; i < 50; ++i) {
        RecoveryRecord record = sampleRecord("/doc/a.tex", self);
        record.text = std::to_string(i);
        writer.save(record);
    }
    // Saves are queued, so the file can be compared only after flush. The last of the fifty, with
    // text 49, must be the one left.
    writer.flush();
    EXPECT_TRUE(writer.lastWriteSucceeded());
    EXPECT_EQ(dir.read("state/recovery/" +
                       fs::path(folder.fileFor("/doc/a.tex", self)).filename().string()),
              encodeRecoveryRecord([&] {
                  RecoveryRecord last = sampleRecord("/doc/a.tex", self);
                  last.text = "49";
                  return last;
              }()));
    writer.save(sampleRecord("/doc/a.tex", self));
    writer.discard("/doc/a.tex", self);
    writer.flush();
    EXPECT_FALSE(fs::exists(folder.fileFor("/doc/a.tex", self)));
    // Counts what is left in the folder, so a forgotten temporary file would fail this as well as
    // a save that landed after the discard.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 0);
}

TEST(RecoveryLocationTest, FollowsTheStateHome) {
    setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    EXPECT_EQ(RecoveryFolder::defaultLocation(), "/somewhere/state/Rinkado/Tsumikage/recovery");
    // The variable has to go before the fallback below HOME can show.
    unsetenv("XDG_STATE_HOME");
    setenv("HOME", "/home/writer", 1);
    EXPECT_EQ(RecoveryFolder::defaultLocation(),
              "/home/writer/.local/state/Rinkado/Tsumikage/recovery");
}

} // namespace
} // namespace tsk
