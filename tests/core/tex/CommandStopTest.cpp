// The user stopping a TeX command in the console, and document names that
// look like options.
#include "TexTestSupport.h"

#include <gtest/gtest.h>

namespace tsk::test {
namespace {

using Names = std::vector<std::string>;

// Compile, make and show the PDF of a document with a bibliography, an index
// and labels: every program and every dialog of the command takes part.
class FullCommand {
public:
    TexWorld world;
    int compilerRuns = 0;
    std::size_t stopAt = 0; // the program (from 1) the user stops; 0: none

    // The behaviours below capture this, so the object has to stay where it was built. Quick mode
    // is switched off to get the full, fixed sequence of programs.
    explicit FullCommand(const std::string& base = "doc") : base_(base) {
        world.settings.WriteProfileInt("Settings", "QuickCompile", 0);
        world.host.path = world.dir.file(base + ".tex");
        world.dir.write(base + ".tex", "\\documentclass{jarticle}\r\n");
        world.dialogs.makeIndexAnswers = {MakeIndexOptionsData{"", 0}};
        world.dialogs.paperAnswers = {PdfPaperDialogData{0, 0, 1}};
        world.behaviour["platex"] = [this](const ProcessSpec&) {
            ++compilerRuns;
            // Only the first log reports the missing .bbl, which calls for pbibtex. Every log
            // claims changed labels, and the .toc and .idx differ from run to run, so the document
            // never settles and the compiler runs as often as the rules allow.
            write(".log", (compilerRuns == 1 ? "No file " + base_ + ".bbl.\n" : std::string()) +
                              "LaTeX Warning: Label(s) may have changed.\n");
            write(".toc", "toc " + std::to_string(compilerRuns));
            write(".idx", "\\indexentry{a}{" + std::to_string(compilerRuns) + "}\n");
            write(".dvi", "DVI");
            return finish();
        };
        world.behaviour["pbibtex"] = [this](const ProcessSpec&) {
            write(".bbl", "\\begin{thebibliography}{1}\n");
            return finish();
        };
        world.behaviour["mendex"] = [this](const ProcessSpec&) {
            write(".ind", "\\begin{theindex}\n");
            return finish();
        };
        world.behaviour["dvipdfmx"] = [this](const ProcessSpec&) {
            write(".pdf", "%PDF");
            return finish();
        };
    }

    void run() { world.pdf().CompileMakeAndShowPdf(); }

private:
    void write(const std::string& extension, const std::string& text) {
        world.dir.write(base_ + extension, text);
    }
    int finish() {
        // The running program is already in started, so the size is its number from 1. With stopAt
        // 0 the two never match, and every program succeeds.
        if (world.started.size() != stopAt)
            return 0;
        world.runner.stopRequested = true;
        // The exit code a shell gives for a program ended by SIGTERM, signal 15. The request is
        // set first, so the caller finds it when the program returns.
        return 128 + 15;
    }

    std::string base_;
};

TEST(CommandStop, EndsTheWholeCommandWithoutAnotherProgramOrDialog) {
    FullCommand whole;
    whole.run();
    // The undisturbed run serves as the model: eight programs, and a run stopped at number n must
    // have started exactly the first n of them.
    const Names all = whole.world.started;
    ASSERT_EQ(all, (Names{"platex", "pbibtex", "platex", "mendex", "platex", "platex", "platex",
                          "dvipdfmx"}));
    ASSERT_EQ(whole.world.prompter.messages.size(), 1u); // the LaTeX warning
    ASSERT_EQ(whole.world.runner.opened.size(), 1u);

    for (std::size_t stopAt = 1; stopAt <= all.size(); ++stopAt) {
        SCOPED_TRACE(stopAt);
        FullCommand command;
        command.stopAt = stopAt;
        // With the log pane on, a compile taken for an ordinary failure would leave events in the
        // host; a stopped one must leave none.
        command.world.host.logPane = true;
        command.run();
        // Only dvipdfmx runs after the compile has finished and said its part.
        bool compiled = stopAt == all.size();
        EXPECT_EQ(command.world.started, Names(all.begin(), all.begin() + stopAt));
        EXPECT_EQ(command.world.prompter.messages.size(), compiled ? 1u : 0u);
        // mendex is the fourth program and its options box opens just before it. A stop at 3
        // therefore comes before the box, a stop at 4 after it.
        EXPECT_EQ(command.world.dialogs.makeIndexShown.size(), stopAt > 3 ? 1u : 0u);
        EXPECT_EQ(command.world.dialogs.paperShown.size(), compiled ? 1u : 0u);
        EXPECT_EQ(command.world.host.events.empty(), !compiled);
        // Holds for the stop at dvipdfmx too, where the PDF has already been written.
        EXPECT_TRUE(command.world.runner.opened.empty());
    }
}

TEST(CommandStop, AStoppedFallbackSearchStoresNothingAndSaysNothing) {
    TexWorld world;
    world.installed = {"/k1/pbibtex", "/k2/dvipdfmx"};
    for (const char* program : {"pbibtex", "dvipdfmx"}) {
        world.behaviour[program] = [&world](const ProcessSpec&) {
            world.runner.stopRequested = true;
            return 128 + 15;
        };
    }
    world.tools().setRunTarget(CompileTarget::fromPath(world.host.path), "sjis");
    EXPECT_FALSE(world.tools().RunBibTeX());
    // The request made during pbibtex is still set, so this returns the stop code at once and
    // dvipdfmx does not appear in started.
    EXPECT_EQ(world.tools().FindDviPdf(""), 128 + 15);
    EXPECT_EQ(world.started, (Names{"pbibtex"}));
    EXPECT_TRUE(world.prompter.messages.empty());
    // The default comes back, so the interrupted search left no program name behind.
    EXPECT_EQ(world.settings.GetProfileString("Settings", "Bib", "<absent>"), "<absent>");
}

// "-shell-escape.tex" must not switch on shell escapes: every TeX program
// gets the name as a path.
TEST(OptionLikeNames, ReachEveryProgramAsAPath) {
    FullCommand command("-shell-escape");
    // The two blanks are deliberate: the options must be split into "-s" and "myindex" with no
    // empty argument between them.
    command.world.dialogs.makeIndexAnswers = {MakeIndexOptionsData{"-s  myindex", 0}};
    command.run();
    ASSERT_EQ(command.world.started.size(), 8u);
    for (const ProcessSpec& launch : command.world.runner.runs) {
        SCOPED_TRACE(launch.program);
        ASSERT_FALSE(launch.arguments.empty());
        const std::string& last = launch.arguments.back();
        // The leading "./" keeps the name from starting with a dash, so no program can read it as
        // an option. mendex gets the .idx file, the others the base name.
        EXPECT_EQ(last, launch.program == "mendex" ? "./-shell-escape.idx" : "./-shell-escape");
    }
    EXPECT_EQ(command.world.runner.runs[3].arguments,
              (Names{"-s", "myindex", "./-shell-escape.idx"}));
    // The full path already starts with a slash and needs no prefix.
    EXPECT_EQ(command.world.runner.opened, Names{command.world.dir.file("-shell-escape.pdf")});
}

} // namespace
} // namespace tsk::test
