/*
 * Pins down how a search history orders, replaces, limits and stores its entries. New texts go on
 * top, and an add may remove an older entry by one of two rules, caseless or case aware. Loading
 * and saving use numbered keys in a settings section, where an empty value ends the list.
 */
#include "edit/SearchHistory.h"

#include "settings/SettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tsk {
namespace {

using Entries = std::vector<std::string>;

// Adds go on top, so the oldest text must be added first to end up at the bottom.
SearchHistory historyOf(const Entries& oldestFirst) {
    SearchHistory history;
    for (const std::string& text : oldestFirst)
        history.AddCaseAware(text);
    return history;
}

TEST(SearchHistory, CaselessAddKeepsOneEntryOfTheNewestSpelling) {
    SearchHistory history;
    history.AddCaseless("abc");
    history.AddCaseless("ABC");
    EXPECT_EQ(history.entries(), Entries{"ABC"});
}

TEST(SearchHistory, TheSeventeenthTextPushesOutTheOldest) {
    SearchHistory history;
    for (int i = 0; i < 17; ++i)
        history.AddCaseless("text" + std::to_string(i));
    ASSERT_EQ(history.entries().size(), 16u);
    EXPECT_EQ(history.entries().front(), "text16");
    // Only 16 entries are kept: text0 has dropped out and text1 is now the oldest.
    EXPECT_EQ(history.entries().back(), "text1");
}

struct CaseAwareCase {
    const char* name;
    Entries before; // newest first
    std::string added;
    Entries after;
};

class CaseAwareTest : public ::testing::TestWithParam<CaseAwareCase> {};

TEST_P(CaseAwareTest, RemovesTheEntryTheRuleNames) {
    const CaseAwareCase& c = GetParam();
    SearchHistory history = historyOf(Entries(c.before.rbegin(), c.before.rend()));
    // The starting list is built with the method under test, so this makes sure it came out as
    // written before the real add.
    ASSERT_EQ(history.entries(), c.before);
    history.AddCaseAware(c.added);
    EXPECT_EQ(history.entries(), c.after);
}

// The first entry equal apart from case goes if its spelling is exact. Otherwise it stays and the
// next such entry goes, whatever its spelling. Adding abc to Abc, x, aBc therefore keeps Abc and
// removes aBc.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaseAwareTest,
    ::testing::Values(
        CaseAwareCase{"ExactFirstMatchGoes", {"x", "abc", "ABC"}, "abc", {"abc", "x", "ABC"}},
        CaseAwareCase{"OtherCaseAloneStays", {"abc"}, "ABC", {"ABC", "abc"}},
        CaseAwareCase{"NextCaselessMatchGoes", {"Abc", "x", "aBc"}, "abc", {"abc", "Abc", "x"}},
        CaseAwareCase{"NextExactMatchGoes", {"ABC", "abc"}, "abc", {"abc", "ABC"}},
        CaseAwareCase{"NewTextOnTop", {"a", "b"}, "c", {"c", "a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchHistory, LoadsUpToTheFirstEmptyEntryAndSavesInOrder) {
    test::TempDir dir;
    SettingsStore settings(dir.file("settings.json"));
    settings.WriteProfileString("Find", "List0", "first");
    settings.WriteProfileString("Find", "List1", "second");
    settings.WriteProfileString("Find", "List3", "after a gap");

    SearchHistory history;
    history.Load(settings, "Find");
    EXPECT_EQ(history.entries(), (Entries{"first", "second"}));

    history.AddCaseless("third");
    history.Save(settings, "Find");
    EXPECT_EQ(settings.GetProfileString("Find", "List0"), "third");
    EXPECT_EQ(settings.GetProfileString("Find", "List2"), "second");
    // The saved list now fills List0 to List2, so the old value in List3 has to be emptied. Left
    // there, it would close up with the list and reload as a fourth entry.
    EXPECT_EQ(settings.GetProfileString("Find", "List3"), "");

    SearchHistory reloaded;
    reloaded.Load(settings, "Find");
    EXPECT_EQ(reloaded.entries(), history.entries());
}

} // namespace
} // namespace tsk
