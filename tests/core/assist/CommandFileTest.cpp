/*
 * Checks how the command list is cut out of a command file's text, filtered by letter and length
 * and read from disk, and that the built-in notes and markers have the expected bytes. The list
 * tests share the constant kFile, which passes through CommandFile::Section before Entries sees
 * it, so that words in the leading notes are not taken for entries. Texts are Shift_JIS with CR LF
 * breaks; utf8 converts them where an expected value is written in Japanese.
 */
#include "assist/CommandFile.h"

#include "assist/CommandFileTexts.h"
#include "sjis/Cp932Codec.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tsk {
namespace {

using Entries = std::vector<std::string>;

std::string utf8(const std::string& sjis) {
    return Cp932Codec::instance().toUtf8(sjis);
}

// The notes hold "section{" to prove that text before the markers is not listed, and blanks and
// tabs follow both markers. The last line, "star", lacks its CR LF on purpose. Any change here
// also changes the lists expected by the letter cases below.
const std::string kFile =
    "notes\r\nsection{ is not here\r\n\\COMMANDS \t x\r\n%a \t\t y\r\n"
    "alpha\t9\r\naleph%\x83\x41\x83\x8C\x83\x74\t3\r\nand\t2\r\n\r\n\r\n%A\r\n"
    "Alpha\t1\r\n\r\n\r\n%s\r\nsection{\t8\r\nsubsection{\t7\r\nsum\t6\r\n"
    "SI\t5\r\nse\t1\r\nsetlength\t1\r\nstar";

TEST(CommandFileTest, SectionStartsAtTheMarkerAfterCommands) {
    EXPECT_TRUE(CommandFile::Section(kFile).starts_with("%a \t\t y\r\nalpha"));
    // Without a "\COMMANDS" line the first "%a" starts the section; without either marker the
    // whole text is the section, leading break included.
    EXPECT_TRUE(CommandFile::Section("x\r\n%a\r\nab\t1\r\n").starts_with("%a\r\nab"));
    EXPECT_EQ(CommandFile::Section("\r\nabc\t1\r\n"), "\r\nabc\t1\r\n");
    // "%a" in the notes before "\COMMANDS" does not count.
    EXPECT_TRUE(
        CommandFile::Section("%a note\r\n\\COMMANDS\r\n%a\r\nxy\r\n").starts_with("%a\r\nxy"));
}

struct EntriesCase {
    char letter;
    int minimum;
    Entries expected;
};

class CommandFileEntries : public ::testing::TestWithParam<EntriesCase> {};

TEST_P(CommandFileEntries, ListsTheLetterInFileOrder) {
    const EntriesCase& c = GetParam();
    EXPECT_EQ(CommandFile::Entries(CommandFile::Section(kFile), c.letter, c.minimum), c.expected);
}

// "SI" stands in the %s group yet is listed under 'S' alone: the letter is compared with the entry
// itself, not with the group header.
INSTANTIATE_TEST_SUITE_P(
    Letters, CommandFileEntries,
    ::testing::Values(
        // Four letters by default: "and" stays out; the description comes along.
        EntriesCase{'a', 4, Entries{"alpha", "aleph%\x83\x41\x83\x8C\x83\x74"}},
        EntriesCase{'a', 2, Entries{"alpha", "aleph%\x83\x41\x83\x8C\x83\x74", "and"}},
        // Case-sensitive first letter; a last line without CR LF is no entry.
        EntriesCase{'s', 4, Entries{"section{", "subsection{", "setlength"}},
        EntriesCase{'s', 2, Entries{"section{", "subsection{", "sum", "se", "setlength"}},
        EntriesCase{'S', 2, Entries{"SI"}}, EntriesCase{'q', 2, Entries{}}));

TEST(CommandFileTest, LineFeedsReadAsCrLf) {
    test::TempDir dir;
    std::string crLf = kFile;
    std::string lineFeeds;
    for (char c : crLf)
        if (c != '\r')
            lineFeeds += c;
    dir.write("lf.mme", lineFeeds);
    // Lone LF and CR LF are mixed, so a reader that settles on one kind for the whole file fails.
    // "above" has neither tab nor count and is still an entry.
    dir.write("mixed.mme", "\\COMMANDS\r\n%a\nalpha\t1\r\nalign\t1\nabove\n");
    EXPECT_EQ(CommandFile::Read(dir.file("lf.mme")), crLf);
    EXPECT_EQ(CommandFile::Entries(CommandFile::Section(CommandFile::Read(dir.file("mixed.mme"))),
                                   'a', 4),
              (Entries{"alpha", "align", "above"}));
}

TEST(CommandFileTest, ReadsMissingFileAsEmpty) {
    EXPECT_EQ(CommandFile::Read("/nonexistent/input_tex.mme"), "");
}

TEST(CommandFileTextsTest, NotesHaveTheirLinesAndEndWithCrLf) {
    for (bool english : {false, true}) {
        std::string notes = CommandFileTexts::Notes(english);
        int lines = 0;
        // Stepping on by 2 passes the break just found, so each CR LF counts once, including the
        // one that opens the notes.
        for (std::size_t at = notes.find("\r\n"); at != std::string::npos;
             at = notes.find("\r\n", at + 2))
            ++lines;
        EXPECT_EQ(lines, english ? 28 : 44);
        EXPECT_TRUE(notes.starts_with("\r\ninput_tex.mme \r\n"));
        EXPECT_TRUE(notes.ends_with("] \r\n"));
        // The breaks on both sides pin the length: a row of 80 signs does not satisfy the search
        // for 79.
        EXPECT_NE(notes.find("\r\n" + std::string(79, '%') + "\r\n"), std::string::npos);
        EXPECT_NE(notes.find("\r\n" + std::string(80, '%') + "\r\n"), std::string::npos);
    }
    std::string japanese = CommandFileTexts::Notes(false);
    EXPECT_NE(japanese.find("\r\naleph%\x83\x41\x83\x8C\x83\x74\t333\r\n"), std::string::npos);
    // Half-width katakana stay single bytes; lines 9 and 11 begin with U+3000.
    EXPECT_NE(japanese.find("\t\x81\x75\xCD\xD9\xCC\xDF\x81\x76"), std::string::npos);
    EXPECT_NE(japanese.find("\r\n\x81\x40\x82\xC9\x82\xE6\x82\xC1\x82\xC4"), std::string::npos);
    EXPECT_NE(utf8(japanese).find("\r\n　また別の TeX ファイルを用いて"), std::string::npos);
}

TEST(CommandFileTextsTest, MarkersAreTwoLinesWithoutFinalBreak) {
    EXPECT_EQ(CommandFileTexts::Markers(true),
              "\\COMMANDS \t Don't write \"\\COMMANDS\" in the above part. \r\n%a \t\t Don't "
              "write \"%a\" in the above part. ");
    EXPECT_EQ(utf8(CommandFileTexts::Markers(false)),
              "\\COMMANDS \t 上の部分に \"\\COMMANDS\" は書かないで下さい。\r\n%a \t\t 上の部分に "
              "\"%a\" は書かないで下さい。");
}

} // namespace
} // namespace tsk
