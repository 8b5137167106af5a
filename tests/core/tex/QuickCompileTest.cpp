// Quick mode: reruns decided by what BibTeX and MakeIndex changed, and the
// console line that says why each rerun happens.
#include "TexTestSupport.h"

#include <gtest/gtest.h>

namespace tsk::test {
namespace {

using Names = std::vector<std::string>;

// The files in the folder before the compile, and what the programs write.
struct QuickCase {
    const char* name;
    // An empty optional in the "before" fields means that the file does not exist, not that it is
    // empty; the difference decides whether a later write counts as a change.
    std::optional<std::string> bblBefore;
    std::optional<std::string> idxBefore;
    std::optional<std::string> indBefore;
    std::optional<std::string> bblWritten; // by pbibtex; none: it writes nothing
    std::string indWritten;                // by mendex
    // The programs expected, in order. The notes hold only the rerun lines, since the test itself
    // puts the opening choice line before them.
    Names programs;
    Names notes;
};

constexpr const char* kIdx = "\\indexentry{a}{1}\n";

class QuickCompileTest : public ::testing::TestWithParam<QuickCase> {
protected:
    TexWorld world;

    void SetUp() override {
        world.settings.WriteProfileInt("Settings", "MkIdxNvr", 1);
        const QuickCase& c = GetParam();
        // This runs before the compile, so these texts are what the pipeline compares the
        // programs' new output with.
        for (auto [name, text] :
             {std::pair{"doc.bbl", c.bblBefore}, std::pair{"doc.idx", c.idxBefore},
              std::pair{"doc.ind", c.indBefore}})
            if (text)
                world.writeOld(name, *text);
        // Each run writes the same files, so a rerun brings no change of its own and the loop
        // ends. The \bibdata line in the .aux is what calls for pbibtex, and the fixed .idx means
        // that idxBefore alone decides whether the index entries changed.
        world.behaviour["platex"] = [this](const ProcessSpec&) {
            world.dir.write("doc.log", "");
            world.dir.write("doc.aux", "\\relax \n\\bibdata{refs}\n");
            world.dir.write("doc.idx", kIdx);
            world.dir.write("doc.dvi", "DVI");
            return 0;
        };
        world.behaviour["pbibtex"] = [this](const ProcessSpec&) {
            // Writing nothing is different from writing the same text: in BibTeXWroteNoBbl there
            // is no .bbl before or after, so no rerun follows.
            if (GetParam().bblWritten)
                world.dir.write("doc.bbl", *GetParam().bblWritten);
            return 0;
        };
        world.behaviour["mendex"] = [this](const ProcessSpec&) {
            world.dir.write("doc.ind", GetParam().indWritten);
            return 0;
        };
    }
};

// Every compile first says what it compiles with which program.
const char* const kChoiceLine = "コンパイル対象: doc.tex（文書自身）、プログラム: platex（設定）";

TEST_P(QuickCompileTest, RerunsOnlyForChangedFiles) {
    EXPECT_EQ(world.pipeline().CompileDocument(), 1);
    EXPECT_EQ(world.started, GetParam().programs);
    Names notes{kChoiceLine};
    notes.insert(notes.end(), GetParam().notes.begin(), GetParam().notes.end());
    // The whole list is compared, so a missing reason, an extra line or a second rerun fails the
    // test.
    EXPECT_EQ(world.runner.notes, notes);
    EXPECT_TRUE(world.prompter.messages.empty());
}

// The same constants serve as the old and the new text. A row that uses kBbl in both places means
// "unchanged", and a row must add to it to make a change.
const char* const kBbl = "\\begin{thebibliography}{1}\n";
const char* const kInd = "\\begin{theindex}\n";
// Two reasons share one line because they lead to one rerun, not to one for each file.
const std::string kBoth = "→ platex: .bbl が変わりました、.ind が変わりました";

// mendex runs when the .idx differs or the .ind is missing, and platex runs again only if a result
// differs. In IdxChangedIndSame the entry goes from b to a, so mendex runs, but it writes the same
// .ind and platex stays at one run. In BothChangedOneRun pbibtex and mendex both finish before the
// single rerun.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuickCompileTest,
    ::testing::Values(
        QuickCase{"NothingChanged", kBbl, kIdx, kInd, kBbl, kInd, {"platex", "pbibtex"}, {}},
        QuickCase{"BblChanged",
                  kBbl,
                  kIdx,
                  kInd,
                  std::string(kBbl) + "\\bibitem{b}\n",
                  kInd,
                  {"platex", "pbibtex", "platex"},
                  {"→ platex: .bbl が変わりました"}},
        QuickCase{"NoBblBefore",
                  std::nullopt,
                  kIdx,
                  kInd,
                  kBbl,
                  kInd,
                  {"platex", "pbibtex", "platex"},
                  {"→ platex: .bbl が変わりました"}},
        QuickCase{"BibTeXWroteNoBbl", std::nullopt, kIdx, kInd, std::nullopt, kInd,
                  Names{"platex", "pbibtex"}, Names{}},
        QuickCase{"IndMissing",
                  kBbl,
                  kIdx,
                  std::nullopt,
                  kBbl,
                  kInd,
                  {"platex", "pbibtex", "mendex", "platex"},
                  {"→ platex: .ind が変わりました"}},
        QuickCase{"IdxChangedIndSame",
                  kBbl,
                  "\\indexentry{b}{1}\n",
                  kInd,
                  kBbl,
                  kInd,
                  {"platex", "pbibtex", "mendex"},
                  {}},
        QuickCase{"BothChangedOneRun",
                  std::nullopt,
                  std::nullopt,
                  std::nullopt,
                  kBbl,
                  kInd,
                  {"platex", "pbibtex", "mendex", "platex"},
                  {kBoth}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuickCompileSetting, OnByDefaultAndStoredWhenSwitched) {
    TexWorld world;
    EXPECT_TRUE(world.pipeline().quickCompile());
    world.pipeline().toggleQuickCompile();
    EXPECT_FALSE(world.pipeline().quickCompile());
    // The fallback -1 shows that the 0 was really stored and is not just what a missing key gives.
    EXPECT_EQ(world.settings.GetProfileInt("Settings", "QuickCompile", -1), 0);
}

// Every rule applies with the setting off; the console still hears why.
TEST(QuickCompileSetting, OffRerunsAfterEveryBibTeXAndNewIndex) {
    TexWorld world;
    world.settings.WriteProfileInt("Settings", "QuickCompile", 0);
    world.settings.WriteProfileInt("Settings", "MkIdxNvr", 1);
    // pbibtex and mendex get no behaviour here and so write no files. The reruns still happen,
    // which shows that with the setting off they follow from the programs having run and not from
    // changed contents.
    world.behaviour["platex"] = [&world](const ProcessSpec&) {
        world.dir.write("doc.log", "");
        world.dir.write("doc.aux", "\\relax \n\\bibdata{refs}\n");
        world.dir.write("doc.idx", kIdx);
        world.dir.write("doc.dvi", "DVI");
        return 0;
    };
    EXPECT_EQ(world.pipeline().CompileDocument(), 1);
    // Each tool is followed at once by its own rerun, giving three platex runs where quick mode
    // would join the reruns into one.
    EXPECT_EQ(world.started, (Names{"platex", "pbibtex", "platex", "mendex", "platex"}));
    EXPECT_EQ(world.runner.notes, (Names{kChoiceLine, "→ platex: BibTeX を実行しました",
                                         "→ platex: MakeIndex を実行しました"}));
}

TEST(QuickCompileSetting, NotesAreInTheInterfaceLanguage) {
    TexWorld world;
    // The tools are built by hand because the world's own give Japanese notes; the true argument
    // goes with the English ones expected below. The pipeline must be given these tools for its
    // notes to follow.
    TexTools tools(world.settings, world.prompter, world.runner, world.dialogs, true, "/i",
                   world.knownFolders);
    CompilePipeline pipeline(world.host, tools, world.prompter, world.settings);
    world.settings.WriteProfileInt("Settings", "MkIdxNvr", 1);
    world.behaviour["platex"] = [&world](const ProcessSpec&) {
        // No .aux is written here: the log's line about the missing .bbl is enough by itself to
        // call for pbibtex, while the other tests rely on \bibdata with an empty log.
        world.dir.write("doc.log", "No file doc.bbl.\n");
        world.dir.write("doc.idx", kIdx);
        world.dir.write("doc.dvi", "DVI");
        return 0;
    };
    world.behaviour["pbibtex"] = [&world](const ProcessSpec&) {
        world.dir.write("doc.bbl", kBbl);
        return 0;
    };
    world.behaviour["mendex"] = [&world](const ProcessSpec&) {
        world.dir.write("doc.ind", kInd);
        return 0;
    };
    EXPECT_EQ(pipeline.CompileDocument(), 1);
    // Neither .bbl nor .ind existed before, so both count as changed, and they share one line and
    // one rerun as in the Japanese case.
    EXPECT_EQ(world.runner.notes,
              (Names{"Compile target: doc.tex (the document); program: platex (setting)",
                     "→ platex: .bbl changed, .ind changed"}));
}

} // namespace
} // namespace tsk::test
