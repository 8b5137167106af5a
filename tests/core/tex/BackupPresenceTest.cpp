/*
 * Checks when the answer about backups is reused and when the folder is listed again. scans()
 * counts the listings, while the tests set the folder's time stamp and the clock by hand.
 */
#include "tex/BackupPresence.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tsk::test {
namespace {

namespace fs = std::filesystem;

class BackupPresenceTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string folder = dir.path().string() + "/";
    BackupPresence::Clock::time_point now{};
    // Reads now at every call, so a test moves time by changing the member, without sleeping.
    BackupPresence presence{[this] { return now; }};

    const fs::file_time_type start = fs::file_time_type::clock::now();

    void setFolderTime(int seconds) {
        // Call it after writing or removing files, since those change the folder's time
        // themselves.
        fs::last_write_time(dir.path(), start + std::chrono::seconds(seconds));
    }
};

TEST_F(BackupPresenceTest, IdlePassesListTheFolderOnce) {
    dir.write("a.tex", "x");
    for (int pass = 0; pass < 100; ++pass)
        EXPECT_FALSE(presence.HasBackups(folder));
    EXPECT_EQ(presence.scans(), 1);
}

TEST_F(BackupPresenceTest, ABackupAddedOrRemovedIsSeenAtOnce) {
    EXPECT_FALSE(presence.HasBackups(folder));
    dir.write("a.tex.bak", "x");
    setFolderTime(10);
    EXPECT_TRUE(presence.HasBackups(folder));
    fs::remove(dir.path() / "a.tex.bak");
    setFolderTime(20);
    EXPECT_FALSE(presence.HasBackups(folder));
    EXPECT_EQ(presence.scans(), 3);
}

TEST_F(BackupPresenceTest, AnotherFolderOrASecondLaterListsAgain) {
    TempDir other;
    other.write("b.bak", "x");
    setFolderTime(0);
    EXPECT_FALSE(presence.HasBackups(folder));
    EXPECT_TRUE(presence.HasBackups(other.path().string() + "/"));
    // Only the latest folder is remembered, so coming back costs a third listing.
    EXPECT_FALSE(presence.HasBackups(folder));
    EXPECT_EQ(presence.scans(), 3);
    // A change within one tick of the folder's time stamp shows a second later.
    dir.write("c.bak", "x");
    setFolderTime(0);
    EXPECT_FALSE(presence.HasBackups(folder));
    // The stamp is unchanged, so only the age of the answer, just over a second, forces the new
    // listing.
    now += std::chrono::milliseconds(1001);
    EXPECT_TRUE(presence.HasBackups(folder));
    EXPECT_FALSE(presence.HasBackups(""));
}

} // namespace
} // namespace tsk::test
