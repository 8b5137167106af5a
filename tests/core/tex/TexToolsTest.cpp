/*
 * Checks how TexTools picks, starts and remembers the TeX programs, using a TexWorld whose
 * prompts, dialogs and processes are scripted. A program that cannot start gives -1, which sets
 * off a search through /k1/, /k2/ and /k3/ and then a question to the user; other exit codes mean
 * that it did start. What is found or chosen goes both into the values in memory and into the
 * settings, so the tests look at both. The first call of tools() builds the object, so settings
 * and the language are set before it, while answers and installed programs can change between
 * calls.
 */
#include "TexTestSupport.h"
#include "tex/TexMessages.h"

#include <gtest/gtest.h>

namespace tsk::test {
namespace {

using Args = std::vector<std::string>;

class TexToolsTest : public ::testing::Test {
protected:
    TexWorld world;

    // The fallback "<absent>" tells a key that was removed or never written from one that holds an
    // empty string.
    std::string setting(const char* key) {
        return world.settings.GetProfileString("Settings", key, "<absent>");
    }
    // Names the document for the runs that follow: programs get "doc" or "doc.idx" as their last
    // argument and work in the temp folder. The first use of tools() happens here at the latest,
    // so settings have to be written before.
    void target() {
        world.tools().setRunTarget(CompileTarget::fromPath(world.dir.file("doc.tex")), "sjis");
    }
};

// The settings file is empty here, so these are the built-in values. The input file is the only
// one made from the program folder that TexWorld passes in.
TEST_F(TexToolsTest, DefaultsUseTeXLivesProgramNames) {
    const auto& values = world.tools().values();
    EXPECT_EQ(values.tex, "platex");
    EXPECT_EQ(values.texInstDir, "");
    EXPECT_EQ(values.dviPdf, "dvipdfmx");
    EXPECT_EQ(values.bib, "pbibtex");
    EXPECT_EQ(values.mkIdx, "mendex");
    EXPECT_EQ(values.mkIdxOpt, "");
    EXPECT_EQ(values.mkIdxNvr, 0);
    EXPECT_EQ(values.inputName, "/opt/tsumikage/input_tex.mme");
}

struct FirstLineCase {
    const char* instDir;
    const char* earlier; // the compiler chosen by an earlier first line
    const char* text;
    const char* expected;
};

class CompilerFromFirstLineTest : public ::testing::TestWithParam<FirstLineCase> {};

// The compiler is set twice: first by a made-up first line naming the earlier one, then by the
// line under test. The stored setting is platex throughout, so a result of uplatex after a line
// that names nothing shows that the earlier choice was kept, and platex that the setting was read
// again.
TEST_P(CompilerFromFirstLineTest, ChoosesTheCompiler) {
    TexWorld world;
    world.settings.WriteProfileString("Settings", "TeX", std::string("platex"));
    world.settings.WriteProfileString("Settings", "TeXInstDir", std::string(GetParam().instDir));
    auto& tools = world.tools();
    tools.CompilerFromFirstLine(std::string("% ") + GetParam().earlier + ".exe\r\n");
    tools.CompilerFromFirstLine(GetParam().text);
    EXPECT_EQ(tools.values().tex, GetParam().expected);
}

// The word before ".exe" is the compiler, without the extension and whatever follows it. A bare
// name gets the installation folder in front, as in /opt/tex/bin/uplatex, while a name with its
// own folder is kept as written.
INSTANTIATE_TEST_SUITE_P(
    Lines, CompilerFromFirstLineTest,
    ::testing::Values(
        FirstLineCase{"", "platex", "% uplatex.exe\r\n\\documentclass{jsarticle}\r\n", "uplatex"},
        FirstLineCase{"", "uplatex", "%platex.exe\r\n", "platex"},
        FirstLineCase{"", "platex", "% run with /opt/bin/uplatex.exe -x\r\n", "/opt/bin/uplatex"},
        FirstLineCase{"/opt/tex/bin/", "platex", "% uplatex.exe\r\n", "/opt/tex/bin/uplatex"},
        // a first line without a line feed is the whole text
        FirstLineCase{"", "platex", "%uplatex.exe", "uplatex"},
        FirstLineCase{"", "uplatex", "% no compiler named", "platex"},
        // a "%" line without ".exe" reads the setting again
        FirstLineCase{"", "uplatex", "% a comment\r\n% uplatex.exe\r\n", "platex"},
        // a first line without "%" keeps an earlier choice
        FirstLineCase{"", "uplatex", "\\documentclass{jarticle}\r\n", "uplatex"},
        FirstLineCase{"", "uplatex", "", "uplatex"}));

// Exit code 1 counts as found here, since a compiler that stops at an error in the document has
// still started. /k1/platex gives -1, /k2/platex gives 1, and the search ends there after two runs
// without a message.
TEST_F(TexToolsTest, FindTeXCompilerStoresTheFolderThatStartsEvenWithAnError) {
    world.installed = {"/k2/platex"};
    world.behaviour["platex"] = [](const ProcessSpec&) { return 1; };
    target();
    EXPECT_TRUE(world.tools().FindTeXCompiler());
    ASSERT_EQ(world.runner.runs.size(), 2u);
    EXPECT_EQ(world.runner.runs[0].program, "/k1/platex");
    EXPECT_EQ(world.runner.runs[1].arguments, Args{"doc"});
    EXPECT_EQ(world.tools().values().tex, "/k2/platex");
    EXPECT_EQ(setting("TeX"), "/k2/platex");
    EXPECT_EQ(setting("TeXInstDir"), "/k2/");
    EXPECT_TRUE(world.prompter.messages.empty());
}

// The question names the full path from the setting. Cancel removes that setting instead of
// keeping a path that does not start, and a second message tells the user about the menu.
TEST_F(TexToolsTest, FindTeXCompilerCancelRestoresPlatex) {
    world.settings.WriteProfileString("Settings", "TeX", std::string("/gone/platex"));
    world.installed = {};
    world.prompter.answers = {Answer::Cancel};
    target();
    EXPECT_FALSE(world.tools().FindTeXCompiler());
    ASSERT_EQ(world.prompter.messages.size(), 2u);
    EXPECT_EQ(world.prompter.messages[0].text,
              formatTexMessage(texmsg::kCompilerLong.japanese, "/gone/platex"));
    EXPECT_EQ(world.prompter.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(world.prompter.messages[1].text, texmsg::kCompilerMenuHint.japanese);
    EXPECT_EQ(world.tools().values().tex, "platex");
    EXPECT_EQ(setting("TeX"), "<absent>");
}

TEST_F(TexToolsTest, FindTeXCompilerRunsTheChosenCompiler) {
    world.installed = {"/opt/tl/platex"};
    world.prompter.answers = {Answer::Ok};
    world.prompter.fileChoices = {std::string("/opt/tl/platex")};
    target();
    EXPECT_TRUE(world.tools().FindTeXCompiler());
    EXPECT_EQ(world.runner.runs.back().program, "/opt/tl/platex");
    EXPECT_EQ(world.runner.runs.back().workingFolder, world.dir.path().string() + "/");
    // The starts that failed in the known folders do not count as compiler runs; only the chosen
    // program did start.
    EXPECT_EQ(world.tools().compilerRuns(), 1);
}

TEST_F(TexToolsTest, FindTeXCompilerReportsAChosenCompilerThatStillFails) {
    world.installed = {};
    world.prompter.answers = {Answer::Ok};
    world.prompter.fileChoices = {std::string("/opt/tl/platex")};
    target();
    EXPECT_FALSE(world.tools().FindTeXCompiler());
    // The message names "platex", not the path that was chosen.
    EXPECT_EQ(world.prompter.messageTexts().back(),
              formatTexMessage(texmsg::kCompilerStillNotStartable.japanese, "platex"));
}

// OK to the question followed by Cancel in the file dialog ends with the same hint as Cancel to
// the question.
TEST_F(TexToolsTest, FindTeXCompilerWithChooserCancelledGivesTheMenuHint) {
    world.installed = {};
    world.prompter.answers = {Answer::Ok};
    world.prompter.fileChoices = {std::nullopt};
    target();
    EXPECT_FALSE(world.tools().FindTeXCompiler());
    EXPECT_EQ(world.prompter.messageTexts().back(), texmsg::kCompilerMenuHint.japanese);
}

// A Japanese compiler brings dvipdfmx, pbibtex and mendex along, each with the folder of the
// chosen file in front. Whether those programs exist there is not checked: nothing of the kind is
// in this world. The dialog opens in the earlier installation folder.
TEST_F(TexToolsTest, ChoosingPlatexDerivesTheOtherToolsInItsFolder) {
    world.settings.WriteProfileString("Settings", "TeXInstDir", std::string("/old/"));
    world.prompter.fileChoices = {std::string("/opt/tl/bin/platex")};
    EXPECT_TRUE(world.tools().ChooseTeXCompiler());
    EXPECT_EQ(world.prompter.fileDialogs[0].initialPath, "/old/");
    EXPECT_TRUE(world.prompter.fileDialogs[0].mustExist);
    EXPECT_EQ(setting("TeX"), "/opt/tl/bin/platex");
    EXPECT_EQ(setting("TeXInstDir"), "/opt/tl/bin/");
    EXPECT_EQ(setting("DviPdf"), "/opt/tl/bin/dvipdfmx");
    EXPECT_EQ(setting("Bib"), "/opt/tl/bin/pbibtex");
    EXPECT_EQ(setting("MkIdx"), "/opt/tl/bin/mendex");
    EXPECT_EQ(world.tools().values().bib, "/opt/tl/bin/pbibtex");
}

// The companions depend on the file name of the compiler: latex gets bibtex and makeindex in place
// of the Japanese programs.
TEST_F(TexToolsTest, ChoosingLatexDerivesBibtexAndMakeindex) {
    world.prompter.fileChoices = {std::string("/opt/tl/bin/latex")};
    EXPECT_TRUE(world.tools().ChooseTeXCompiler());
    EXPECT_EQ(setting("Bib"), "/opt/tl/bin/bibtex");
    EXPECT_EQ(setting("MkIdx"), "/opt/tl/bin/makeindex");
}

// For a compiler without known companions the other settings are neither written nor changed in
// memory.
TEST_F(TexToolsTest, ChoosingPlainTeXDerivesNothing) {
    world.prompter.fileChoices = {std::string("/opt/tl/bin/tex")};
    EXPECT_TRUE(world.tools().ChooseTeXCompiler());
    EXPECT_EQ(setting("DviPdf"), "<absent>");
    EXPECT_EQ(world.tools().values().bib, "pbibtex");
}

TEST_F(TexToolsTest, ChangeTeXCompilerCancelRemovesTheSetting) {
    world.settings.WriteProfileString("Settings", "TeX", std::string("/x/platex"));
    world.prompter.answers = {Answer::Cancel};
    world.tools().ChangeTeXCompiler();
    EXPECT_EQ(world.prompter.messages[0].text, texmsg::kChangeCompiler.japanese);
    EXPECT_EQ(world.tools().values().tex, "platex");
    EXPECT_EQ(setting("TeX"), "<absent>");
}

// Members are held as pointers, so one test body can serve the three choosers, each with its own
// setting, question and value.
struct ChooserCase {
    bool (TexTools::*choose)();
    const char* key;
    const char* defaultValue;
    const TexMessage* question;
    std::string TexToolValues::*value;
};

class ChooserTest : public ::testing::TestWithParam<ChooserCase> {};

TEST_P(ChooserTest, OkStoresThePathCancelRestoresTheDefault) {
    const auto& c = GetParam();
    // The three ways through a chooser: a file is picked, the file dialog is cancelled after OK,
    // or the question itself is cancelled. The last two remove the stored "/before/prog" and put
    // the default back.
    for (auto [answer, file, expected] :
         {std::tuple{Answer::Ok, std::optional<std::string>("/x/prog"), "/x/prog"},
          std::tuple{Answer::Ok, std::optional<std::string>(), "<absent>"},
          std::tuple{Answer::Cancel, std::optional<std::string>(), "<absent>"}}) {
        TexWorld world;
        world.settings.WriteProfileString("Settings", c.key, std::string("/before/prog"));
        world.prompter.answers = {answer};
        // After Cancel no file dialog is expected, so none is scripted.
        if (answer == Answer::Ok)
            world.prompter.fileChoices = {file};
        // The outer parentheses are needed, because a call binds more tightly than the member
        // pointer operator.
        EXPECT_EQ((world.tools().*c.choose)(), file.has_value());
        EXPECT_EQ(world.prompter.messages[0].text, c.question->japanese);
        EXPECT_EQ(world.settings.GetProfileString("Settings", c.key, "<absent>"), expected);
        EXPECT_EQ(world.tools().values().*c.value, file ? *file : c.defaultValue);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choosers, ChooserTest,
    ::testing::Values(ChooserCase{&TexTools::ChooseDviPdf, "DviPdf", "dvipdfmx",
                                  &texmsg::kChooseDviPdf, &TexToolValues::dviPdf},
                      ChooserCase{&TexTools::ChooseBibTeX, "Bib", "pbibtex", &texmsg::kChooseBibTeX,
                                  &TexToolValues::bib},
                      ChooserCase{&TexTools::ChooseMakeIndex, "MkIdx", "mendex",
                                  &texmsg::kChooseMakeIndex, &TexToolValues::mkIdx}));

TEST_F(TexToolsTest, ChooserCancelPutsTheDefaultBackInMemory) {
    world.settings.WriteProfileString("Settings", "Bib", std::string("/x/bibtex"));
    world.prompter.answers = {Answer::Cancel};
    EXPECT_FALSE(world.tools().ChooseBibTeX());
    EXPECT_EQ(world.tools().values().bib, "pbibtex");
}

// When the program from the setting starts, there is a single run, and the default is not written
// to the settings.
TEST_F(TexToolsTest, RunBibTeXSucceedsWithTheSetting) {
    target();
    EXPECT_TRUE(world.tools().RunBibTeX());
    ASSERT_EQ(world.runner.runs.size(), 1u);
    EXPECT_EQ(world.runner.runs[0].program, "pbibtex");
    EXPECT_EQ(world.runner.runs[0].arguments, Args{"doc"});
    EXPECT_EQ(setting("Bib"), "<absent>");
}

// A UTF-8 run of upLaTeX takes upBibTeX beside the pBibTeX of the settings,
// which stay as they are; Shift_JIS runs and platex keep pBibTeX, and so does
// a folder without upBibTeX.
TEST_F(TexToolsTest, Utf8RunOfUplatexTakesUpbibtexForThatRunOnly) {
    // Each case gives the encoding of the run, the two settings and the programs that start. The
    // order of the tried programs is compared as well, since upbibtex has to come before the
    // fallback.
    struct Case {
        const char* kanji;
        const char* compiler;
        const char* bib;
        std::set<std::string> installed;
        Args expected; // the programs tried, in order
    };
    const std::set<std::string> both{"/tl/pbibtex", "/tl/upbibtex"};
    // The compiler is recognised with or without its folder. The replacement takes the folder of
    // the pBibTeX setting, so "/tl/pbibtex" leads to "/tl/upbibtex" and a bare "pbibtex" to a bare
    // "upbibtex". If that does not start, /tl/pbibtex runs next. A setting of /tl/bibtex is no
    // pBibTeX and is left alone.
    for (const Case& c :
         {Case{"sjis", "uplatex", "/tl/pbibtex", both, {"/tl/pbibtex"}},
          Case{"utf8", "platex", "/tl/pbibtex", both, {"/tl/pbibtex"}},
          Case{"utf8", "uplatex", "/tl/pbibtex", both, {"/tl/upbibtex"}},
          Case{"utf8", "/tl/uplatex", "pbibtex", {"upbibtex"}, {"upbibtex"}},
          Case{"utf8", "uplatex", "/tl/pbibtex", {"/tl/pbibtex"}, {"/tl/upbibtex", "/tl/pbibtex"}},
          Case{"utf8", "uplatex", "/tl/bibtex", both, {"/tl/bibtex"}}}) {
        SCOPED_TRACE(std::string(c.kanji) + " " + c.compiler + " " + c.bib);
        TexWorld world;
        world.settings.WriteProfileString("Settings", "TeX", std::string(c.compiler));
        world.settings.WriteProfileString("Settings", "Bib", std::string(c.bib));
        world.installed = c.installed;
        // Only the last case tries this program; it is added for all so that the run there can
        // succeed.
        world.installed.insert("/tl/bibtex");
        world.tools().setRunTarget(CompileTarget::fromPath(world.dir.file("doc.tex")), c.kanji);
        EXPECT_TRUE(world.tools().RunBibTeX());
        Args tried;
        for (const ProcessSpec& run : world.runner.runs)
            tried.push_back(run.program);
        EXPECT_EQ(tried, c.expected);
        // The encoding of the run reaches the program as the value of its first environment
        // variable.
        EXPECT_EQ(world.runner.runs.back().environment.at(0).second, c.kanji);
        EXPECT_EQ(world.tools().values().bib, c.bib);
        EXPECT_EQ(world.settings.GetProfileString("Settings", "Bib", ""), c.bib);
    }
}

// Exit code 2 means that BibTeX ran and found an error, so there is no offer to choose another
// program, just the error text.
TEST_F(TexToolsTest, RunBibTeXErrorShowsTheErrorText) {
    world.behaviour["pbibtex"] = [](const ProcessSpec&) { return 2; };
    target();
    EXPECT_FALSE(world.tools().RunBibTeX());
    EXPECT_EQ(world.prompter.messageTexts(),
              std::vector<std::string>{texmsg::kBibTeXError.japanese});
}

// The name to search for comes from the compiler, not from the setting that failed: with latex,
// /gone/bib is followed by /k1/bibtex, which is then stored.
TEST_F(TexToolsTest, RunBibTeXFallsBackToBibtexForANonJapaneseCompiler) {
    world.settings.WriteProfileString("Settings", "TeX", std::string("latex"));
    world.settings.WriteProfileString("Settings", "Bib", std::string("/gone/bib"));
    world.installed = {"/k1/bibtex"};
    target();
    EXPECT_TRUE(world.tools().RunBibTeX());
    EXPECT_EQ(world.runner.runs[1].program, "/k1/bibtex");
    EXPECT_EQ(setting("Bib"), "/k1/bibtex");
}

// Unlike the compiler search, a program that starts in a known folder and ends with an error is no
// success here. In /k2/, with one folder still to go, the text offers a choice and the setting
// stays unwritten.
TEST_F(TexToolsTest, FallbackFailingInTheSecondFolderShowsTheChooseText) {
    world.installed = {"/k2/pbibtex"};
    world.behaviour["pbibtex"] = [](const ProcessSpec&) { return 1; };
    target();
    EXPECT_FALSE(world.tools().RunBibTeX());
    EXPECT_EQ(world.prompter.messageTexts(),
              std::vector<std::string>{texmsg::kBibTeXChoose.japanese});
    EXPECT_EQ(setting("Bib"), "<absent>");
}

// The same failure in the last folder, /k3/, gives the plain error text.
TEST_F(TexToolsTest, FallbackFailingInTheLastFolderShowsTheErrorText) {
    world.installed = {"/k3/mendex"};
    world.behaviour["mendex"] = [](const ProcessSpec&) { return 1; };
    // With this flag set the options box stays away, and the run starts at once.
    world.settings.WriteProfileInt("Settings", "MkIdxNvr", 1);
    target();
    EXPECT_FALSE(world.tools().RunMakeIndex());
    EXPECT_EQ(world.prompter.messageTexts(),
              std::vector<std::string>{texmsg::kMakeIndexError.japanese});
}

// Two answers are needed: the first accepts the offer after the failed search, the second is for
// the question that the chooser itself asks before its file dialog. The chosen program is then run
// without another command.
TEST_F(TexToolsTest, BibTeXNowhereOffersTheChooserAndRunsTheChoice) {
    world.installed = {"/opt/bin/pbibtex"};
    world.prompter.answers = {Answer::Ok, Answer::Ok};
    world.prompter.fileChoices = {std::string("/opt/bin/pbibtex")};
    target();
    EXPECT_TRUE(world.tools().RunBibTeX());
    auto texts = world.prompter.messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], texmsg::kBibTeXCannotStart.japanese);
    EXPECT_EQ(texts[1], texmsg::kChooseBibTeX.japanese);
    EXPECT_EQ(world.runner.runs.back().program, "/opt/bin/pbibtex");
    EXPECT_EQ(setting("Bib"), "/opt/bin/pbibtex");
}

TEST_F(TexToolsTest, BibTeXNowhereWithChooserCancelledShowsTheError) {
    world.installed = {};
    world.prompter.answers = {Answer::Ok, Answer::Cancel};
    target();
    EXPECT_FALSE(world.tools().RunBibTeX());
    EXPECT_EQ(world.prompter.messageTexts().back(), texmsg::kBibTeXError.japanese);
    // One try with the setting and one in each of the three known folders; cancelling the chooser
    // adds no fifth.
    EXPECT_EQ(world.runner.runs.size(), 4u);
}

// The options are stored just as typed, with both blanks, and are split into arguments only for
// the run, where a double blank makes no empty argument. The second value, 1, is stored as
// MkIdxNvr and keeps the box from appearing on the second run.
TEST_F(TexToolsTest, MakeIndexShowsItsOptionsFirstAndUsesThem) {
    world.dialogs.makeIndexAnswers = {MakeIndexOptionsData{"-s  myindex", 1}};
    target();
    EXPECT_TRUE(world.tools().RunMakeIndex());
    ASSERT_EQ(world.dialogs.makeIndexShown.size(), 1u);
    EXPECT_EQ(world.dialogs.makeIndexShown[0].options, "");
    EXPECT_EQ(world.runner.runs[0].arguments, (Args{"-s", "myindex", "doc.idx"}));
    EXPECT_EQ(setting("MkIdxOpt"), "-s  myindex");
    EXPECT_EQ(world.settings.GetProfileInt("Settings", "MkIdxNvr", 0), 1);
    EXPECT_TRUE(world.tools().RunMakeIndex());
    EXPECT_EQ(world.dialogs.makeIndexShown.size(), 1u);
}

// Cancelling leaves the options empty, so each call makes its offer afresh. The example appears
// once myindex.ist lies in the given folder; an empty folder name gives no offer even then.
TEST_F(TexToolsTest, OptionsBoxOffersTheExampleOnlyWhenItsStyleIsThere) {
    world.dialogs.makeIndexAnswers = {std::nullopt, std::nullopt, std::nullopt};
    target();
    world.tools().MakeIndexOptions(world.dir.path().string() + "/");
    world.dir.write("myindex.ist", "headings_flag 1\n");
    world.tools().MakeIndexOptions(world.dir.path().string() + "/");
    world.tools().MakeIndexOptions("");
    ASSERT_EQ(world.dialogs.makeIndexShown.size(), 3u);
    EXPECT_EQ(world.dialogs.makeIndexShown[0].options, "");
    EXPECT_EQ(world.dialogs.makeIndexShown[1].options, "-s myindex");
    EXPECT_EQ(world.dialogs.makeIndexShown[2].options, "");
}

// A failing MakeIndex run together with what can be found of its style file, and the one message
// that must result.
struct StyleCase {
    const char* name;
    const char* options;
    const char* inFolder; // a file written to the document's folder, or null
    int lookupExit;       // kpsewhich's answer
    bool english;
    const char* expected; // the message MakeIndex's failure shows
};

class MakeIndexFailureTest : public ::testing::TestWithParam<StyleCase> {};

// MakeIndex always fails here with 255, and the test looks at which cause is reported. A style is
// missing only if it is neither in the document's folder nor known to kpsewhich. Exactly one
// message may appear, so a missing style replaces the general error text and does not add to it.
TEST_P(MakeIndexFailureTest, NamesAMissingStyleAsTheCause) {
    const StyleCase& c = GetParam();
    TexWorld world;
    world.english = c.english;
    if (c.inFolder)
        world.dir.write(c.inFolder, "headings_flag 1\n");
    world.settings.WriteProfileInt("Settings", "MkIdxNvr", 1);
    world.settings.WriteProfileString("Settings", "MkIdxOpt", std::string(c.options));
    world.behaviour["mendex"] = [](const ProcessSpec&) { return 255; };
    // Stands in for the hidden lookup and answers with the exit code of the case, 0 meaning that
    // the style was found. No other hidden program may run.
    world.runner.onHidden = [&](const ProcessSpec& lookup) {
        EXPECT_EQ(lookup.program, "kpsewhich");
        return HiddenResult{HiddenOutcome::Finished, c.lookupExit, {}};
    };
    world.tools().setRunTarget(CompileTarget::fromPath(world.dir.file("doc.tex")), "sjis");
    EXPECT_FALSE(world.tools().RunMakeIndex());
    EXPECT_EQ(world.prompter.messageTexts(), std::vector<std::string>{c.expected});
}

// StyleCase keeps only a pointer to its text, so the formatted string has to live as long as the
// tests do.
const std::string kMissingJa = formatTexMessage(texmsg::kIndexStyleMissing.japanese, "myindex");

// "-s myindex" is satisfied by myindex.ist, so the extension may be left out, and a file in the
// folder settles it although the lookup would say 1. With "-g" no style is named, so the lookup's
// 1 has no effect. The message quotes the name as typed, "mine.ist", even after two blanks.
INSTANTIATE_TEST_SUITE_P(
    Styles, MakeIndexFailureTest,
    ::testing::Values(
        StyleCase{"MissingStyle", "-s myindex", nullptr, 1, false, kMissingJa.c_str()},
        StyleCase{"MissingStyleInEnglish", "-s  mine.ist", nullptr, 1, true,
                  "The index style file \"mine.ist\" was not found. \nCorrect the MakeIndex "
                  "options by [TeX] -> [MakeIndex Options] in the menu, or put the style file in "
                  "the document's folder."},
        StyleCase{"StyleInTheFolder", "-s myindex", "myindex.ist", 1, false,
                  texmsg::kMakeIndexError.japanese},
        StyleCase{"StyleOfTheInstallation", "-s jpbase", nullptr, 0, false,
                  texmsg::kMakeIndexError.japanese},
        StyleCase{"NoStyleNamed", "-g", nullptr, 1, false, texmsg::kMakeIndexError.japanese}),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

// Cancel in the options box does not cancel the run: MakeIndex starts with just doc.idx, and no
// options are stored.
TEST_F(TexToolsTest, MakeIndexOptionsCancelledRunsWithTheEmptyOptions) {
    world.dialogs.makeIndexAnswers = {std::nullopt};
    target();
    EXPECT_TRUE(world.tools().RunMakeIndex());
    EXPECT_EQ(world.runner.runs[0].arguments, Args{"doc.idx"});
    EXPECT_EQ(setting("MkIdxOpt"), "<absent>");
}

// The setting is tried first, so the start in /k1/ is the second run. The option string is split
// at its blanks, leading and double ones included, and the document follows as the last argument.
// The result is the exit code, not a yes or no.
TEST_F(TexToolsTest, FindDviPdfStoresTheFolderThatStarts) {
    world.installed = {"/k1/dvipdfmx"};
    target();
    EXPECT_EQ(world.tools().FindDviPdf(" -p  b5"), 0);
    EXPECT_EQ(world.runner.runs[1].arguments, (Args{"-p", "b5", "doc"}));
    EXPECT_EQ(setting("DviPdf"), "/k1/dvipdfmx");
}

// The chosen path is stored for the next time, but this call does not use it: the result stays -1
// after the four failed starts.
TEST_F(TexToolsTest, FindDviPdfNowhereOffersTheChooserWithoutRetry) {
    world.installed = {};
    world.prompter.answers = {Answer::Ok};
    world.prompter.fileChoices = {std::string("/opt/dvipdfmx")};
    target();
    EXPECT_EQ(world.tools().FindDviPdf(""), -1);
    EXPECT_EQ(world.runner.runs.size(), 4u);
    EXPECT_EQ(setting("DviPdf"), "/opt/dvipdfmx");
}

TEST_F(TexToolsTest, ChangeInputFile) {
    world.settings.WriteProfileString("Settings", "inputname", std::string("/x/a.mme"));
    world.prompter.answers = {Answer::Ok};
    // OK followed by a cancelled file dialog keeps the earlier file, unlike the program choosers,
    // which go back to their default.
    world.prompter.fileChoices = {std::nullopt};
    world.tools().ChangeInputFile();
    EXPECT_EQ(world.tools().values().inputName, "/x/a.mme");
    EXPECT_EQ(world.prompter.messages[0].text,
              "TeX の入力支援補助ファイル input_tex.mme を変更します。\n\"/opt/tsumikage\" "
              "以外に置いた場合や、ファイル名を変更した場合など\nここでそのファイルを選択して下さい"
              "。キャンセルすればデフォルトの\n\"/opt/tsumikage/input_tex.mme\" に戻ります。");

    world.prompter.answers = {Answer::Ok};
    world.prompter.fileChoices = {std::string("/y/b.mme")};
    world.tools().ChangeInputFile();
    EXPECT_EQ(setting("inputname"), "/y/b.mme");

    // Only Cancel to the question itself restores the default in the program folder and removes
    // the setting.
    world.prompter.answers = {Answer::Cancel};
    world.tools().ChangeInputFile();
    EXPECT_EQ(world.tools().values().inputName, "/opt/tsumikage/input_tex.mme");
    EXPECT_EQ(setting("inputname"), "<absent>");
}

TEST(TexMessagesTest, EnglishInterfaceGetsEnglishTexts) {
    TexWorld world;
    // TexTools is built here directly from the parts of the world, with the English flag on and a
    // folder of its own, without going through tools().
    TexTools tools(world.settings, world.prompter, world.runner, world.dialogs, true, "/i",
                   world.knownFolders);
    world.prompter.answers = {Answer::Cancel};
    tools.ChooseDviPdf();
    EXPECT_EQ(world.prompter.messages[0].text, texmsg::kChooseDviPdf.english);
}

} // namespace
} // namespace tsk::test
