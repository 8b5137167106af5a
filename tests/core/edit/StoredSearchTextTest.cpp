/*
 * Checks the form in which search texts are kept between documents of different encodings. A text
 * that CP932 can hold and give back unchanged is stored as CP932 bytes, and another is stored as
 * UTF-8 behind a mark. Texts enter from a document or from Unicode, and leave as the bytes of the
 * target document or as nothing where it cannot hold them. The history and settings carry the
 * stored form as it is.
 */
#include "edit/StoredSearchText.h"

#include "edit/SearchHistory.h"
#include "settings/SettingsStore.h"
#include "support/BothEncodings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tsk {
namespace {

namespace stored = stored_search_text;

// The UTF-8 byte order mark. Its presence tells the two stored forms apart.
const std::string kMark = "\xEF\xBB\xBF";

struct StoredCase {
    const char* name;
    const char* text;   // UTF-8
    bool storedAsCp932; // else as marked UTF-8
};

class StoredFormTest : public ::testing::TestWithParam<StoredCase> {};

// A text taken from a document of either encoding is stored the same way and
// comes back as that document's bytes in both encodings (where they hold it).
TEST_P(StoredFormTest, SameStoredFormFromEitherEncoding) {
    const StoredCase& c = GetParam();
    // The variable does not hide the namespace alias of the same name, because a name before :: is
    // looked up only among namespaces and types.
    std::string stored = stored::fromDocument(c.text, TextEncoding::Utf8());
    EXPECT_EQ(stored, c.storedAsCp932 ? test::inEncoding(TextEncoding::ShiftJis(), c.text)
                                      : kMark + c.text);
    for (TextEncoding encoding : test::kBothEncodings) {
        std::optional<std::string> bytes = test::tryInEncoding(encoding, c.text);
        // Both sides are optional, so for a text outside Shift_JIS this expects no value at all
        // and not a text with substitutes.
        EXPECT_EQ(stored::toDocument(stored, encoding), bytes) << encoding.name();
        if (bytes) {
            EXPECT_EQ(stored::fromDocument(*bytes, encoding), stored) << encoding.name();
        }
    }
    std::u16string unicode = stored::toUnicode(stored);
    EXPECT_EQ(TextEncoding::Utf8().encode(unicode).bytes, c.text);
    EXPECT_EQ(stored::fromUnicode(unicode), stored);
}

// The form is chosen for the whole text: one character outside CP932, such as the é in café, puts
// its ASCII neighbours in UTF-8 as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredFormTest,
    ::testing::Values(StoredCase{"Ascii", "abc", true}, StoredCase{"Kanji", "検索", true},
                      StoredCase{"CircledDigit", "①", true}, StoredCase{"VariantKanji", "髙", true},
                      StoredCase{"HalfWidthKatakana", "ｶﾅ", true},
                      StoredCase{"FourByteKanji", "𠮷野家", false}, StoredCase{"Emoji", "😀", false},
                      StoredCase{"Accented", "café", false},
                      StoredCase{"CombiningMark", "e\u0301", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredSearchText, ShiftJisBytesStayAsTheyAre) {
    // A stray lead byte has no Unicode form but keeps its place.
    const std::string bytes = "a\x81";
    EXPECT_EQ(stored::fromDocument(bytes, TextEncoding::ShiftJis()), bytes);
    EXPECT_EQ(stored::toDocument(bytes, TextEncoding::ShiftJis()), bytes);
}

TEST(StoredSearchText, UnicodeThatCp932ChangesOnTheWayBackIsStoredAsUtf8) {
    // WAVE DASH is written as CP932's 81 60, which reads back as FULLWIDTH TILDE.
    std::optional<std::string> stored = stored::fromUnicode(u"\u301C");
    ASSERT_TRUE(stored);
    // Had the CP932 form been chosen, a UTF-8 document would get the other character here and the
    // search would miss.
    EXPECT_EQ(stored::toDocument(*stored, TextEncoding::Utf8()), "\u301C");
    // Half of a surrogate pair is not valid Unicode, so it has no stored form. It is built from a
    // number because a string literal may not name it.
    EXPECT_FALSE(stored::fromUnicode(std::u16string(1, char16_t(0xD800))));
}

TEST(StoredSearchText, CaselessEqualityWithinEachForm) {
    EXPECT_TRUE(stored::equalsIgnoringCase(kMark + "𠮷abc", kMark + "𠮷ABC"));
    // The second byte of the character equals an ASCII A, so case folding has to go character by
    // character. The literal is split because \x41 would otherwise take the letters abc as more
    // hex digits.
    EXPECT_TRUE(stored::equalsIgnoringCase("\x83\x41"
                                           "abc",
                                           "\x83\x41"
                                           "ABC"));
    // Equal text in different forms does not compare equal. Plain ASCII is stored without the
    // mark, so the two do not meet in practice.
    EXPECT_FALSE(stored::equalsIgnoringCase(kMark + "abc", "abc"));
}

TEST(StoredSearchText, HistoryKeepsOldCp932EntriesAndStoresNewOnesReadably) {
    test::TempDir dir;
    SettingsStore settings(dir.file("settings.json"));
    // "検索" as every earlier version wrote it.
    settings.WriteProfileString("Find", "List0", "\x8C\x9F\x8D\xF5");
    SearchHistory history;
    history.Load(settings, "Find");
    history.AddCaseless(stored::fromDocument("𠮷", TextEncoding::Utf8()));
    history.AddCaseless(stored::fromDocument("①", TextEncoding::Utf8()));
    history.Save(settings, "Find");

    // Newest first: ① fits CP932 and needs no mark, 𠮷 gets one, and the old entry is written back
    // with the bytes it had.
    EXPECT_EQ(settings.GetProfileString("Find", "List0"), "\x87\x40");
    EXPECT_EQ(settings.GetProfileString("Find", "List1"), kMark + "𠮷");
    EXPECT_EQ(settings.GetProfileString("Find", "List2"), "\x8C\x9F\x8D\xF5");
    SearchHistory loaded;
    loaded.Load(settings, "Find");
    EXPECT_EQ(loaded.entries(), history.entries());
    // The old entry still works in a UTF-8 document, because a value without the mark is read as
    // CP932.
    EXPECT_EQ(stored::toDocument(loaded.entries()[2], TextEncoding::Utf8()), "検索");
}

} // namespace
} // namespace tsk
