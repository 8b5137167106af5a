// The messages of logs that TeX Live's platex, uplatex, pbibtex and mendex
// write for small documents made here.
#include "tex/TexLogParser.h"

#include "process/PosixProcessRunner.h"
#include "support/TempDir.h"
#include "tex/CompileMessages.h"

#include <gtest/gtest.h>
#include <map>

namespace tsk::test {
namespace {

using namespace std::chrono_literals;

// One document with the single message that must be found in its logs. An empty file means that
// the entry may name any file or none; the line must still match, so such cases give 0. The
// message need only be a part of the entry's text.
struct LogCase {
    const char* name;
    const char* engine;
    std::map<std::string, std::string> files; // name -> UTF-8 text; "main.tex" is compiled
    std::vector<std::string> tools;           // run after the engine: "pbibtex", "mendex"
    LogEntryKind kind;
    const char* file; // relative to the folder
    int line;
    const char* message; // a part of the message
};

const char* const kHead = "\\documentclass{jarticle}\n\\begin{document}\n";
const char* const kUHead = "\\documentclass{ujarticle}\n\\begin{document}\n";

// The body has to end with a line feed, so that \end{document} gets a line of its own.
std::string document(const char* head, const std::string& body) {
    return head + body + "\\end{document}\n";
}

const LogCase kCases[] = {
    {"UndefinedControlSequence",
     "platex",
     {{"main.tex", document(kHead, "本文\n\\undefinedmacro\n")}},
     {},
     LogEntryKind::Error,
     "main.tex",
     4,
     "Undefined control sequence."},
    {"UndefinedControlSequenceUplatex",
     "uplatex",
     {{"main.tex", document(kUHead, "本文\n\n\\undefinedmacro\n")}},
     {},
     LogEntryKind::Error,
     "main.tex",
     5,
     "Undefined control sequence."},
    {"MissingDollar",
     "platex",
     {{"main.tex", document(kHead, "a $x^2\n\nb\n")}},
     {},
     LogEntryKind::Error,
     "main.tex",
     4,
     "Missing $ inserted."},
    {"RunawayArgument",
     "platex",
     {{"main.tex", document(kHead, "\\textbf{abc (x\n\ndef}\n")}},
     {},
     LogEntryKind::Error,
     "main.tex",
     5,
     "Paragraph ended before"},
    {"UndefinedReference",
     "platex",
     {{"main.tex", document(kHead, "\n\nSee \\ref{nowhere}.\n")}},
     {},
     LogEntryKind::Reference,
     "main.tex",
     5,
     "Reference `nowhere' on page 1 undefined"},
    {"OverfullHbox",
     "platex",
     {{"main.tex", document(kHead, "x\n\\hbox to 10pt{This text (far) too wide}\n")}},
     {},
     LogEntryKind::BadBox,
     "main.tex",
     4,
     "Overfull \\hbox"},
    {"OverfullParagraph",
     "platex",
     {{"main.tex", document(kHead, "\\parbox{2cm}{Some\n\\mbox{unbreakableunbreakableunbreakable} "
                                   "text}\n")}},
     {},
     LogEntryKind::BadBox,
     "main.tex",
     4,
     "too wide) in paragraph at lines 4--4"},
    {"MissingFile",
     "platex",
     {{"main.tex", document(kHead, "x\n\\input{nosuchfile}\n")}},
     {},
     LogEntryKind::Error,
     "main.tex",
     4,
     "File `nosuchfile.tex' not found."},
    {"CitationBibTeXCannotFind",
     "platex",
     {{"main.tex",
       document(kHead, "\\cite{nokey}\n\\bibliographystyle{jplain}\n\\bibliography{refs}\n")},
      {"refs.bib", "@book{other, author={A}, title={T}, publisher={P}, year=2000}\n"}},
     {"pbibtex"},
     LogEntryKind::Bibliography,
     "",
     0,
     "I didn't find a database entry for \"nokey\""},
    {"MissingBibliographyDatabase",
     "platex",
     {{"main.tex",
       document(kHead, "\\cite{nokey}\n\\bibliographystyle{jplain}\n\\bibliography{none}\n")}},
     {"pbibtex"},
     LogEntryKind::Bibliography,
     "main.aux",
     4,
     "I couldn't open database file none.bib"},
    {"ErrorInsideInputFile",
     "platex",
     {{"main.tex", document(kHead, "(a\n\\input{chap}\n")},
      {"chap.tex", "1\n2\n3\n4\n5\n6\n\\badcmd here (paren\n8\n"}},
     {},
     LogEntryKind::Error,
     "chap.tex",
     7,
     "Undefined control sequence."},
    {"BlanksAndJapaneseInFileName",
     "platex",
     {{"main.tex", document(kHead, "\\input{\"sub dir/付録 A\"}\n")},
      {"sub dir/付録 A.tex", "a\nb\n\\oops\n"}},
     {},
     LogEntryKind::Error,
     "sub dir/付録 A.tex",
     3,
     "Undefined control sequence."},
    {"NameTeXBreaksOverTwoLines",
     "platex",
     {{"main.tex",
       document(kHead, "\\input{とても長い日本語のファイル名を持つサブフォルダの中の章ファイル/"
                       "長い章の名前です}\n")},
      {"とても長い日本語のファイル名を持つサブフォルダの中の章ファイル/長い章の名前です.tex",
       "x\n\\wrong\n"}},
     {},
     LogEntryKind::Error,
     "とても長い日本語のファイル名を持つサブフォルダの中の章ファイル/長い章の名前です.tex",
     2,
     "Undefined control sequence."},
    {"MasterFileAgainAfterAnInputFile",
     "platex",
     {{"main.tex", document(kHead, "\\input{chap}\n\\undefinedafter\n")},
      {"chap.tex", "(text in parentheses)\n"}},
     {},
     LogEntryKind::Error,
     "main.tex",
     4,
     "Undefined control sequence."},
    {"Utf8ErrorInAnInputFileInAJapaneseFolder",
     "uplatex",
     {{"main.tex", document(kUHead, "𠮷野家の髙橋さん①。\n\\input{資料/第二章}\n")},
      {"資料/第二章.tex", "% 😀 の章\n\n髙橋さん①\\undefinedmacro の段落。\n"}},
     {},
     LogEntryKind::Error,
     "資料/第二章.tex",
     3,
     "Undefined control sequence."},
    // TeX breaks the message where a 3-byte character no longer fits: the two
    // halves join without a blank.
    {"Utf8WarningBrokenBeforeAWideCharacter",
     "uplatex",
     {{"main.tex", document(kUHead, "𠮷\n\\PackageWarning{テスト}{長い警告文です。長い警告文です。"
                                    "長い警告文です。長い警告文です。𠮷髙①}\n")}},
     {},
     LogEntryKind::Warning,
     "main.tex",
     4,
     "長い警告文です。長い警告文です。長い警告文です。長い警告文です。𠮷髙①"},
    {"IndexWarning",
     "platex",
     {{"main.tex", "\\documentclass{jarticle}\n\\makeindex\n\\begin{document}\n"
                   "x\\index{b}\\index{a@\\}}\n\\end{document}\n"}},
     {"mendex"},
     LogEntryKind::Index,
     "main.idx",
     2,
     "Warning: Incomplete first argument"},
    {"IndexRangeWarning",
     "platex",
     {{"main.tex", "\\documentclass{jarticle}\n\\makeindex\n\\begin{document}\n"
                   "x\\index{x|(}\n\\end{document}\n"}},
     {"mendex"},
     LogEntryKind::Index,
     "",
     0,
     "Warning: Unmatched range opening operator '(',x."},
};

// Runs the real programs, which must be on the machine for these cases to pass. GoogleTest builds
// a new fixture for each case, so each has its own temp folder and finds no .aux or .log of
// another.
class TexLogParserTest : public ::testing::TestWithParam<LogCase> {
protected:
    TempDir dir;
    PosixProcessRunner runner;

    void write(const std::string& name, const std::string& text) {
        auto path = dir.path() / name;
        // Names such as "sub dir/付録 A.tex" need their folder first. For main.tex the parent is the
        // temp folder itself, and creating a folder that exists is no error.
        std::filesystem::create_directories(path.parent_path());
        dir.write(name, text);
    }

    void run(const std::string& program, std::vector<std::string> arguments) {
        // The programs start inside the temp folder, so they find "main" and the input files by
        // relative name and leave their logs there.
        ProcessSpec launch{program, std::move(arguments), dir.path().string() + "/", {}};
        HiddenResult result = runner.runHidden(launch, 120s);
        // Only the outcome counts, not the exit code: TeX ends with an error code for most of
        // these documents, and that is what they are for. A program that does not start or runs
        // past 120 seconds fails here. The assertion leaves only this helper; compile goes on
        // after it.
        ASSERT_EQ(result.outcome, HiddenOutcome::Finished) << program;
    }

    LogEntries compile(const LogCase& c) {
        for (const auto& [name, text] : c.files)
            write(name, text);
        // In nonstopmode TeX does not wait for input at an error, which would otherwise hold the
        // test until the time limit.
        run(c.engine, {"-interaction=nonstopmode", "main"});
        // The tools read the .aux or .idx file that the engine has just written, so they cannot
        // run before it.
        for (const auto& tool : c.tools)
            run(tool, {"main"});
        // The messages come from the files left in the folder, not from the output of the
        // programs, so reading has to wait until the last of them has ended.
        return CompileMessages::read(CompileTarget::fromPath(dir.file("main.tex")));
    }
};

// Lists what was found for the failure text, one entry per row; the kind appears as the number of
// its enumerator.
std::string describe(const LogEntries& entries) {
    std::string text;
    for (const auto& entry : entries)
        text += std::to_string(static_cast<int>(entry.kind)) + " " + entry.file + ":" +
                std::to_string(entry.line) + " " + entry.message + "\n";
    return text;
}

// Besides the expected message, this checks the whole list. The order check compares the kinds as
// enumerators, so it depends on the order in which LogEntryKind declares them: moving one there
// changes what passes here. Other entries than the expected one are allowed, as a document can
// cause further messages.
TEST_P(TexLogParserTest, FindsTheMessageWithItsFileAndLine) {
    const LogCase& c = GetParam();
    LogEntries entries = compile(c);
    // Entries carry full paths, so the relative name of the case is completed first. An empty name
    // stays empty and turns the file comparison off.
    std::string file = *c.file ? dir.file(c.file) : "";
    bool found = false;
    for (const auto& entry : entries)
        found = found || (entry.kind == c.kind && entry.line == c.line &&
                          (file.empty() || entry.file == file) &&
                          entry.message.find(c.message) != std::string::npos);
    EXPECT_TRUE(found) << describe(entries);
    // Errors come first, each kind in the order written.
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_LE(entries[i - 1].kind, entries[i].kind);
    // Nothing is put on files TeX did not read: "(" in texts opens no file.
    for (const auto& entry : entries)
        EXPECT_TRUE(entry.file.empty() || std::filesystem::exists(entry.file)) << entry.file;
}

// The name of the case becomes part of the test name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(RealLogs, TexLogParserTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The paths are worked out from the text alone: nothing under /work has to exist, and the callback
// answers false for every name. "./../up.tex" is joined to /work/doc/ and loses one folder, giving
// /work/up.tex; a name that starts with "/" is kept as it is.
TEST(TexLogParserNames, AreFullPathsFromTheCompileFolder) {
    TexLogParser parser("/work/doc/", "/work/doc/main.tex",
                        [](const std::string&) { return false; });
    EXPECT_EQ(parser.fullPath("./chap.tex"), "/work/doc/chap.tex");
    EXPECT_EQ(parser.fullPath("chap.tex"), "/work/doc/chap.tex");
    EXPECT_EQ(parser.fullPath("./../up.tex"), "/work/up.tex");
    EXPECT_EQ(parser.fullPath("/usr/share/x.cls"), "/usr/share/x.cls");
}

} // namespace
} // namespace tsk::test
