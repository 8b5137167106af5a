// "% !TeX encoding = ..." in the first lines of a document, honoured on open.
#include "EncodingTestFixture.h"
#include "tex/FileEncoding.h"

#include <gtest/gtest.h>

using namespace tsk;
using namespace tsk::test;

namespace {

using EncodingDeclarationTest = EncodingTest;

// kSjisHalfKana read as EUC-JP, as nkf guesses it, in Shift_JIS.
const std::string kSjisOfEucHalfKana = "\x89\x51\x8a\x53";
// EUC-JP writes a half-width katakana as 0x8e followed by the byte that Shift_JIS uses alone, so
// this is kSjisKana, b1 b2, with a prefix on each character.
const std::string kEucHalfKana = "\x8e\xb1\x8e\xb2";

// The line end is a parameter because a file declared with LF is held with CR LF once it has been
// converted; such a row calls this with "\n" for the bytes and "\r\n" for the text.
std::string declaring(const std::string& name, const std::string& lineEnd = "\n") {
    return "% !TeX encoding = " + name + lineEnd;
}

std::string twentyLines(const std::string& lineEnd = "\n") {
    std::string text;
    for (int line = 0; line < 20; ++line)
        text += "%" + lineEnd;
    return text;
}

struct OpenCase {
    const char* name;
    std::string bytes;
    // The encoding taken and the text the editor holds afterwards.
    std::string tag;
    std::string text;
    // Whether the user is told that the declaration does not fit.
    bool told = false;
};

const OpenCase kOpenCases[] = {
    {"UTF-8", declaring("UTF-8") + kUtf8 + "\n", "UTF-8",
     declaring("UTF-8", "\r\n") + kSjis + "\r\n"},
    {"UTF-8 with a byte-order mark", kUtf8Bom + declaring("utf8", "\r\n") + kUtf8 + "\r\n", "UTF-8",
     declaring("utf8", "\r\n") + kSjis + "\r\n"},
    {"Shift_JIS over nkf's guess of EUC-JP",
     declaring("Shift_JIS", "\r\n") + kSjisHalfKana + "\r\n", "Shift_JIS",
     declaring("Shift_JIS", "\r\n") + kSjisHalfKana + "\r\n"},
    {"sjis, spelled otherwise", declaring("sjis") + kSjis + kSjisKana + "\n", "Shift_JIS",
     declaring("sjis") + kSjis + kSjisKana + "\n"},
    {"EUC-JP", declaring("EUC-JP") + kEuc + kEucHalfKana + "\n", "EUC-JP",
     declaring("EUC-JP", "\r\n") + kSjis + kSjisKana + "\r\n"},
    {"UTF-8 for ASCII text", declaring("UTF-8") + "\\section{A}\n", "UTF-8",
     declaring("UTF-8", "\r\n") + "\\section{A}\r\n"},
    {"EUC-JP for ASCII text", declaring("EUC-JP") + "\\section{A}\n", "EUC-JP",
     declaring("EUC-JP", "\r\n") + "\\section{A}\r\n"},
    {"UTF-8 contradicted by Shift_JIS bytes", declaring("UTF-8") + kSjis + "\n", "Shift_JIS",
     declaring("UTF-8") + kSjis + "\n", true},
    {"Shift_JIS contradicted by UTF-8 bytes", declaring("Shift_JIS") + kUtf8 + "\n", "UTF-8",
     declaring("Shift_JIS", "\r\n") + kSjis + "\r\n", true},
    {"EUC-JP contradicted by Shift_JIS bytes", declaring("EUC-JP") + kSjis + "\n", "Shift_JIS",
     declaring("EUC-JP") + kSjis + "\n", true},
    {"Shift_JIS contradicted by a cut two-byte character", declaring("Shift_JIS") + kSjis + "\x93",
     "Shift_JIS", declaring("Shift_JIS") + kSjis + "\x93", true},
    {"line 21 is not read", twentyLines() + declaring("Shift_JIS") + kSjisHalfKana + "\n", "EUC-JP",
     twentyLines("\r\n") + declaring("Shift_JIS", "\r\n") + kSjisOfEucHalfKana + "\r\n"},
    {"an encoding the editor does not know", declaring("latin1") + kEuc + "\n", "EUC-JP",
     declaring("latin1", "\r\n") + kSjis + "\r\n"},
};

} // namespace

// Each file is opened as its declaration says when its bytes fit it, as the
// guess says otherwise; a save without an edit gives every file back as it was.
TEST_F(EncodingDeclarationTest, TheDeclaredEncodingWinsWhenTheBytesFitIt) {
    int number = 0;
    for (const OpenCase& c : kOpenCases) {
        // The prompter is shared by all rows, so without this a message from an earlier row would
        // be counted against the next.
        prompter.messages.clear();
        const std::string name = "declared" + std::to_string(++number) + ".tex";
        open(name, c.bytes);
        EXPECT_EQ(tags.current, c.tag) << c.name;
        EXPECT_EQ(view.text, c.text) << c.name;
        // This stops the test on a mismatch because messages[0] is read next and needs to exist.
        ASSERT_EQ(prompter.messages.size(), c.told ? 1u : 0u) << c.name;
        if (c.told) {
            EXPECT_NE(prompter.messages[0].text.find("% !TeX encoding = "), std::string::npos);
        }

        // The text stays as the conversion left it, so the save has to rebuild the bytes from it:
        // a dropped byte-order mark comes back and CR LF becomes LF again where the file had LF.
        document.SetModifiedFlag();
        EXPECT_TRUE(document.Save()) << c.name;
        EXPECT_EQ(dir.read(name), c.bytes) << c.name;
    }
}

// An ASCII file that declares its encoding gets the first Japanese text
// written in that encoding.
TEST_F(EncodingDeclarationTest, ASaveWritesTheDeclaredEncoding) {
    struct Case {
        std::string declared;
        std::string written;
    };
    const std::string head = "\\section{A}\n";
    // The converted files get the line end of their first lines, so the appended CR LF is written
    // as LF. The Shift_JIS file is held unconverted, so its appended line keeps CR LF below lines
    // that end in LF.
    for (const Case& c : {Case{"UTF-8", kUtf8 + "\n"}, Case{"EUC-JP", kEuc + "\n"},
                          Case{"Shift_JIS", kSjis + "\r\n"}}) {
        open("ascii.tex", declaring(c.declared) + head);
        view.text += kSjis + "\r\n";
        document.SetModifiedFlag();
        ASSERT_TRUE(document.Save()) << c.declared;
        EXPECT_EQ(dir.read("ascii.tex"), declaring(c.declared) + head + c.written) << c.declared;
        EXPECT_EQ(tags.current, c.declared);
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(EncodingDeclarationTest, TheForcedDetectionGuessesWhateverTheDocumentSays) {
    open("kana.tex", declaring("Shift_JIS") + kSjisHalfKana + "\n");
    // Proves that the declaration was honoured first, so the change to EUC-JP below can only come
    // from the forced call.
    ASSERT_EQ(tags.current, "Shift_JIS");
    converter.AutoConvert(true);
    EXPECT_EQ(tags.current, "EUC-JP");
    EXPECT_EQ(view.text, declaring("Shift_JIS", "\r\n") + kSjisOfEucHalfKana + "\r\n");
}

TEST(FileEncodingFitsTest, BytesAreWellFormedInTheDeclaredEncoding) {
    struct Case {
        const char* encoding;
        std::string bytes;
        bool fits;
    };
    // Fitting is about form, not likelihood. As Shift_JIS, kUtf8 splits into e6 97, a5, e6 9c, ac,
    // e8 aa and a last 9e that lacks its second byte. The marked ASCII row must fail too, although
    // ef bb and bf would pass by shape. In EUC-JP, 8f starts three bytes, and 8e takes no second
    // byte as high as e0. ISO-2022-JP is refused even for ASCII.
    const Case cases[] = {
        {"UTF-8", "ascii", true},
        {"UTF-8", kUtf8, true},
        {"UTF-8", kUtf8.substr(0, 2), false},
        {"UTF-8", kSjis, false},
        {"Shift_JIS", "ascii", true},
        {"Shift_JIS", kSjis + kSjisKana, true},
        {"Shift_JIS", "\x93", false},
        {"Shift_JIS", "\x93\x0a", false},
        {"Shift_JIS", "\x80", false},
        {"Shift_JIS", "\xfd", false},
        {"Shift_JIS", kUtf8, false},
        {"Shift_JIS", kUtf8Bom + "ascii", false},
        {"EUC-JP", "ascii", true},
        {"EUC-JP", kEuc + kEucHalfKana, true},
        {"EUC-JP", "\x8f\xb0\xa1", true},
        {"EUC-JP", "\x8f\xb0", false},
        {"EUC-JP", "\x8e\xe0", false},
        {"EUC-JP", "\xc6", false},
        {"EUC-JP", kSjis, false},
        {"EUC-JP", kUtf8, false},
        {"ISO-2022-JP", "ascii", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileEncoding::Fits(c.encoding, c.bytes), c.fits)
            << c.encoding << " " << ::testing::PrintToString(c.bytes);
    }
}
