/*
 * Covers the "% TAB=" line that stores print settings at the top of a text: how it is built in the
 * document's encoding, how it is put in front of a text or replaces an older one, and how
 * calculation mode leaves it out of the printout. Expected values are compared as bytes, since the
 * line contains Japanese text.
 */
#include "export/print/PrintHeader.h"

#include "sjis/Cp932Codec.h"
#include "support/BothEncodings.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

// Turns the UTF-8 literals of this source into the Shift-JIS bytes that SettingsLine gives when no
// encoding is passed.
std::string sjis(const std::string& utf8) {
    return Cp932Codec::instance().fromUtf8(utf8).bytes;
}

TEST(PrintHeaderTest, SettingsLineBytes) {
    EXPECT_EQ(PrintHeader::SettingsLine(8, -13, 2, 1),
              sjis("% TAB=8\tFont=-13\tCOL=2\tMargin=1\t印刷設定：表幅・フォント・段組・余白\t"
                   "% 行は印刷されません。\r\n"));
    // Shift-JIS, not the UTF-8 of the source.
    EXPECT_NE(PrintHeader::SettingsLine(8, 0, 1, 1).find("\x88\xf3\x8d\xfc"), std::string::npos);
}

TEST(PrintHeaderTest, SettingsLineInTheDocumentsEncoding) {
    const char* line = "% TAB=4\tFont=0\tCOL=1\tMargin=2\t印刷設定：表幅・フォント・段組・余白\t"
                       "% 行は印刷されません。\r\n";
    for (TextEncoding encoding : test::kBothEncodings) {
        std::string bytes = PrintHeader::SettingsLine(4, 0, 1, 2, encoding);
        EXPECT_EQ(bytes, test::inEncoding(encoding, line)) << encoding.name();
        // The old line differs in content but starts with "% TAB=", so it is dropped along with
        // its line end, and the text after it must come through unchanged in both encodings.
        const std::string text = test::inEncoding(encoding, "% TAB=8 古い設定\r\n①\t髙");
        EXPECT_EQ(PrintHeader::WithSettingsLine(text, bytes),
                  bytes + test::inEncoding(encoding, "①\t髙"));
    }
}

TEST(PrintHeaderTest, WithSettingsLine) {
    const std::string line = PrintHeader::SettingsLine(12, -20, 3, 2);
    struct Case {
        std::string text;
        // Empty means that the text already begins with exactly this line, so there is nothing to
        // change.
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"1\t2\r\n", line + "1\t2\r\n"},
        {"", line},
        // An older settings line is replaced.
        {"%TAB=8\tCOL=1\t\r\n1\t2\r\n", line + "1\t2\r\n"},
        {"% TAB=8 only", line},
        // Another comment stays below.
        {"% table of sums\r\n1\r\n", line + "% table of sums\r\n1\r\n"},
        // "TAB=" counts only on a comment line.
        {"TAB=4\t\r\n", line + "TAB=4\t\r\n"},
        {line + "1\r\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintHeader::WithSettingsLine(c.text, line), c.expected) << c.text;
}

// The settings line starts with % itself, so calculation mode drops it together with "%note".
// Outside that mode a % line is ordinary text and is printed.
TEST(PrintHeaderTest, PrintedTextLeavesCommentLinesOutInCalculationModeOnly) {
    const std::string text = PrintHeader::SettingsLine(8, 0, 1, 1) + "1\t2\r\n%note\r\n3\t4\r\n";
    EXPECT_EQ(PrintHeader::PrintedText(text, true), "1\t2\r\n3\t4\r\n");
    EXPECT_EQ(PrintHeader::PrintedText(text, false), text);
}

} // namespace
} // namespace tsk
