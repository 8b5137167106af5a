/*
 * Checks what can be read from the raw bytes of a file and how it becomes nkf options, without
 * running nkf. Inspect finds the byte-order mark, byte order and line ends; the tests then set the
 * name themselves, and the two option strings for loading and saving follow from both.
 */
#include "tex/FileEncoding.h"

#include <gtest/gtest.h>

using namespace tsk;

TEST(FileEncodingTest, TellsValidUtf8WithNonAsciiBytes) {
    struct Case {
        std::string bytes;
        bool utf8;
    };
    // Pure ASCII is valid UTF-8 but gives false, since it says nothing about the encoding. A mark
    // alone is enough for true.
    const Case cases[] = {
        {"caf\xc3\xa9", true},
        {"\xe6\x97\xa5\xf0\x9f\x98\x80", true},
        {"\xef\xbb\xbf", true},
        {"plain ASCII", false},
        {"\x93\xfa\x96\x7b", false}, // Shift_JIS
        {"x\xb1\xb2", false},        // half-width katakana
        {"\xc0\xaf", false},         // overlong
        {"\xed\xa0\x80", false},     // surrogate
        {"\xf4\x90\x80\x80", false}, // past U+10FFFF
        {"\xe6\x97", false},         // cut short
        {std::string("\xff\xfe\x41\x00", 4), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileEncoding::IsNonAsciiUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(FileEncodingTest, FindsTheMarkByteOrderAndLineEnds) {
    using LineEnds = FileEncoding::LineEnds;
    // In UTF-16 line ends are found in two-byte units: 0a 00 after the mark ff fe is LF, 00 0d 00
    // 0a after fe ff is CR LF.
    FileEncoding utf16 = FileEncoding::Inspect(std::string("\xff\xfe\x41\x00\x0a\x00", 6));
    EXPECT_TRUE(utf16.byteOrderMark);
    EXPECT_TRUE(utf16.littleEndian);
    EXPECT_EQ(utf16.lineEnds, LineEnds::Lf);
    FileEncoding big = FileEncoding::Inspect(std::string("\xfe\xff\x00\x0d\x00\x0a", 6));
    EXPECT_FALSE(big.littleEndian);
    EXPECT_EQ(big.lineEnds, LineEnds::CrLf);
    EXPECT_TRUE(FileEncoding::Inspect("\xef\xbb\xbfx\r").byteOrderMark);
    EXPECT_EQ(FileEncoding::Inspect("x\r").lineEnds, LineEnds::Cr);
    EXPECT_EQ(FileEncoding::Inspect("x").lineEnds, LineEnds::None);
    EXPECT_EQ(FileEncoding::Inspect("a\r\nb\n").lineEnds, LineEnds::Mixed);
}

TEST(FileEncodingTest, OptionsNameTheInputAndKeepTheForm) {
    FileEncoding utf8 = FileEncoding::Inspect("\xe6\x97\xa5\n");
    utf8.name = "UTF-8";
    EXPECT_EQ(utf8.toEditorOptions(), " -W8 -sx -Lw -c ");
    EXPECT_EQ(utf8.fromEditorOptions(), " -S -w80 -x -Lu ");
    FileEncoding utf16 = FileEncoding::Inspect(std::string("\xff\xfe\x41\x00\x0d\x00\x0a\x00", 8));
    utf16.name = "UTF-16";
    EXPECT_EQ(utf16.toEditorOptions(), " -W16L -sx -Lw -c ");
    EXPECT_EQ(utf16.fromEditorOptions(), " -S -w16L -x -Lw ");
    // With mixed line ends both directions leave out the -L option, because unifying the ends on
    // loading could not be undone on saving.
    FileEncoding mixed = FileEncoding::Inspect("a\r\nb\n");
    mixed.name = "EUC-JP";
    EXPECT_EQ(mixed.toEditorOptions(), " -E -sx ");
    EXPECT_EQ(mixed.fromEditorOptions(), " -S -e -x ");
    // Without a name no input encoding is given, which leaves the guess to nkf, and nothing is
    // converted back on saving.
    FileEncoding unknown;
    EXPECT_EQ(unknown.toEditorOptions(), " -sx -Lw -c ");
    EXPECT_FALSE(unknown.convertsOnSave());
    EXPECT_TRUE(FileEncoding::IsShiftJis("CP932"));
    EXPECT_TRUE(FileEncoding::IsShiftJis("Windows-31J"));
}
