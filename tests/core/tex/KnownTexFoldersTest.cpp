/*
 * Checks the search for TeX program folders against made-up TeX Live trees and the fixed system
 * folders at the end of the standard list.
 */
#include "tex/KnownTexFolders.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tsk::test {
namespace {

TEST(KnownTexFoldersTest, TakesTheNewestYearOfTeXLive) {
    TempDir root;
    for (const char* folder :
         {"2021/bin/x86_64-linux", "2023/bin/x86_64-linux", "texmf-local", "2024/tlpkg"})
        std::filesystem::create_directories(root.path() / folder);
    // 2024 is newer but has no bin folder, so 2023 is taken.
    EXPECT_EQ(KnownTexFolders::newestTexLive(root.path().string()),
              root.file("2023/bin/x86_64-linux") + "/");
}

TEST(KnownTexFoldersTest, WithoutTeXLiveOnlyTheSystemFoldersRemain) {
    TempDir root;
    EXPECT_EQ(KnownTexFolders::newestTexLive(root.path().string()), "");
    EXPECT_EQ(KnownTexFolders::newestTexLive(root.file("missing")), "");
    auto folders = KnownTexFolders::standard();
    ASSERT_GE(folders.size(), 2u);
    // Counted from the end, since an installed TeX Live may add folders in front.
    EXPECT_EQ(folders[folders.size() - 2], "/usr/local/bin/");
    EXPECT_EQ(folders.back(), "/usr/bin/");
}

} // namespace
} // namespace tsk::test
