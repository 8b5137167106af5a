/*
 * Checks how the caret offset and first visible line of a document are kept in the settings store
 * between sessions, and when they are dropped. Save writes two integers to the "Caret" section,
 * keyed by the file path plus "cL" or "cH", and Load reads them back. Prune and
 * ForgetMissingRecentFiles clean up by the "Recent File List" section, so that list has to be
 * filled before they run.
 */
#include "view/CaretMemory.h"

#include "settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

class CaretMemoryTest : public ::testing::Test {
protected:
    // The keys count from 1, so files[0] is stored as File1. An empty string is stored too and
    // leaves a gap in the list.
    void setRecent(const std::vector<std::string>& files) {
        for (std::size_t i = 0; i < files.size(); ++i)
            store.WriteProfileString("Recent File List", "File" + std::to_string(i + 1), files[i]);
    }
    int entry(const std::string& section, const std::string& name) const {
        // -1 stands for a missing key, which works because the tests store no negative numbers.
        return store.GetProfileInt(section, name, -1);
    }

    test::TempDir dir;
    // Built from dir, so dir must be declared first; the store is then also destroyed before the
    // folder object.
    SettingsStore store{dir.file("settings.json")};
};

TEST_F(CaretMemoryTest, SaveAndLoad) {
    CaretMemory::Save(store, "/d/a.tex", 120, 7);
    EXPECT_EQ(entry("Caret", "/d/a.texcL"), 120);
    EXPECT_EQ(entry("Caret", "/d/a.texcH"), 7);
    auto remembered = CaretMemory::Load(store, "/d/a.tex");
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->offset, 120);
    EXPECT_EQ(remembered->firstVisibleLine, 7);
    EXPECT_FALSE(CaretMemory::Load(store, "/d/b.tex"));
}

TEST_F(CaretMemoryTest, CaretAtOffsetZeroDeletesTheEntries) {
    CaretMemory::Save(store, "/d/a.tex", 120, 7);
    // Offset 0 is where a document opens anyway, so the earlier pair is removed and the line
    // number 3 is not kept either.
    CaretMemory::Save(store, "/d/a.tex", 0, 3);
    EXPECT_EQ(entry("Caret", "/d/a.texcL"), -1);
    EXPECT_EQ(entry("Caret", "/d/a.texcH"), -1);
    EXPECT_FALSE(CaretMemory::Load(store, "/d/a.tex"));
}

TEST_F(CaretMemoryTest, UnnamedDocumentStoresNothing) {
    CaretMemory::Save(store, "", 120, 7);
    // An empty path would leave the bare suffix as the key.
    EXPECT_EQ(entry("Caret", "cL"), -1);
}

TEST_F(CaretMemoryTest, StoredOffsetZeroIsNothingToRestore) {
    store.WriteProfileInt("Caret", "/d/a.texcL", 0);
    store.WriteProfileInt("Caret", "/d/a.texcH", 5);
    EXPECT_FALSE(CaretMemory::Load(store, "/d/a.tex"));
}

TEST_F(CaretMemoryTest, PruneKeepsOnlyRecentFiles) {
    setRecent({"/d/a.tex", "/d/b.tex", "/d/c.tex"});
    CaretMemory::Save(store, "/d/a.tex", 10, 1);
    CaretMemory::Save(store, "/d/c.tex", 30, 3);
    CaretMemory::Save(store, "/d/old.tex", 40, 4);
    CaretMemory::Prune(store);
    EXPECT_EQ(entry("Caret", "/d/a.texcL"), 10);
    EXPECT_EQ(entry("Caret", "/d/a.texcH"), 1);
    EXPECT_EQ(entry("Caret", "/d/c.texcL"), 30);
    EXPECT_EQ(entry("Caret", "/d/c.texcH"), 3);
    // b.tex is on the recent list but had no caret saved, and pruning must not invent an entry for
    // it.
    EXPECT_EQ(entry("Caret", "/d/b.texcL"), -1);
    EXPECT_EQ(entry("Caret", "/d/old.texcL"), -1);
    EXPECT_EQ(entry("Caret", "/d/old.texcH"), -1);
    // No copy may be left behind under this second section name.
    EXPECT_EQ(entry("CaretTemp", "/d/a.texcL"), -1);
}

TEST_F(CaretMemoryTest, PruneStopsAtTheFirstEmptyRecentEntry) {
    // The gap at File2 ends the list, so c.tex at File3 counts as not recent and loses its caret.
    setRecent({"/d/a.tex", "", "/d/c.tex"});
    CaretMemory::Save(store, "/d/a.tex", 10, 1);
    CaretMemory::Save(store, "/d/c.tex", 30, 3);
    CaretMemory::Prune(store);
    EXPECT_EQ(entry("Caret", "/d/a.texcL"), 10);
    EXPECT_EQ(entry("Caret", "/d/c.texcL"), -1);
}

TEST_F(CaretMemoryTest, PruneWithoutAnyRecentCaretLeavesTheSection) {
    setRecent({"/d/a.tex"});
    // The only saved caret belongs to a file off the list. With no recent caret to keep, the
    // section stays as it was, old entry included.
    CaretMemory::Save(store, "/d/old.tex", 40, 4);
    CaretMemory::Prune(store);
    EXPECT_EQ(entry("Caret", "/d/old.texcL"), 40);
}

TEST_F(CaretMemoryTest, MissingRecentFilesAreForgotten) {
    dir.write("here.tex", "x");
    const std::string here = dir.file("here.tex");
    const std::string gone = dir.file("gone.tex");
    // Both files are on the list and have a caret; only their presence on disk differs.
    setRecent({here, gone});
    CaretMemory::Save(store, here, 10, 1);
    CaretMemory::Save(store, gone, 20, 2);
    CaretMemory::ForgetMissingRecentFiles(store);
    EXPECT_TRUE(CaretMemory::Load(store, here));
    EXPECT_FALSE(CaretMemory::Load(store, gone));
    EXPECT_EQ(entry("Caret", gone + "cH"), -1);
}

} // namespace
} // namespace tsk
