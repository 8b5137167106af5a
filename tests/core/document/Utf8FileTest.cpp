/*
 * Checks how UTF-8 files are recognised, how their byte order mark and line ends are taken off for
 * the editor and put back on saving, and how a document uses this. The first two tests work on
 * byte strings alone; the last goes through real files and the Utf8Native setting.
 */
#include "document/Utf8File.h"

#include "document/DocumentFixture.h"

#include <gtest/gtest.h>

using namespace tsk;
using namespace tsk::test;

namespace {

const std::string kBom = "\xef\xbb\xbf";
const std::string kNihon = "\xe6\x97\xa5\xe6\x9c\xac"; // 日本 in UTF-8
const std::string kSjisNihon = "\x93\xfa\x96\x7b";

TEST(Utf8FileTest, HoldsValidUtf8WithAByteAbove0x7F) {
    struct Case {
        std::string bytes;
        bool utf8;
    };
    // Plain ASCII counts as not UTF-8, although it is valid. Also refused are a stray continuation
    // byte, a surrogate (ed a0 80) and an overlong form (c0 af).
    const Case cases[] = {
        {kNihon, true},
        {kBom + "x", true},
        {"ascii only\n", false},
        {kSjisNihon, false},
        {kNihon + "\x80", false},
        {"\xed\xa0\x80", false},
        {"\xf0\x9f\x98\x80", true},
        {"\xc0\xaf", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8File::Holds(c.bytes), c.utf8) << c.bytes;
}

TEST(Utf8FileTest, TheEditorsTextAndTheFileBytesGoBothWays) {
    using LineEnds = Utf8File::LineEnds;
    struct Case {
        std::string bytes;
        Utf8File form;
        std::string text;
    };
    // Text without a line end is given Lf, and mixed ends are given AsRead, which leaves them
    // untouched both ways.
    const Case cases[] = {
        {kNihon + "\na\n", {false, LineEnds::Lf}, kNihon + "\r\na\r\n"},
        {kNihon + "\r\na\r\n", {false, LineEnds::CrLf}, kNihon + "\r\na\r\n"},
        {kBom + kNihon + "\r", {true, LineEnds::Cr}, kNihon + "\r\n"},
        {kBom + kNihon, {true, LineEnds::Lf}, kNihon},
        {kNihon + "\r\n\n\r", {false, LineEnds::AsRead}, kNihon + "\r\n\n\r"},
    };
    for (const Case& c : cases) {
        const Utf8File form = Utf8File::Of(c.bytes);
        EXPECT_EQ(form, c.form) << c.bytes;
        EXPECT_EQ(form.toText(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(form.toBytes(c.text), c.bytes) << c.bytes;
    }
}

using Utf8OpenTest = DocumentTest;

TEST_F(Utf8OpenTest, Utf8FilesAreHeldAsUtf8UnlessTheSettingSaysOtherwise) {
    dir.write("u.tex", kBom + kNihon + "\n");
    open("u.tex");
    EXPECT_TRUE(document.textEncoding().isUtf8());
    EXPECT_EQ(view.text, kNihon + "\r\n");
    view.text = "x" + view.text;
    document.SetModifiedFlag();
    ASSERT_TRUE(document.Save());
    // The mark stays in front of the typed x, and CR LF goes back to LF.
    EXPECT_EQ(dir.read("u.tex"), kBom + "x" + kNihon + "\n");

    // The setting takes effect at the next opening: the same file now shows its mark and bare LF
    // as they are.
    settings.WriteProfileInt("Settings", "Utf8Native", 0);
    open("u.tex");
    EXPECT_FALSE(document.textEncoding().isUtf8());
    EXPECT_EQ(view.text, kBom + "x" + kNihon + "\n");

    // Shift_JIS bytes are not valid UTF-8, so turning the setting on again does not change how
    // they are held.
    dir.write("s.tex", kSjisNihon + "\r\n");
    settings.WriteProfileInt("Settings", "Utf8Native", 1);
    open("s.tex");
    EXPECT_FALSE(document.textEncoding().isUtf8());
    EXPECT_EQ(view.text, kSjisNihon + "\r\n");
}

} // namespace
