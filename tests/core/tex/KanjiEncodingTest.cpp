/*
 * Checks how the short encoding name for a TeX run is chosen. detect judges bytes alone and gives
 * an empty string for ASCII; forFile and forCompile then fall back to the tag or to the document's
 * encoding.
 */
#include "tex/KanjiEncoding.h"

#include "support/TempDir.h"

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
    // A tag without a matching name gives an empty string, not the default; "sjis" comes in only
    // through forFile.
    EXPECT_EQ(KanjiEncoding::fromTag("UTF-16"), "");
    // The file does not exist, so there are no bytes to judge and the tag decides.
    EXPECT_EQ(KanjiEncoding::forFile("/nonexistent/a.tex", "ISO-2022-JP"), "jis");
    EXPECT_EQ(KanjiEncoding::forFile("/nonexistent/a.tex", ""), "sjis");
}

// The document's own encoding decides for the document; another target's
// bytes decide for it, the document's encoding only when they do not.
TEST(KanjiEncodingTest, CompileFollowsTheDocumentsEncoding) {
    test::TempDir dir;
    dir.write("ascii.tex", "\\documentclass{ujarticle}\n");
    dir.write("sjis.tex", "\x82\xcd\x82\xb6\x82\xdf\x82\xc9\r\n");
    // f0 a0, ae and b7 also have the shape of Shift_JIS characters, so the answer "utf8" needs the
    // UTF-8 reading to be preferred.
    dir.write("utf8.tex", "\xf0\xa0\xae\xb7\n"); // 𠮷
    const std::string document = dir.file("ascii.tex");
    struct Case {
        const char* target;
        TextEncoding encoding;
        const char* tag;
        const char* expected;
    };
    // When the target is the document itself, UTF-8 held by the editor beats even a Shift_JIS tag,
    // while a document held as Shift_JIS takes the encoding its tag names. For another target the
    // bytes win, and missing.tex, which has none, takes the document's "utf8".
    for (const Case& c : {Case{"ascii.tex", TextEncoding::ShiftJis(), "", "sjis"},
                          Case{"ascii.tex", TextEncoding::ShiftJis(), "EUC-JP", "euc"},
                          Case{"utf8.tex", TextEncoding::ShiftJis(), "", "utf8"},
                          Case{"ascii.tex", TextEncoding::Utf8(), "", "utf8"},
                          Case{"ascii.tex", TextEncoding::Utf8(), "Shift_JIS", "utf8"},
                          Case{"sjis.tex", TextEncoding::Utf8(), "", "sjis"},
                          Case{"utf8.tex", TextEncoding::Utf8(), "", "utf8"},
                          Case{"missing.tex", TextEncoding::Utf8(), "", "utf8"}}) {
        SCOPED_TRACE(std::string(c.target) + " in " + std::string(c.encoding.name()));
        EXPECT_EQ(KanjiEncoding::forCompile(dir.file(c.target), document, c.encoding, c.tag),
                  c.expected);
    }
}

} // namespace
} // namespace tsk
