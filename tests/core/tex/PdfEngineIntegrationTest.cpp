// A document that chooses lualatex by its magic comment, compiled with TeX Live.
#include "TexTestSupport.h"
#include "process/PosixProcessRunner.h"

#include <gtest/gtest.h>

namespace tsk::test {
namespace {

using namespace std::chrono_literals;

// The real programs, without a terminal: TeX's error prompt never waits.
class HiddenRunner : public PosixProcessRunner {
public:
    // Bare program names in the order they ran, without the folders they were found in; a program
    // that did not start is left out.
    std::vector<std::string> programs;
    std::vector<std::string> notes;

    // A start that fails becomes -1 and is not recorded; otherwise the program's own exit code is
    // passed on.
    int runAndWait(const ProcessSpec& launch) override {
        HiddenResult result = runHidden(launch, 600s);
        if (result.outcome == HiddenOutcome::NotStarted)
            return -1;
        // For "/usr/bin/lualatex" the last slash is at 8 and the name starts at 9. Without a slash
        // rfind gives npos, and npos + 1 wraps to 0, so a bare name is kept whole.
        programs.push_back(launch.program.substr(launch.program.rfind('/') + 1));
        return result.exitCode;
    }
    void note(const std::string& line) override { notes.push_back(line); }
};

TEST(PdfEngineIntegration, LualatexMakesThePdfWithoutDvipdfmx) {
    TempDir dir;
    SettingsStore settings{dir.file("settings.json")};
    ScriptedPrompter prompter;
    HiddenRunner runner;
    FakeTexDialogs dialogs;
    FakeTexHost host;
    host.path = dir.file("doc.tex");
    host.text = "% !TeX program = lualatex\n"
                "\\documentclass{ltjsarticle}\n"
                "\\begin{document}\n"
                "こんにちは、世界。\n"
                "\\end{document}\n";
    dir.write("doc.tex", host.text);
    TexTools tools(settings, prompter, runner, dialogs, true, "/opt/tsumikage");
    // This must come before the compile, as it is what makes lualatex leave the doc.synctex.gz
    // checked below.
    tools.setSyncTex(true);
    CompilePipeline pipeline(host, tools, prompter, settings);
    PdfOutput pdf(host, tools, pipeline, prompter, runner, dialogs, settings);

    pdf.CompileAndMakePdf();

    EXPECT_TRUE(std::filesystem::exists(dir.file("doc.pdf")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("doc.synctex.gz")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("doc.dvi")));
    EXPECT_EQ(std::count(runner.programs.begin(), runner.programs.end(), "dvipdfmx"), 0);
    // At least one run, not exactly one, because the pipeline may have to run the compiler again.
    EXPECT_GE(std::count(runner.programs.begin(), runner.programs.end(), "lualatex"), 1);
    ASSERT_FALSE(runner.notes.empty());
    EXPECT_EQ(runner.notes.front(),
              "Compile target: doc.tex (the document); program: lualatex (% !TeX program)");
    // GoogleTest evaluates the streamed part only when the check fails, so front() is reached only
    // when there is a message.
    EXPECT_TRUE(prompter.messages.empty()) << prompter.messageTexts().front();
}

} // namespace
} // namespace tsk::test
