/*
 * Checks SettingsStore, which keeps sections of integer and text entries in a JSON file. The tests
 * write through one store and then read through the same store, through a second store on the same
 * path, or from the file's bytes, so both the values and the stored form are covered. They go on
 * to names with unusual bytes, damaged and protected files, several writers at once and large
 * sections. The fixture gives each test its own folder, and the settings file does not exist until
 * a test writes it.
 */
#include "settings/SettingsStore.h"

#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tsk {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // Members are built in this order and need it: the path comes from the folder, and the store
    // from the path. They are destroyed in reverse, so the folder goes last.
    test::TempDir dir;
    std::string path = dir.file("Rinkado/Tsumikage.json");
    SettingsStore store{path};
};

TEST_F(SettingsStoreTest, EmptyStoreGivesDefaults) {
    EXPECT_EQ(store.GetProfileInt("Settings", "TabStops", 8), 8);
    EXPECT_EQ(store.GetProfileString("Settings", "TeX", "platex"), "platex");
    EXPECT_EQ(store.GetProfileString("Settings", "TeX"), "");
    // Reading must not create the file; that is left to the first write.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingsStoreTest, WriteCreatesFoldersAndReadsBack) {
    store.WriteProfileInt("Settings", "Line", 2);
    store.WriteProfileString("Settings", "TeX", std::string("/usr/bin/platex"));
    EXPECT_EQ(store.GetProfileInt("Settings", "Line", 0), 2);
    EXPECT_EQ(store.GetProfileString("Settings", "TeX"), "/usr/bin/platex");
    // A new store has nothing in memory, so this value can come only from the file.
    EXPECT_EQ(SettingsStore(path).GetProfileInt("Settings", "Line", 0), 2);
}

TEST_F(SettingsStoreTest, NamesIgnoreAsciiCaseAndKeepFirstSpelling) {
    store.WriteProfileInt("Settings", "input", 0);
    EXPECT_EQ(store.GetProfileInt("Settings", "Input", 1), 0);
    // This must change the existing entry. A second entry in capitals would show up in the text
    // searched below, where the first spelling has to remain.
    store.WriteProfileInt("SETTINGS", "INPUT", 1);
    EXPECT_EQ(store.GetProfileInt("settings", "iNpUt", 0), 1);
    const std::string text = dir.read("Rinkado/Tsumikage.json");
    EXPECT_NE(text.find("\"Settings\""), std::string::npos);
    EXPECT_NE(text.find("\"input\""), std::string::npos);
    EXPECT_EQ(text.find("INPUT"), std::string::npos);
    EXPECT_EQ(text.find("SETTINGS"), std::string::npos);
}

TEST_F(SettingsStoreTest, ShiftJisSecondBytesAreNotCaseFolded) {
    // The second bytes, 0x41 and 0x61, are the ASCII codes of A and a. Folding case byte by byte
    // would make the two names equal, and the second write would overwrite the first.
    const std::string a = "\x83\x41";     // katakana A
    const std::string small = "\x83\x61"; // small katakana YA
    store.WriteProfileInt("Colors", a, 1);
    store.WriteProfileInt("Colors", small, 2);
    EXPECT_EQ(store.GetProfileInt("Colors", a, 0), 1);
    EXPECT_EQ(store.GetProfileInt("Colors", small, 0), 2);
}

TEST_F(SettingsStoreTest, IntegersAreThirtyTwoBitWords) {
    store.WriteProfileInt("Font", "Height", -16);
    store.WriteProfileInt("ColorTB", "BackColor", 0xffffff);
    EXPECT_EQ(store.GetProfileInt("Font", "Height", 0), -16);
    EXPECT_EQ(store.GetProfileInt("ColorTB", "BackColor", 0), 0xffffff);
    // 4294967295 is 0xFFFFFFFF, which as a signed 32-bit word is -1. 4294967296 needs a 33rd bit
    // and 1.5 is no integer, so both read as the default, 7.
    dir.write("Rinkado/Tsumikage.json", R"({"S": {"a": 4294967295, "b": 4294967296, "c": 1.5}})");
    EXPECT_EQ(store.GetProfileInt("S", "a", 0), -1);
    EXPECT_EQ(store.GetProfileInt("S", "b", 7), 7);
    EXPECT_EQ(store.GetProfileInt("S", "c", 7), 7);
}

TEST_F(SettingsStoreTest, WrongTypeReadsAsDefault) {
    // Nothing is converted between the types: the text "4" does not read as the number 4, nor the
    // number 3 below as the text "3".
    store.WriteProfileString("Settings", "TabStops", std::string("4"));
    EXPECT_EQ(store.GetProfileInt("Settings", "TabStops", 8), 8);
    store.WriteProfileInt("Settings", "TeX", 3);
    EXPECT_EQ(store.GetProfileString("Settings", "TeX", "platex"), "platex");
}

TEST_F(SettingsStoreTest, NullTextDeletesEntry) {
    store.WriteProfileString("TeXFile", "/home/a/x.tex", std::string("/home/a/main.tex"));
    store.WriteProfileString("TeXFile", "/home/a/y.tex", std::string("/home/a/main.tex"));
    // The entry is deleted under a different spelling of its section and name, and its neighbor
    // y.tex has to stay.
    store.WriteProfileString("texfile", "/HOME/A/X.TEX", std::nullopt);
    EXPECT_EQ(store.GetProfileString("TeXFile", "/home/a/x.tex", "none"), "none");
    EXPECT_EQ(store.GetProfileString("TeXFile", "/home/a/y.tex"), "/home/a/main.tex");
    // Deleting from a section that does not exist must not create that section as a side effect.
    store.WriteProfileString("Nowhere", "x", std::nullopt);
    EXPECT_EQ(dir.read("Rinkado/Tsumikage.json").find("Nowhere"), std::string::npos);
}

TEST_F(SettingsStoreTest, DeleteSectionDeletesAllItsEntries) {
    store.WriteProfileInt("Caret", "/a.texcL", 10);
    store.WriteProfileInt("Caret", "/a.texcH", 2);
    store.WriteProfileInt("Settings", "Line", 1);
    store.DeleteSection("CARET");
    EXPECT_EQ(store.GetProfileInt("Caret", "/a.texcL", 0), 0);
    EXPECT_EQ(store.GetProfileInt("Caret", "/a.texcH", 0), 0);
    EXPECT_EQ(store.GetProfileInt("Settings", "Line", 0), 1);
    // A deleted section can be filled again; the deletion leaves nothing behind that blocks later
    // writes.
    store.WriteProfileInt("Caret", "/b.texcL", 5);
    EXPECT_EQ(store.GetProfileInt("Caret", "/b.texcL", 0), 5);
}

// The label names the test case and so must be letters and digits; the bytes are a std::string
// because they may contain zero bytes.
struct OddName {
    const char* label;
    std::string bytes;
};

// Takes its store and folder from the fixture and its bytes from the parameter interface, which
// TEST_P requires.
class SettingsOddNameTest : public SettingsStoreTest,
                            public ::testing::WithParamInterface<OddName> {};

TEST_P(SettingsOddNameTest, NamesAndValuesRoundTripByteForByte) {
    const std::string& bytes = GetParam().bytes;
    // The same bytes serve as section, entry and value, so each place where text enters the file
    // has to keep them.
    store.WriteProfileString(bytes, bytes, bytes);
    store.WriteProfileInt("Caret", bytes + "cL", 42);
    // Reading through a new store makes the bytes go through the file and back.
    SettingsStore fresh(path);
    EXPECT_EQ(fresh.GetProfileString(bytes, bytes, "missing"), bytes);
    EXPECT_EQ(fresh.GetProfileInt("Caret", bytes + "cL", 0), 42);
}

// The bytes include sequences that are not valid UTF-8, which JSON text cannot hold as they are.
// Texts with a zero byte are given a length, 4 for a zero followed by %41, since a constructor
// from the bare literal would stop at the zero. LooksEscaped and PercentText make sure that
// ordinary text resembling an escape is not decoded on reading.
INSTANTIATE_TEST_SUITE_P(
    Bytes, SettingsOddNameTest,
    ::testing::Values(
        OddName{"Slashes", "/home/user/doc/paper.tex"},
        OddName{"Backslashes", "C:\\Users\\a\\paper.tex"}, OddName{"Quotes", "say \"hi\" 'there'"},
        OddName{"Equals", "a=b==c"}, OddName{"Utf8Japanese", "/home/ユーザー/論文.tex"},
        OddName{"Cp932", "\x98\x5f\x95\xb6\x5c\x83\x41.tex"}, // ronbun, backslash-trail, katakana
        OddName{"LoneHighBytes", "\xff\xfe\x80"}, OddName{"LooksEscaped", std::string("\0%41", 4)},
        OddName{"PercentText", "100%41"}, OddName{"Controls", "tab\there\r\nnew"},
        OddName{"EmbeddedNul", std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsStoreTest, EntriesWrittenTogetherEndAsWrittenOneByOne) {
    const std::vector<SettingsStore::Entry> entries{
        {"Colors", "Str1", std::string("\\item")},
        {"Colors", "\\item", 0x112233},
        {"colors", "Str2", std::string("\x83\x5c")},
        {"Colors", "\x83\x5c", 7},
        {"Colors", "\\ITEM", 0x445566}, // same name: the later value wins
        {"Colors", "Str1", 5},          // another type replaces the text
        {"ColorTB", "TextColor", 0},
    };
    // Both stores start with the same entry, so the batch has to merge into a section that already
    // exists.
    store.WriteProfileInt("Colors", "$", 255);
    SettingsStore oneByOne(dir.file("one-by-one.json"));
    oneByOne.WriteProfileInt("Colors", "$", 255);
    for (const SettingsStore::Entry& entry : entries) {
        // An entry's value is either an int or a text, and the alternative it holds decides which
        // single write matches it.
        if (std::holds_alternative<int>(entry.value))
            oneByOne.WriteProfileInt(entry.section, entry.entry, std::get<int>(entry.value));
        else
            oneByOne.WriteProfileString(entry.section, entry.entry,
                                        std::get<std::string>(entry.value));
    }
    store.WriteProfileEntries(entries);
    // Whole files are compared, so the order of entries, the spelling of names and the layout must
    // agree as well as the values.
    EXPECT_EQ(dir.read("Rinkado/Tsumikage.json"), dir.read("one-by-one.json"));
    EXPECT_EQ(store.GetProfileInt("Colors", "\\item", -1), 0x445566);
}

TEST_F(SettingsStoreTest, Cp932TextIsKeptApartFromLookalikeText) {
    const std::string raw = "\x83\x41";
    store.WriteProfileString("Colors", "Str1", raw);
    // This text is a zero byte followed by %83A, which spells out the two raw bytes 83 41 above.
    // If it were stored unchanged in a form that also marks raw bytes, the two could not be told
    // apart on reading.
    store.WriteProfileString("Colors", "Str2", std::string("\0%83A", 5));
    EXPECT_EQ(store.GetProfileString("Colors", "Str1"), raw);
    EXPECT_EQ(store.GetProfileString("Colors", "Str2"), std::string("\0%83A", 5));
}

TEST_F(SettingsStoreTest, FileThatIsNotJsonIsMovedAsideAndReadsEmpty) {
    std::filesystem::create_directories(dir.path() / "Rinkado");
    dir.write("Rinkado/Tsumikage.json", "{\"Settings\": {\"Line\": 2,");
    // The read itself moves the broken file aside and then gives the default. The content is kept
    // under the .corrupt name, so the next write can start a new file without losing it.
    EXPECT_EQ(store.GetProfileInt("Settings", "Line", 0), 0);
    EXPECT_EQ(dir.read("Rinkado/Tsumikage.json.corrupt"), "{\"Settings\": {\"Line\": 2,");
    EXPECT_FALSE(std::filesystem::exists(path));
    store.WriteProfileInt("Settings", "Line", 1);
    EXPECT_EQ(SettingsStore(path).GetProfileInt("Settings", "Line", 0), 1);
}

TEST_F(SettingsStoreTest, NonObjectJsonIsMovedAsideOnWrite) {
    std::filesystem::create_directories(dir.path() / "Rinkado");
    // This is valid JSON, but its top level is a list and cannot hold sections, so it is treated
    // like a damaged file.
    dir.write("Rinkado/Tsumikage.json", "[1, 2, 3]");
    store.WriteProfileInt("Settings", "Line", 1);
    EXPECT_EQ(dir.read("Rinkado/Tsumikage.json.corrupt"), "[1, 2, 3]");
    EXPECT_EQ(store.GetProfileInt("Settings", "Line", 0), 1);
}

TEST_F(SettingsStoreTest, UnknownMembersSurviveWrites) {
    std::filesystem::create_directories(dir.path() / "Rinkado");
    // Notes is not a section, and 1.5 and null are not values the store reads, yet writing an
    // unrelated entry has to carry them over.
    dir.write("Rinkado/Tsumikage.json", R"({"Notes": "kept", "S": {"f": 1.5, "n": null}})");
    store.WriteProfileInt("S", "x", 1);
    const std::string text = dir.read("Rinkado/Tsumikage.json");
    EXPECT_NE(text.find("\"kept\""), std::string::npos);
    EXPECT_NE(text.find("1.5"), std::string::npos);
    EXPECT_NE(text.find("null"), std::string::npos);
}

// Writing what a setting already holds leaves the file alone: no rewrite, no
// fsync. The program does this at every start for several settings.
TEST_F(SettingsStoreTest, RewritingTheStoredValueLeavesTheFileAlone) {
    struct Case {
        const char* stored;
        int written;
        bool rewritten;
    };
    // Equality goes by type as well as value: 1.0 and the text "1" are not the integer 1, so
    // writing 1 replaces them, while -16 over -16 does nothing.
    const Case cases[] = {
        {"0", 0, false}, {"1", 1, false},  {"-16", -16, false},
        {"2", 1, true},  {"1.0", 1, true}, {"\"1\"", 1, true},
    };
    std::filesystem::create_directories(dir.path() / "Rinkado");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        dir.write("Rinkado/Tsumikage.json",
                  std::string(R"({"Settings": {"PdfSizeNo": )") + c.stored + "}}");
        // The word struct is needed, because a function named stat hides the type of that name.
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        // A new store for each case keeps anything remembered from the previous file out of the
        // comparison.
        SettingsStore(path).WriteProfileInt("Settings", "PdfSizeNo", c.written);
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        // A rewrite puts a new file in place of the old one, which gives it another inode number.
        // An equal number therefore means that the file was not replaced.
        EXPECT_EQ(after.st_ino != before.st_ino, c.rewritten);
        // 99 is none of the written values, so a failed read cannot look like a success.
        EXPECT_EQ(SettingsStore(path).GetProfileInt("Settings", "PdfSizeNo", 99), c.written);
    }
}

TEST_F(SettingsStoreTest, ChangeByAnotherWriterIsSeenByNextRead) {
    store.WriteProfileInt("Settings", "English", 0);
    // This read gives the store a chance to remember the content, so the next ones show that a
    // remembered copy is not trusted blindly.
    EXPECT_EQ(store.GetProfileInt("Settings", "English", 5), 0);
    SettingsStore other(path);
    other.WriteProfileInt("Settings", "English", 1);
    EXPECT_EQ(store.GetProfileInt("Settings", "English", 5), 1);
    // A hand edit of the same size is seen too.
    dir.write("Rinkado/Tsumikage.json", R"({"Settings": {"English": 2}})");
    EXPECT_EQ(store.GetProfileInt("Settings", "English", 5), 2);
}

TEST_F(SettingsStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int count = 80;
    // Forked before the parent's store has been used, so the child inherits no settings already
    // read. The child also makes a store of its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore mine(path);
        for (int i = 0; i < count; ++i)
            mine.WriteProfileInt("Caret", "child" + std::to_string(i), i + 1);
        // _exit ends the child without running destructors or exit handlers, so it neither touches
        // the fixture's copy of the folder nor goes on with the parent's tests.
        _exit(0);
    }
    // The two processes fill different sections of the same file. A writer that read the file,
    // changed it and put it back without excluding the other would drop entries the other had
    // added in between.
    for (int i = 0; i < count; ++i)
        store.WriteProfileString("Find", "List" + std::to_string(i), "p" + std::to_string(i));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that crashed or was killed would have written too little, so this is settled before
    // the entries are counted.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    SettingsStore fresh(path);
    for (int i = 0; i < count; ++i) {
        // The child stored i + 1, so its first value is 1 and differs from the default 0 that a
        // lost entry would give.
        EXPECT_EQ(fresh.GetProfileInt("Caret", "child" + std::to_string(i), 0), i + 1);
        EXPECT_EQ(fresh.GetProfileString("Find", "List" + std::to_string(i)),
                  "p" + std::to_string(i));
    }
}

TEST_F(SettingsStoreTest, UnwritableFolderIsIgnoredAndLeavesFileIntact) {
    store.WriteProfileInt("Settings", "Line", 1);
    // Without write permission on the folder no file can be created or renamed in it, even though
    // the settings file itself stays writable.
    std::filesystem::permissions(dir.path() / "Rinkado", std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_exec);
    // Root is allowed to write regardless of the mode, so the actual right is asked for instead of
    // assumed.
    const bool writable = access((dir.path() / "Rinkado").c_str(), W_OK) == 0;
    if (!writable)
        store.WriteProfileInt("Settings", "Line", 2);
    // Permissions come back before the skip and the checks, either of which may end the test, so
    // that the folder's content can be removed afterwards.
    std::filesystem::permissions(dir.path() / "Rinkado", std::filesystem::perms::owner_all);
    if (writable)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_EQ(store.GetProfileInt("Settings", "Line", 0), 1);
    // The folder holds two entries, both from the first write; the failed one must not add to
    // them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "Rinkado"), {}), 2);
}

// A settings file that exists but cannot be read, or that its owner made
// read-only, is left exactly as it is by every write.
class ProtectedSettingsFileTest : public SettingsStoreTest {
protected:
    const std::string original = R"({"Settings": {"TeX": "uplatex"}})";

    // The fixture's members are already built at this point, but the store has not been used, so
    // its first access finds this file.
    ProtectedSettingsFileTest() {
        std::filesystem::create_directories(dir.path() / "Rinkado");
        dir.write("Rinkado/Tsumikage.json", original);
    }

    // Goes through the three kinds of change, an integer, a text and the deletion of a section,
    // each of which would alter the original content if it got through.
    void writeSome() {
        store.WriteProfileInt("Settings", "Line", 2);
        store.WriteProfileString("Settings", "TeX", std::string("platex"));
        store.DeleteSection("Settings");
    }

    static bool runningAsRoot() { return ::geteuid() == 0; }
};

TEST_F(ProtectedSettingsFileTest, UnreadableFileIsReportedAndNeverWritten) {
    // Mode bits do not hold root back, so the file would be readable and the test would have
    // nothing to show.
    if (runningAsRoot())
        GTEST_SKIP() << "root reads a file of mode 000";
    ::chmod(path.c_str(), 0);
    EXPECT_TRUE(store.unreadable());
    // An unreadable file gives defaults like an empty store, but it is neither moved aside nor
    // replaced as a damaged one would be.
    EXPECT_EQ(store.GetProfileString("Settings", "TeX", "default"), "default");
    writeSome();
    ::chmod(path.c_str(), 0600);
    // The mode has been set back to 0600 just before, because the test needs to read the file
    // itself.
    EXPECT_EQ(dir.read("Rinkado/Tsumikage.json"), original);
    // The flag picks the language, Japanese for false and English for true; the path is part of
    // both texts.
    EXPECT_EQ(store.unreadableMessage(false),
              "設定ファイル " + path + " を読み取れません。\n設定の変更は保存されません。");
    EXPECT_EQ(store.unreadableMessage(true),
              "The settings file " + path +
                  " cannot be read.\nChanges to the settings will not be saved.");
}

TEST_F(ProtectedSettingsFileTest, ReadOnlyFileIsNeitherReplacedNorMadeWritable) {
    ::chmod(path.c_str(), 0444);
    struct stat before {};
    ::stat(path.c_str(), &before);
    // Read-only is not unreadable: values are still served and nothing is reported, although
    // writes have no effect.
    EXPECT_FALSE(store.unreadable());
    EXPECT_EQ(store.GetProfileString("Settings", "TeX"), "uplatex");
    writeSome();
    struct stat after {};
    ::stat(path.c_str(), &after);
    // Renaming a new file over this one needs rights on the folder only, so mode 0444 alone would
    // not prevent it; the same inode shows that it did not happen. There is no skip for root, so
    // the mode has to be respected even by a user who could write anyway.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 0777, 0444u);
    EXPECT_EQ(dir.read("Rinkado/Tsumikage.json"), original);
}

TEST_F(ProtectedSettingsFileTest, FifoReadsAsUnreadableWithoutWaiting) {
    // mkfifo fails if the path already exists, so the file made by the fixture has to go first.
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer appears. None ever does here, so a
    // store that opened it that way would hang the test.
    EXPECT_EQ(store.GetProfileInt("Settings", "Line", 7), 7);
    EXPECT_TRUE(store.unreadable());
    writeSome();
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

TEST_F(SettingsStoreTest, LargeSectionKeepsEveryEntryThroughAWrite) {
    constexpr int count = 3000;
    std::filesystem::create_directories(dir.path() / "Rinkado");
    // The JSON is put together by hand to avoid 3000 separate writes. The comma goes before each
    // entry but the first, giving "0": "m0", "1": "m1" and so on.
    std::string text = "{\"TeXFile\": {";
    for (int i = 0; i < count; ++i)
        text += (i ? ", \"" : "\"") + std::to_string(i) + "\": \"m" + std::to_string(i) + "\"";
    dir.write("Rinkado/Tsumikage.json", text + "}}");
    // One entry is removed from the middle and one added, each under another spelling of the
    // section, so any entry lost or shifted by the rewrite shows in the loop below.
    store.WriteProfileString("texfile", "1500", std::nullopt);
    store.WriteProfileString("TEXFILE", "new", std::string("n"));
    SettingsStore fresh(path);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(fresh.GetProfileString("TeXFile", std::to_string(i)),
                  i == 1500 ? "" : "m" + std::to_string(i));
    EXPECT_EQ(fresh.GetProfileString("TeXFile", "NEW"), "n");
}

// Puts an environment variable back as it was when the test began.
class SavedVariable {
public:
    // A variable that is unset leaves value_ empty, while one set to an empty text is kept as
    // such, so the destructor can restore either state.
    explicit SavedVariable(const char* name) : name_(name) {
        const char* value = std::getenv(name);
        if (value)
            value_ = value;
    }
    ~SavedVariable() {
        if (value_)
            setenv(name_, value_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // The pointer is kept and used again in the destructor, so the name has to outlive the object,
    // as a string literal does.
    const char* name_;
    std::optional<std::string> value_;
};

TEST(SettingsUserFilePath, OverrideWinsElseXdgConfig) {
    // The three values are saved before the first setenv, and the destructors restore them even if
    // a check fails.
    const SavedVariable settings("TSUMIKAGE_SETTINGS");
    const SavedVariable config("XDG_CONFIG_HOME");
    const SavedVariable home("HOME");
    setenv("TSUMIKAGE_SETTINGS", "/tmp/x/s.json", 1);
    EXPECT_EQ(SettingsStore::userFilePath(), "/tmp/x/s.json");
    unsetenv("TSUMIKAGE_SETTINGS");
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    // The override has to be unset first, as it would win over this folder. It names the whole
    // file, whereas XDG_CONFIG_HOME gives just a base to which the program's folder and file name
    // are added.
    EXPECT_EQ(SettingsStore::userFilePath(), "/tmp/cfg/Rinkado/Tsumikage.json");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/u", 1);
    // With neither variable set, .config in the home folder is the base, the default of the XDG
    // base directory convention.
    EXPECT_EQ(SettingsStore::userFilePath(), "/home/u/.config/Rinkado/Tsumikage.json");
}

} // namespace
} // namespace tsk
