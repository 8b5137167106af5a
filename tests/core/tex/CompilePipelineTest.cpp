/*
 * Exercises the document compile with fake programs, so no TeX installation is needed. Each test
 * scripts what a compiler run writes into the scratch folder, starts a compile, then checks which
 * programs were launched, in what order, and what the user was shown. The pipeline's choices come
 * from the log text, the exit code and which files a run renewed, so the files a test prepares
 * beforehand matter as much as the scripted output. Small tests of the path splitting in
 * CompileTarget close the file.
 */
#include "TexTestSupport.h"
#include "tex/TexMessages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tsk::test {
namespace {

// What one fake compiler run leaves behind.
struct Output {
    std::string log;
    // An empty optional means the run leaves the file untouched, which differs from writing an
    // empty one: an older doc.aux or doc.toc then stays as it was.
    std::optional<std::string> aux = std::string("\\relax \n");
    std::optional<std::string> toc;
    bool dvi = true;
    bool idx = false;
    int exit = 0;
};

// The run counter is never reset, so a test that compiles twice sees run numbers continue across
// both compiles.
class CompilePipelineTest : public ::testing::Test {
protected:
    TexWorld world;
    int runs = 0;

    // Every rule by times and markers; quick mode has tests of its own.
    CompilePipelineTest() {
        world.settings.WriteProfileInt("Settings", "MkIdxNvr", 1);
        world.settings.WriteProfileInt("Settings", "QuickCompile", 0);
    }

    // Run n (from 1) of the compiler produces outputs(n).
    void compiler(std::function<Output(int)> outputs) {
        // The script is captured by value because it is called long after compiler() has returned.
        // Counting happens before the call, so the first run is 1. Calling compiler() again
        // replaces the script but keeps the count.
        world.behaviour["platex"] = [this, outputs](const ProcessSpec&) {
            Output out = outputs(++runs);
            // The log is written on every run, even when empty, so warnings from an earlier run
            // cannot leak into the next decision.
            world.dir.write("doc.log", out.log);
            if (out.aux)
                world.dir.write("doc.aux", *out.aux);
            if (out.toc)
                world.dir.write("doc.toc", *out.toc);
            if (out.dvi)
                world.dir.write("doc.dvi", "DVI" + std::to_string(runs));
            if (out.idx)
                world.dir.write("doc.idx", "\\indexentry{a}{1}\n");
            return out.exit;
        };
    }
    int compile() { return world.pipeline().CompileDocument(); }
    std::vector<std::string> programs() const { return world.started; }
};

using Programs = std::vector<std::string>;

// No doc.toc exists beforehand and the log is empty, so the new table of contents alone causes the
// second run. That run writes the same contents again, and the compile stops there.
TEST_F(CompilePipelineTest, FirstCompileWithATableOfContentsRunsTwice) {
    compiler([](int) {
        Output out;
        out.toc = "\\contentsline {section}{\\numberline {1}A}{1}%\n";
        return out;
    });
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(world.pipeline().lastCompilerRuns(), 2);
    EXPECT_TRUE(world.prompter.messages.empty());
    EXPECT_EQ(world.runner.runs[0].program, "platex");
    // The default coming back shows that compiling did not store a compiler choice in the
    // settings.
    EXPECT_EQ(world.settings.GetProfileString("Settings", "TeX", "<absent>"), "<absent>");
}

// The contents go from "old" to "toc 1" to "toc 2", so they are still moving after the second run,
// whose log also warns. A third run follows; its log is clean, hence no message.
TEST_F(CompilePipelineTest, LabelsWithAChangingTocGetTheSettlingRerun) {
    world.writeOld("doc.toc", "old");
    compiler([](int run) {
        Output out;
        out.toc = "toc " + std::to_string(run);
        out.log = run < 3 ? "LaTeX Warning: Label(s) may have changed.\n" : "";
        return out;
    });
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(world.prompter.messages.empty());
}

// Here the contents change from "old" to "new" in run 1 and stay "new" in run 2, whose log is
// clean too, so nothing asks for a third run.
TEST_F(CompilePipelineTest, LabelsWithASettledTocStopAfterOneRerun) {
    world.writeOld("doc.toc", "old");
    compiler([](int run) {
        Output out;
        out.toc = "new";
        out.log = run == 1 ? "LaTeX Warning: Label(s) may have changed.\n" : "";
        return out;
    });
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(runs, 2);
}

// The warning never goes away, yet without a table of contents one rerun is the limit. The user is
// then told once, not once per run.
TEST_F(CompilePipelineTest, LabelsWithoutAnyTocRerunOnceAndReportTheWarning) {
    compiler([](int) {
        Output out;
        out.log = "LaTeX Warning: Label(s) may have changed.\n";
        return out;
    });
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(world.prompter.messageTexts(), Programs{texmsg::kLaTeXWarning.japanese});
}

// The missing .bbl is noticed from the log text. BibTeX gets the base name without an extension,
// and the compiler must run again after it to read the result.
TEST_F(CompilePipelineTest, MissingBibliographyRunsBibTeXThenOneRerun) {
    compiler([](int run) {
        Output out;
        out.log = run == 1 ? "No file doc.bbl.\n" : "";
        return out;
    });
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(programs(), (Programs{"platex", "pbibtex", "platex"}));
    EXPECT_EQ(world.runner.runs[1].arguments, std::vector<std::string>{"doc"});
}

// The logs are empty, so the \bibdata line in the aux file is the only trigger. It counts at each
// compile, but only once within one: the rerun leaves the same line behind and does not start
// BibTeX again.
TEST_F(CompilePipelineTest, BibdataInTheAuxRunsBibTeXAtEveryCleanCompile) {
    compiler([](int) {
        Output out;
        out.aux = "\\relax \n\\bibdata{refs}\n";
        return out;
    });
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(programs(), (Programs{"platex", "pbibtex", "platex", "platex", "pbibtex", "platex"}));
}

// A nonzero exit is not fatal here, because the run did produce a DVI. The \bibdata line would
// start BibTeX after a clean run, as in the test above, but after this one it is ignored and only
// the compiler is repeated.
TEST_F(CompilePipelineTest, NonzeroFirstRunWithANewerDviGoesOnAndTheAuxCountsEmpty) {
    world.writeOld("doc.aux", "\\relax \n\\bibdata{refs}\n");
    compiler([](int run) {
        Output out;
        out.aux = "\\relax \n\\bibdata{refs}\n";
        out.exit = run == 1 ? 1 : 0;
        return out;
    });
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(programs(), (Programs{"platex", "platex"}));
}

TEST_F(CompilePipelineTest, NoNewerDviFailsSilentlyAndShowsTheLog) {
    // An old DVI is in place so that its mere existence cannot pass for success; the run has to
    // renew it.
    world.writeOld("doc.dvi", "old");
    world.host.logPane = true;
    compiler([](int) {
        Output out;
        out.dvi = false;
        out.log = "! Undefined control sequence.\n";
        out.exit = 1;
        return out;
    });
    EXPECT_EQ(compile(), 0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(world.prompter.messages.empty());
    EXPECT_EQ(world.host.events, (Programs{"text", "hint 190", "scroll"}));
    EXPECT_EQ(world.host.logPaneTexts, Programs{"! Undefined control sequence.\n"});
}

// The first line of the document names the compiler. On this path neither the exit code 1 nor the
// absent DVI makes the compile fail, and the log pane stays untouched although it is open.
TEST_F(CompilePipelineTest, ACompilerWithoutLatexInItsNameRunsOnce) {
    world.host.text = "% ptex.exe\r\n\\bye\r\n";
    world.installed.insert("ptex");
    world.host.logPane = true;
    world.behaviour["ptex"] = [](const ProcessSpec&) { return 1; };
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(programs(), Programs{"ptex"});
    EXPECT_TRUE(world.host.events.empty());
}

// Refusing to save ends the compile before any launch, but the log pane is still filled, with the
// log left on disk by an earlier compile.
TEST_F(CompilePipelineTest, SaveAnsweredNoCompilesNothing) {
    world.dir.write("doc.log", "old log");
    world.host.logPane = true;
    world.host.modified = true;
    world.host.saveAnswer = Answer::No;
    compiler([](int) { return Output{}; });
    EXPECT_EQ(compile(), 0);
    EXPECT_EQ(world.host.saveQuestions, 1);
    EXPECT_TRUE(world.runner.runs.empty());
    EXPECT_EQ(world.host.logPaneTexts, Programs{"old log"});
}

TEST_F(CompilePipelineTest, SavingUpdatesTheDocumentFileTime) {
    world.host.modified = true;
    compiler([](int) { return Output{}; });
    EXPECT_EQ(compile(), 1);
    // The file is examined after the compile, so the time handed to the host is compared with the
    // one really on disk. The list holds a single entry: one save, one update.
    struct stat status {};
    ASSERT_EQ(stat(world.host.path.c_str(), &status), 0);
    EXPECT_EQ(world.host.fileTimes, std::vector<std::int64_t>{status.st_mtime});
}

// The DVI is written and the exit code is 1, which alone would let a first run go on. The "? x"
// line, the answer typed at TeX's error prompt, is what ends the compile, and the log pane is not
// refreshed.
TEST_F(CompilePipelineTest, QuitAtTheErrorPromptFailsWithoutAMessage) {
    world.host.logPane = true;
    compiler([](int) {
        Output out;
        out.log = "! Undefined control sequence.\nl.3 \\foo\n\n? x\n";
        out.exit = 1;
        return out;
    });
    EXPECT_EQ(compile(), 0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(world.prompter.messages.empty());
    EXPECT_TRUE(world.host.events.empty());
}

// The rerun exits with 0 and writes its DVI, so the log line is the only sign of quitting. The
// capital X counts as well.
TEST_F(CompilePipelineTest, QuitInTheRerunAfterBibTeXStopsThere) {
    compiler([](int run) {
        Output out;
        out.log = run == 1 ? "No file doc.bbl.\n" : "\n? X\n";
        return out;
    });
    EXPECT_EQ(compile(), 0);
    EXPECT_EQ(runs, 2);
}

// Each run asks for more work: a missing .bbl, changed labels, moving contents and a fresh index.
// BibTeX follows run 1 and the index program run 2, each once only; runs 3 to 5 are compiler
// reruns until the limit stops them. The warning still in the last log is then reported once.
TEST_F(CompilePipelineTest, NeverMoreThanFiveCompilerRuns) {
    compiler([](int run) {
        Output out;
        out.log = "No file doc.bbl.\nLaTeX Warning: Label(s) may have changed.\n";
        out.toc = "toc " + std::to_string(run);
        out.idx = true;
        return out;
    });
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(runs, CompilePipeline::kMaxCompilerRuns);
    EXPECT_EQ(programs(),
              (Programs{"platex", "pbibtex", "platex", "mendex", "platex", "platex", "platex"}));
    ASSERT_EQ(world.prompter.messages.size(), 1u);
    EXPECT_EQ(world.prompter.messages[0].text, texmsg::kLaTeXWarning.japanese);
    EXPECT_EQ(world.prompter.messages[0].caption, "Warning!!");
    EXPECT_EQ(world.prompter.messages[0].icon, MessageIcon::Exclamation);
}

// "Font" stands between "LaTeX" and "Warning:", so the line must not match the ordinary LaTeX
// warning.
TEST_F(CompilePipelineTest, AFontWarningAloneIsNotReported) {
    compiler([](int) {
        Output out;
        out.log = "LaTeX Font Warning: Font shape `JY1/mc/m/it' undefined\n";
        return out;
    });
    EXPECT_EQ(compile(), 1);
    EXPECT_TRUE(world.prompter.messages.empty());
}

// Unlike a first run, a rerun that exits nonzero fails the compile even though it wrote a DVI. The
// failure also suppresses the label warning its log contains.
TEST_F(CompilePipelineTest, AFailingSettlingRerunFailsWithoutTheWarning) {
    world.writeOld("doc.toc", "old");
    compiler([](int run) {
        Output out;
        out.toc = "new";
        out.log = "LaTeX Warning: Label(s) may have changed.\n";
        out.exit = run == 2 ? 1 : 0;
        return out;
    });
    EXPECT_EQ(compile(), 0);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(world.prompter.messages.empty());
}

// Only run 1 writes the index file. Run 2 leaves it alone, so the index program is not started a
// second time.
TEST_F(CompilePipelineTest, ANewIndexFileRunsMakeIndexThenTheCompiler) {
    compiler([](int run) {
        Output out;
        out.idx = run == 1;
        return out;
    });
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(programs(), (Programs{"platex", "mendex", "platex"}));
}

// The file exists but this compile did not renew it, so its presence alone must not start the
// index program.
TEST_F(CompilePipelineTest, AnUnchangedIndexFileIsLeftAlone) {
    world.writeOld("doc.idx", "\\indexentry{a}{1}\n");
    compiler([](int) { return Output{}; });
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(programs(), Programs{"platex"});
}

TEST_F(CompilePipelineTest, EveryProgramRunsInTheCompileFolderWithTheFilesEncoding) {
    // These bytes are two hiragana in EUC-JP, and the encoding passed on is taken from them.
    world.dir.write("doc.tex", "\\section{\xa4\xa2\xa4\xa4}\r\n");
    compiler([](int run) {
        Output out;
        out.log = run == 1 ? "No file doc.bbl.\n" : "";
        return out;
    });
    EXPECT_EQ(compile(), 1);
    ASSERT_EQ(world.runner.runs.size(), 3u);
    // The three launches are the compiler, BibTeX and the compiler again; the helper program needs
    // the same folder and encoding as the compiler.
    for (const auto& launch : world.runner.runs) {
        EXPECT_EQ(launch.workingFolder, world.dir.path().string() + "/");
        EXPECT_EQ(launch.environment,
                  (std::vector<std::pair<std::string, std::string>>{{"PTEX_KANJI_ENC", "euc"}}));
    }
}

// A plain ASCII document says nothing by its bytes: a UTF-8 one is read as
// UTF-8 (its \input files are UTF-8 too), a Shift_JIS one as before. The
// programs get no option for it.
TEST_F(CompilePipelineTest, APlainAsciiDocumentRunsInItsOwnEncoding) {
    for (TextEncoding encoding : {TextEncoding::ShiftJis(), TextEncoding::Utf8()}) {
        SCOPED_TRACE(std::string(encoding.name()));
        // Both rounds share one world, so the launches of the first must be cleared for the count
        // of one to hold in the second.
        world.runner.runs.clear();
        world.host.encoding = encoding;
        world.dir.write("doc.tex", "\\documentclass{ujarticle}\n\\input{chapter}\n");
        compiler([](int) { return Output{}; });
        EXPECT_EQ(compile(), 1);
        ASSERT_EQ(world.runner.runs.size(), 1u);
        EXPECT_EQ(world.runner.runs[0].arguments, std::vector<std::string>{"doc"});
        EXPECT_EQ(world.runner.runs[0].environment,
                  (std::vector<std::pair<std::string, std::string>>{
                      {"PTEX_KANJI_ENC", encoding.isUtf8() ? "utf8" : "sjis"}}));
    }
}

TEST_F(CompilePipelineTest, ARegisteredFileIsCompiledInPlaceOfTheDocument) {
    std::filesystem::create_directory(world.dir.path() / "book");
    world.dir.write("book/main.tex", "\\documentclass{jbook}\r\n");
    world.settings.WriteProfileString("TeXFile", world.host.path, world.dir.file("book/main.tex"));
    // The target is built again after the setting is written, since the registration is looked up
    // under the document's path.
    world.host.target = CompileTarget::forDocument(world.host.path, world.settings);
    world.behaviour["platex"] = [this](const ProcessSpec& launch) {
        world.dir.write("book/main.dvi", "DVI");
        world.dir.write("book/main.log", "");
        // The program receives only "main", without folder or extension, which works because it is
        // started inside book/.
        return launch.arguments == std::vector<std::string>{"main"} ? 0 : 9;
    };
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(world.runner.runs[0].workingFolder, world.dir.file("book/"));
}

// The three log pane steps are the usual ones; the "Line" setting adds the focus change, which has
// to come last.
TEST_F(CompilePipelineTest, TheEditingViewGetsTheFocusBackWhenLineNumbersShow) {
    world.settings.WriteProfileInt("Settings", "Line", 1);
    world.host.logPane = true;
    compiler([](int) { return Output{}; });
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(world.host.events, (Programs{"text", "hint 190", "scroll", "focus"}));
}

// Cancelling the question leaves no compiler to run. Only the last message is checked, so earlier
// ones may change freely.
TEST_F(CompilePipelineTest, ACompilerThatCannotBeFoundFailsAtOnce) {
    world.installed = {};
    world.host.logPane = true;
    world.prompter.answers = {Answer::Cancel};
    EXPECT_EQ(compile(), 0);
    EXPECT_EQ(world.prompter.messageTexts().back(), texmsg::kCompilerMenuHint.japanese);
    EXPECT_TRUE(world.host.events.empty());
}

TEST_F(CompilePipelineTest, ACompileNeverReentersWhileAProgramRuns) {
    // Starting from -1 tells a refused call, which returns 0, from one that was never made.
    int nested = -1;
    int nestedPdf = -1;
    world.behaviour["platex"] = [&](const ProcessSpec&) {
        ++runs;
        // Both calls are made while the outer compile is still waiting for this program. If the
        // compile were let in, it would launch platex again and land back in this same function.
        nested = world.pipeline().CompileDocument();
        nestedPdf = world.pdf().MakePdf();
        world.dir.write("doc.dvi", "DVI");
        return 0;
    };
    EXPECT_EQ(compile(), 1);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(nestedPdf, 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(world.runner.runs.size(), 1u);
}

TEST(CompilePipelineEnglishTest, TheWarningIsInEnglishForTheEnglishInterface) {
    TexWorld world;
    // Tools and pipeline are built by hand here because the ones from world.pipeline() report in
    // Japanese, as the tests above expect.
    TexTools tools(world.settings, world.prompter, world.runner, world.dialogs, true, "/i",
                   world.knownFolders);
    CompilePipeline pipeline(world.host, tools, world.prompter, world.settings);
    world.behaviour["platex"] = [&](const ProcessSpec&) {
        world.dir.write("doc.dvi", "DVI");
        world.dir.write("doc.log", "LaTeX Warning: Reference `a' undefined.\n");
        return 0;
    };
    EXPECT_EQ(pipeline.CompileDocument(), 1);
    EXPECT_EQ(world.prompter.messageTexts(),
              std::vector<std::string>{texmsg::kLaTeXWarning.english});
}

// Only all-lowercase and all-uppercase extensions count; mixed case, no extension and an empty
// path are refused.
TEST(CompileTargetTest, TeXCommandsAreEnabledOnlyForTexAndTEX) {
    for (auto [path, enabled] :
         {std::pair{"/d/a.tex", true}, std::pair{"/d/a.TEX", true}, std::pair{"/d/a.Tex", false},
          std::pair{"/d/a.tEX", false}, std::pair{"/d/a.txt", false}, std::pair{"/d/a", false},
          std::pair{"", false}})
        EXPECT_EQ(CompileTarget::fromPath(path).texCommandsEnabled(), enabled) << path;
}

// The last dot starts the extension, so "paper.v2" stays whole. The folder keeps its slash and the
// extension its dot, so joining the three parts gives the path back.
TEST(CompileTargetTest, SplitsThePath) {
    auto target = CompileTarget::fromPath("/home/u/paper.v2.tex");
    EXPECT_EQ(target.folder, "/home/u/");
    EXPECT_EQ(target.base, "paper.v2");
    EXPECT_EQ(target.extension, ".tex");
}

} // namespace
} // namespace tsk::test
