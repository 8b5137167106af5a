// "% !TeX root/program/encoding" lines, and how they choose what a compile runs.
#include "tex/MagicComments.h"

#include "TexTestSupport.h"
#include "tex/CompileChoice.h"

#include <gtest/gtest.h>

namespace tsk::test {
namespace {

// A field left {} asserts that the reader leaves that value unset, which is not the same as an
// empty string: the EmptyValue row expects no root at all. The name becomes the suffix of the
// test's name, so GoogleTest needs it to be unique and made of letters, digits or underscores.
struct ReadCase {
    const char* name;
    std::string text;
    std::optional<std::string> root, program, encoding;
};

std::string lines(int blanks, const std::string& last) {
    std::string text;
    for (int i = 0; i < blanks; ++i)
        text += "line\n";
    return text + last;
}

// Between them the rows fix the grammar: blanks are free except that one must follow "!TeX", and
// the case of "TeX" and of the key does not matter. TS-program counts as program, and blanks
// inside a value stay while those at its ends and the carriage return go. For a repeated key the
// earlier line wins, so uplatex beats the lualatex below it.
const ReadCase kReadCases[] = {
    {"Plain", "% !TeX root = main.tex\n", "main.tex", {}, {}},
    {"NoBlanks", "%!TeX program=lualatex\n", {}, "lualatex", {}},
    {"ManyBlanks", "  %   !   TeX   program   =   uplatex   \n", {}, "uplatex", {}},
    {"Tabs", "%\t!TeX\tprogram\t=\tplatex\n", {}, "platex", {}},
    {"UpperCase", "% !TEX PROGRAM = pdflatex\n", {}, "pdflatex", {}},
    {"LowerCase", "% !tex encoding = UTF-8\n", {}, {}, "UTF-8"},
    {"TsProgram", "% !TeX TS-program = xelatex\n", {}, "xelatex", {}},
    {"CrLf", "% !TeX root = main.tex\r\n% !TeX program = lualatex\r\n", "main.tex", "lualatex", {}},
    {"Lf", "% !TeX root = main.tex\n% !TeX program = lualatex\n", "main.tex", "lualatex", {}},
    {"NoLineEnd", "% !TeX encoding = Shift_JIS", {}, {}, "Shift_JIS"},
    {"AfterAByteOrderMark", "\xEF\xBB\xBF% !TeX encoding = UTF-8\n", {}, {}, "UTF-8"},
    {"RootWithBlanksAndJapanese",
     "% !TeX root = ../本文 フォルダ/主 文書.tex\r\n",
     "../本文 フォルダ/主 文書.tex",
     {},
     {}},
    {"AbsoluteRoot", "% !TeX root = /home/u/論文/main.tex\n", "/home/u/論文/main.tex", {}, {}},
    {"FirstOfAKeyCounts",
     "% !TeX program = uplatex\n% !TeX program = lualatex\n",
     {},
     "uplatex",
     {}},
    {"Line20Counts", lines(19, "% !TeX program = lualatex\n"), {}, "lualatex", {}},
    {"Line21DoesNot", lines(20, "% !TeX program = lualatex\n"), {}, {}, {}},
    {"NotAComment", "!TeX program = lualatex\n", {}, {}, {}},
    {"NoBang", "% TeX program = lualatex\n", {}, {}, {}},
    {"KeyGlued", "% !TeXprogram = lualatex\n", {}, {}, {}},
    {"UnknownKey", "% !TeX spellcheck = en\n", {}, {}, {}},
    {"EmptyValue", "% !TeX root =   \n", {}, {}, {}},
};

class MagicCommentRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MagicCommentRead, FindsTheValues) {
    const ReadCase& c = GetParam();
    MagicComments found = MagicComments::read(c.text);
    // All three values are compared in every row, so a value that lands under the wrong key fails
    // as well as one that is missed.
    EXPECT_EQ(found.root, c.root);
    EXPECT_EQ(found.program, c.program);
    EXPECT_EQ(found.encoding, c.encoding);
}

INSTANTIATE_TEST_SUITE_P(Cases, MagicCommentRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MagicCommentValues, ProgramsAndEncodings) {
    // Only the exact lower-case names pass. A path or a different case such as "LuaLaTeX" is
    // refused, although the reader itself accepts keys in any case.
    for (const char* known : {"platex", "uplatex", "lualatex", "pdflatex", "xelatex"})
        EXPECT_TRUE(MagicComments::knownProgram(known)) << known;
    for (const char* other : {"rm", "latexmk", "/bin/sh", "LuaLaTeX", ""})
        EXPECT_FALSE(MagicComments::knownProgram(other)) << other;
    // Unlike knownProgram, this check must accept a full path, so it has to judge by the last part
    // of it.
    EXPECT_TRUE(MagicComments::programMakesPdf("/usr/bin/lualatex"));
    EXPECT_TRUE(MagicComments::programMakesPdf("xelatex"));
    EXPECT_FALSE(MagicComments::programMakesPdf("platex"));
    // Loose spellings map to one canonical name, and an encoding that is not supported gives an
    // empty string rather than the text passed in.
    EXPECT_EQ(MagicComments::encodingName("utf8"), "UTF-8");
    EXPECT_EQ(MagicComments::encodingName("Shift-JIS"), "Shift_JIS");
    EXPECT_EQ(MagicComments::encodingName("euc-jp"), "EUC-JP");
    EXPECT_EQ(MagicComments::encodingName("latin1"), "");
}

// The root is taken from the saved document and wins over a registered file.
class MagicRootTarget : public ::testing::Test {
protected:
    TexWorld world;

    // The text goes to disk first because forDocument gets only a path and the settings; a text
    // held by the host alone would not reach it.
    CompileTarget targetFor(const std::string& text) {
        world.dir.write("doc.tex", text);
        return CompileTarget::forDocument(world.host.path, world.settings);
    }
};

TEST_F(MagicRootTarget, RelativeRootIsTakenFromTheDocumentsFolder) {
    // The registration is stored under the document's own path and would decide the target if the
    // root line were ignored, so the test tells the two rules apart.
    world.settings.WriteProfileString("TeXFile", world.host.path, world.dir.file("other.tex"));
    CompileTarget target = targetFor("% !TeX root = ../主 文書.tex\r\n本文\r\n");
    EXPECT_EQ(target.rule, CompileTarget::Rule::MagicRoot);
    // The ".." is resolved in the result: for a document in /a/b the path is "/a/主 文書.tex", not
    // "/a/b/../主 文書.tex". The file is never created here, so choosing the target does not depend
    // on its existence.
    EXPECT_EQ(target.path(), world.dir.path().parent_path().string() + "/主 文書.tex");
}

// The hex escape in the literal ends at the dot. A digit or a letter from a to f straight after it
// would be taken into the escape and change the bytes.
TEST_F(MagicRootTarget, ShiftJisRootNameIsReadAsUtf8) {
    // "主.tex" in Shift-JIS: 0x8E 0xE5.
    CompileTarget target = targetFor("% !TeX root = \x8e\xe5.tex\r\n");
    EXPECT_EQ(target.path(), world.dir.file("主.tex"));
}

TEST_F(MagicRootTarget, WithoutARootTheRegisteredFileCounts) {
    world.settings.WriteProfileString("TeXFile", world.host.path, world.dir.file("other.tex"));
    // A program line alone says nothing about the target, so the registration still decides it.
    CompileTarget target = targetFor("% !TeX program = uplatex\n");
    EXPECT_EQ(target.rule, CompileTarget::Rule::Registered);
    EXPECT_EQ(target.path(), world.dir.file("other.tex"));
}

// The pipeline with a scripted runner.
class MagicCompile : public ::testing::Test {
protected:
    TexWorld world;

    // Host, disk and target must agree, so a test changes its document only through here. The file
    // is written before forDocument reads it, and the target is worked out again on each call,
    // which lets a later text undo an earlier choice.
    void document(const std::string& text) {
        world.host.text = text;
        world.dir.write("doc.tex", text);
        world.host.target = CompileTarget::forDocument(world.host.path, world.settings);
        world.behaviour["platex"] = world.behaviour["uplatex"] = [this](const ProcessSpec& run) {
            // The base name is the last argument, after any options. Building the output name from
            // it makes a compile of main.tex leave main.dvi, so tests can see which file was
            // compiled.
            world.dir.write(run.arguments.back() + ".dvi", "dvi");
            return 0;
        };
        world.behaviour["lualatex"] = [this](const ProcessSpec& run) {
            world.dir.write(run.arguments.back() + ".pdf", "pdf");
            return 0;
        };
    }
    std::vector<std::string> notes() const { return world.runner.notes; }
};

TEST_F(MagicCompile, MagicProgramWinsOverTheFirstLineAndNamesItsRule) {
    world.installed.insert("uplatex");
    // The two lines name different programs, so the counts below show which rule won.
    document("% platex.exe\n% !TeX program = uplatex\n");
    EXPECT_EQ(world.pipeline().CompileDocument(), 1);
    EXPECT_EQ(world.count("uplatex"), 1);
    EXPECT_EQ(world.count("platex"), 0);
    // This must be an ASSERT: front() on an empty vector is undefined, so the test has to stop
    // here if no note came.
    ASSERT_FALSE(notes().empty());
    EXPECT_EQ(notes().front(),
              "コンパイル対象: doc.tex（文書自身）、プログラム: uplatex（% !TeX program）");
}

TEST_F(MagicCompile, FirstLineRuleIsNamedWithoutAMagicComment) {
    world.installed.insert("uplatex");
    document("% uplatex.exe\n");
    EXPECT_EQ(world.pipeline().CompileDocument(), 1);
    EXPECT_EQ(notes().front(),
              "コンパイル対象: doc.tex（文書自身）、プログラム: uplatex（1 行目の指定）");
}

TEST_F(MagicCompile, RootWinsOverTheRegisteredFile) {
    world.dir.write("main.tex", "\\documentclass{jarticle}\n");
    // With both a registration and a root present, main.dvi can only appear if the root was
    // chosen. No line names a program, so the note gives the setting as the source of platex.
    world.settings.WriteProfileString("TeXFile", world.host.path, world.dir.file("other.tex"));
    document("% !TeX root = main.tex\n");
    EXPECT_EQ(world.pipeline().CompileDocument(), 1);
    EXPECT_TRUE(world.exists("main.dvi"));
    EXPECT_EQ(notes().front(),
              "コンパイル対象: main.tex（% !TeX root）、プログラム: platex（設定）");
}

TEST_F(MagicCompile, MissingRootIsReportedAndNothingRuns) {
    document("% !TeX root = 無い ファイル.tex\n");
    // The result is 0 before any program starts. The message shows the full path that the root
    // resolved to, so the user sees where the file was looked for.
    EXPECT_EQ(world.pipeline().CompileDocument(), 0);
    EXPECT_TRUE(world.started.empty());
    ASSERT_EQ(world.prompter.messages.size(), 1u);
    EXPECT_EQ(world.prompter.messageTexts()[0],
              "「% !TeX root」で指定されたファイルがありません。\n" +
                  world.dir.file("無い ファイル.tex") + "\nコンパイルは行いません。");
}

TEST_F(MagicCompile, ProgramNotInstalledIsReportedWithoutSearchOrSettings) {
    // xelatex is on the list of known programs but is not put into world.installed, so this
    // reaches the "cannot start" message and not the refusal that "rm" gets.
    document("% !TeX program = xelatex\n");
    EXPECT_EQ(world.pipeline().CompileDocument(), 0);
    ASSERT_EQ(world.prompter.messages.size(), 1u);
    EXPECT_EQ(world.prompter.messageTexts()[0],
              "「% !TeX program」で指定されたプログラム xelatex を起動できません。\n"
              "インストールされているか確かめて下さい。");
    // The fallback "unset" coming back proves that the failed choice left no value under the TeX
    // setting.
    EXPECT_EQ(world.settings.GetProfileString("Settings", "TeX", "unset"), "unset");
}

TEST_F(MagicCompile, ProgramOutsideTheListIsRefused) {
    document("% !TeX program = rm\n");
    EXPECT_EQ(world.pipeline().CompileDocument(), 0);
    // The check against the list comes before any start, so a document cannot name an arbitrary
    // command to be run.
    EXPECT_TRUE(world.started.empty());
    ASSERT_EQ(world.prompter.messages.size(), 1u);
}

TEST_F(MagicCompile, PdfProgramSkipsTheDviAndDvipdfmx) {
    world.installed.insert("lualatex");
    document("% !TeX program = lualatex\n");
    world.pdf().CompileAndMakePdf();
    EXPECT_EQ(world.count("lualatex"), 1);
    EXPECT_EQ(world.count("dvipdfmx"), 0);
    EXPECT_TRUE(world.exists("doc.pdf"));
    // The paper size matters only for the dvipdfmx step. As lualatex writes the PDF itself, the
    // dialog must not appear.
    EXPECT_TRUE(world.dialogs.paperShown.empty());
}

TEST_F(MagicCompile, RemovingTheCommentBringsTheSettingBack) {
    world.installed.insert("uplatex");
    document("% !TeX program = uplatex\n");
    world.pipeline().CompileDocument();
    // The runner keeps its counts over both compiles, so one run of each program means that the
    // first used uplatex and the second platex. The program named by the comment must therefore
    // not be stored as the setting.
    document("本文\n");
    world.pipeline().CompileDocument();
    EXPECT_EQ(world.count("uplatex"), 1);
    EXPECT_EQ(world.count("platex"), 1);
}

} // namespace
} // namespace tsk::test
