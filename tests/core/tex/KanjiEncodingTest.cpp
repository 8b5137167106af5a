#include "tex/KanjiEncoding.h"

#include <gtest/gtest.h>

namespace tsk {
namespace {

TEST(KanjiEncodingTest, DetectsTheEncodingFromTheBytes) {
    struct Case {
        std::string bytes;
        const char* expected;
    };
    for (const auto& c :
         std::vector<Case>{{"\\section{\x82\xcd\x82\xb6\x82\xdf\x82\xc9}\r\n", "sjis"}, // はじめに
                           {"\x95\x5c\x8e\xa6", "sjis"}, // 表示, 0x5C trail
                           {"\\section{\xa4\xcf\xa4\xb8\xa4\xe1\xa4\xcb}\n", "euc"}, // はじめに
                           {"\x1b$B$O$8$a$K\x1b(B", "jis"},                          // はじめに
                           {"\\section{\xe3\x81\xaf\xe3\x81\x98}\n", "utf8"},        // はじ
                           {"\\documentclass{article}\n", ""}}) {
        EXPECT_EQ(KanjiEncoding::detect(c.bytes), c.expected) << c.bytes;
    }
}

TEST(KanjiEncodingTest, PlainAsciiFallsBackToTheTagThenShiftJis) {
    EXPECT_EQ(KanjiEncoding::fromTag("EUC-JP"), "euc");
    EXPECT_EQ(KanjiEncoding::fromTag("UTF8"), "utf8");
    EXPECT_EQ(KanjiEncoding::fromTag("UTF-16"), "");
    EXPECT_EQ(KanjiEncoding::forFile("/nonexistent/a.tex", "ISO-2022-JP"), "jis");
    EXPECT_EQ(KanjiEncoding::forFile("/nonexistent/a.tex", ""), "sjis");
}

} // namespace
} // namespace tsk
