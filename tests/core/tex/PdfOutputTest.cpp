/*
 * Checks the commands that turn a compiled document into a PDF or open its DVI, with scripted
 * programs, dialogs and answers in place of real ones. The fixture's platex and dvipdfmx leave the
 * files that the next step looks for, so a test can follow a command from compile through
 * conversion to the viewer or preview pane. Settings that steer the paper dialog are read when the
 * PdfOutput object is made, so a test stores them before its first call of world.pdf(). Later
 * calls reach the same object, which keeps its choices within a test.
 */
#include "TexTestSupport.h"
#include "tex/PaperSizes.h"
#include "tex/PdfPreview.h"
#include "tex/TexMessages.h"

#include <gtest/gtest.h>

namespace tsk::test {
namespace {

using Args = std::vector<std::string>;

class PdfOutputTest : public ::testing::Test {
protected:
    TexWorld world;
    // Exit codes for the coming dvipdfmx runs, one taken from the front by each. Once they are
    // used up every run succeeds, so {1} means one failure and then success.
    std::deque<int> dvipdfmxExits;

    PdfOutputTest() {
        world.behaviour["platex"] = [this](const ProcessSpec&) {
            world.dir.write("doc.dvi", "DVI");
            world.dir.write("doc.log", "");
            return 0;
        };
        world.behaviour["dvipdfmx"] = [this](const ProcessSpec&) {
            int exit = 0;
            if (!dvipdfmxExits.empty()) {
                exit = dvipdfmxExits.front();
                dvipdfmxExits.pop_front();
            }
            // A failed run leaves no PDF behind, so a later step cannot mistake the failure for a
            // fresh result.
            if (exit == 0)
                world.dir.write("doc.pdf", "%PDF");
            return exit;
        };
    }
    // The fallback -7 is not a value the tests store, so getting it back means that the key was
    // never written; 0 means it was written as zero.
    int setting(const char* key) { return world.settings.GetProfileInt("Settings", key, -7); }
    // Call this before the first world.pdf(), since the choice is read at construction. Size 1
    // adds no paper option to dvipdfmx, so the runs stay plain.
    void skipPaperDialog() {
        world.settings.WriteProfileInt("Settings", "PdfNeShow", 1);
        world.settings.WriteProfileInt("Settings", "PdfSizeNo", 1);
    }
};

// PdfNShow marks a choice that lasts until the next start. Construction counts as that start: it
// drops size 7 for the default 1 and writes the cleared values back.
TEST_F(PdfOutputTest, StartUpForgetsAChoiceMeantUntilTheNextStart) {
    world.settings.WriteProfileInt("Settings", "PdfNShow", 1);
    world.settings.WriteProfileInt("Settings", "PdfSizeNo", 7);
    auto& pdf = world.pdf();
    EXPECT_EQ(pdf.noDialog(), 0);
    EXPECT_EQ(pdf.paperSizeNo(), 1);
    EXPECT_EQ(setting("PdfNShow"), 0);
    EXPECT_EQ(setting("PdfNeShow"), 0);
    EXPECT_EQ(setting("PdfSizeNo"), 1);
}

TEST_F(PdfOutputTest, StartUpKeepsAChoiceMadeFromNowOn) {
    world.settings.WriteProfileInt("Settings", "PdfNeShow", 1);
    world.settings.WriteProfileInt("Settings", "PdfSizeNo", 7);
    auto& pdf = world.pdf();
    EXPECT_EQ(pdf.noDialog(), 1);
    EXPECT_EQ(pdf.paperSizeNo(), 7);
}

TEST_F(PdfOutputTest, ChoosePaperSizeStoresTheDialogOnOk) {
    auto& pdf = world.pdf();
    // The fields are untilRestart, fromNow and size, so {0, 1, 7} keeps size 7 for good. The
    // std::nullopt after it is a cancelled dialog, which must change nothing.
    world.dialogs.paperAnswers = {PdfPaperDialogData{0, 1, 7}, std::nullopt};
    EXPECT_EQ(pdf.ChoosePaperSize(), 1);
    EXPECT_EQ(world.dialogs.paperShown[0].size, 1);
    EXPECT_EQ(pdf.paperSizeNo(), 7);
    EXPECT_EQ(pdf.noDialog(), 1);
    EXPECT_EQ(setting("PdfNShow"), 0);
    EXPECT_EQ(setting("PdfNeShow"), 1);
    EXPECT_EQ(setting("PdfSizeNo"), 7);
    EXPECT_EQ(pdf.ChoosePaperSize(), 0);
    EXPECT_EQ(pdf.paperSizeNo(), 7);
    // The second dialog opens with the stored choice already ticked, not with the defaults.
    EXPECT_EQ(world.dialogs.paperShown[1].fromNow, 1);
}

TEST_F(PdfOutputTest, AChoiceUntilTheNextStartIsGoneAfterARestart) {
    world.dialogs.paperAnswers = {PdfPaperDialogData{1, 0, 7}};
    EXPECT_EQ(world.pdf().ChoosePaperSize(), 1);
    EXPECT_EQ(world.pdf().noDialog(), 1);
    // A second object on the same settings plays the part of a restart, because its constructor is
    // what clears the temporary choice.
    PdfOutput restarted(world.host, world.tools(), world.pipeline(), world.prompter, world.runner,
                        world.dialogs, world.settings);
    EXPECT_EQ(restarted.noDialog(), 0);
    EXPECT_EQ(restarted.paperSizeNo(), 1);
    EXPECT_EQ(setting("PdfSizeNo"), 1);
    EXPECT_EQ(setting("PdfNShow"), 0);
}

// A click toggles its own box, and switching one on switches the other off. Both may be off, as
// the third click on the first box shows, but never both on.
TEST(PdfPaperDialogDataTest, TheTwoBoxesExcludeEachOther) {
    PdfPaperDialogData data;
    data.clickUntilRestart();
    data.clickFromNow();
    EXPECT_EQ(data.untilRestart, 0);
    EXPECT_EQ(data.fromNow, 1);
    data.clickUntilRestart();
    EXPECT_EQ(data.untilRestart, 1);
    EXPECT_EQ(data.fromNow, 0);
    data.clickUntilRestart();
    EXPECT_EQ(data.untilRestart, 0);
    EXPECT_EQ(data.fromNow, 0);
}

TEST_F(PdfOutputTest, EachPaperSizeGivesItsArguments) {
    struct Case {
        int index;
        Args arguments;
    };
    // Size 1 and numbers outside the list, here -1 and 14, give only the base name. Any options
    // must stand before that name.
    for (const auto& c : std::vector<Case>{{0, {"-p", "a3", "doc"}},
                                           {1, {"doc"}},
                                           {4, {"-l", "doc"}},
                                           {7, {"-p", "b5", "doc"}},
                                           {9, {"-p", "b5var", "doc"}},
                                           {13, {"-p", "tabloid", "doc"}},
                                           {14, {"doc"}},
                                           {-1, {"doc"}}}) {
        // This world hides the fixture's. Each size needs a new one, since the number is read when
        // its PdfOutput is made and the run list must start empty.
        TexWorld world;
        // With a DVI already there MakePdf goes straight to dvipdfmx, so the single run expected
        // below is the conversion.
        world.writeOld("doc.dvi", "DVI");
        world.settings.WriteProfileInt("Settings", "PdfNeShow", 1);
        world.settings.WriteProfileInt("Settings", "PdfSizeNo", c.index);
        EXPECT_EQ(world.pdf().MakePdf(), 1);
        ASSERT_EQ(world.runner.runs.size(), 1u);
        EXPECT_EQ(world.runner.runs[0].program, "dvipdfmx");
        EXPECT_EQ(world.runner.runs[0].arguments, c.arguments) << c.index;
    }
}

TEST_F(PdfOutputTest, TheFirstPdfSetsAcr) {
    world.writeOld("doc.dvi", "DVI");
    world.dialogs.paperAnswers = {PdfPaperDialogData{1, 0, 1}};
    EXPECT_EQ(world.pdf().MakePdf(), 1);
    EXPECT_EQ(world.pdf().acr(), 1);
    // Acr is stored as 1 once a PDF has been made. Later failures depend on it: without it they
    // end in the offer to choose another converter.
    EXPECT_EQ(setting("Acr"), 1);
    // "until the next start": the dialog is not shown again in this process
    EXPECT_EQ(world.pdf().MakePdf(), 1);
    EXPECT_EQ(world.dialogs.paperShown.size(), 1u);
}

TEST_F(PdfOutputTest, PaperDialogCancelledMakesNoPdf) {
    world.writeOld("doc.dvi", "DVI");
    world.dialogs.paperAnswers = {std::nullopt};
    EXPECT_EQ(world.pdf().MakePdf(), 0);
    EXPECT_TRUE(world.runner.runs.empty());
}

TEST_F(PdfOutputTest, ALockedPdfIsRetriedOnceAfterOk) {
    skipPaperDialog();
    world.writeOld("doc.dvi", "DVI");
    // The first run fails and brings up the message; OK leads to the second run, which succeeds.
    // Acr is then set as after any other success.
    dvipdfmxExits = {1, 0};
    world.prompter.answers = {Answer::Ok};
    EXPECT_EQ(world.pdf().MakePdf(), 1);
    EXPECT_EQ(world.prompter.messages[0].text, texmsg::kPdfLocked.japanese);
    EXPECT_EQ(world.prompter.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(world.count("dvipdfmx"), 2);
    EXPECT_EQ(setting("Acr"), 1);
}

TEST_F(PdfOutputTest, ALockedPdfWhileNoneWasEverMadeOffersTheChooser) {
    skipPaperDialog();
    world.writeOld("doc.dvi", "DVI");
    dvipdfmxExits = {1, 1};
    // The answers go to the locked message, the "cannot make" message and the chooser, in that
    // order. OK to the first causes the only retry, and its failure leads on to the other two.
    world.prompter.answers = {Answer::Ok, Answer::Ok, Answer::Cancel};
    EXPECT_EQ(world.pdf().MakePdf(), 0);
    EXPECT_EQ(world.prompter.messageTexts(),
              (Args{texmsg::kPdfLocked.japanese, texmsg::kPdfCannot.japanese,
                    texmsg::kChooseDviPdf.japanese}));
    // Acr must stay unwritten after a failure, or the next failure would no longer offer the
    // chooser.
    EXPECT_EQ(setting("Acr"), -7);
}

TEST_F(PdfOutputTest, ALockedPdfAfterAnEarlierPdfOffersNoChooser) {
    skipPaperDialog();
    world.settings.WriteProfileInt("Settings", "Acr", 1);
    world.writeOld("doc.dvi", "DVI");
    // One failure is enough, because Cancel stops the retry; a second run would succeed and hide a
    // mistake.
    dvipdfmxExits = {1};
    world.prompter.answers = {Answer::Cancel};
    EXPECT_EQ(world.pdf().MakePdf(), 0);
    EXPECT_EQ(world.prompter.messageTexts(),
              (Args{texmsg::kPdfLocked.japanese, texmsg::kPdfCannot.japanese}));
    EXPECT_EQ(world.count("dvipdfmx"), 1);
}

TEST_F(PdfOutputTest, ShowPdfWithNothingPresentCompilesConvertsAndOpens) {
    skipPaperDialog();
    world.pdf().ShowPdf();
    EXPECT_EQ(world.started, (Args{"platex", "dvipdfmx"}));
    EXPECT_EQ(world.runner.opened, Args{world.dir.file("doc.pdf")});
    // Each start of the wait cursor must be matched by an end, even over a command that runs
    // several steps.
    EXPECT_EQ(world.prompter.waitCursorDepth, 0);
}

TEST_F(PdfOutputTest, ShowPdfReportsAnOpenerFailure) {
    world.dir.write("doc.pdf", "%PDF");
    world.runner.onShellOpen = [](const std::string&) { return 2; };
    world.pdf().ShowPdf();
    EXPECT_EQ(world.prompter.messageTexts(), Args{texmsg::kPdfNotOpened.japanese});
}

TEST_F(PdfOutputTest, CompileMakeAndShowStopsWhenTheCompileFails) {
    skipPaperDialog();
    // This replaces the fixture's platex, so no DVI is written either, and the conversion must not
    // be tried.
    world.behaviour["platex"] = [](const ProcessSpec&) { return 1; };
    world.pdf().CompileMakeAndShowPdf();
    EXPECT_EQ(world.started, Args{"platex"});
    EXPECT_TRUE(world.runner.opened.empty());
}

TEST_F(PdfOutputTest, CompileMakeAndShowRunsAllThree) {
    skipPaperDialog();
    world.pdf().CompileMakeAndShowPdf();
    EXPECT_EQ(world.started, (Args{"platex", "dvipdfmx"}));
    EXPECT_EQ(world.runner.opened.size(), 1u);
}

TEST_F(PdfOutputTest, ShowDviCancelledAtTheSaveQuestionDoesNothing) {
    world.host.modified = true;
    world.host.saveAnswer = Answer::Cancel;
    world.pdf().ShowDvi();
    EXPECT_TRUE(world.runner.runs.empty());
    EXPECT_TRUE(world.runner.opened.empty());
}

TEST_F(PdfOutputTest, ShowDviNotSavedWithoutADviStopsQuietly) {
    world.host.modified = true;
    world.host.saveAnswer = Answer::No;
    world.pdf().ShowDvi();
    // Declining to save also means no compile, so without a DVI there is nothing to show, and the
    // user's own choice needs no message.
    EXPECT_TRUE(world.runner.runs.empty());
    EXPECT_TRUE(world.runner.opened.empty());
    EXPECT_TRUE(world.prompter.messages.empty());
}

TEST_F(PdfOutputTest, ShowDviNotSavedShowsTheExistingDvi) {
    world.writeOld("doc.dvi", "DVI");
    world.host.modified = true;
    world.host.saveAnswer = Answer::No;
    world.pdf().ShowDvi();
    // The existing DVI is shown as it is, although the text has changed since; answering No must
    // not start a compile.
    EXPECT_TRUE(world.runner.runs.empty());
    EXPECT_EQ(world.runner.opened, Args{world.dir.file("doc.dvi")});
}

TEST_F(PdfOutputTest, ShowDviSavedCompilesOnceThenOpens) {
    world.host.modified = true;
    // The opener's result is not read like a program's exit code: 0 counts as a failure here, as 2
    // does for the PDF, and so the message is expected.
    world.runner.onShellOpen = [](const std::string&) { return 0; };
    world.pdf().ShowDvi();
    EXPECT_EQ(world.host.fileTimes.size(), 1u);
    EXPECT_EQ(world.started, Args{"platex"});
    EXPECT_EQ(world.prompter.messageTexts(), Args{texmsg::kDviNotOpened.japanese});
}

// Records each path it is handed and lets the test switch the pane on and off through shown,
// without any window.
class FakePreview : public PdfPreview {
public:
    bool shown = true;
    Args pdfs;
    bool previewShown() const override { return shown; }
    void showPdf(const std::string& pdfPath) override { pdfs.push_back(pdfPath); }
};

// With the pane shown every PDF command ends in it, never in the desktop's
// viewer; hidden, the commands work as without it.
TEST_F(PdfOutputTest, ThePreviewPaneTakesThePdfInsteadOfTheViewer) {
    skipPaperDialog();
    FakePreview preview;
    world.pdf().setPreview(&preview);
    std::string pdf = world.dir.file("doc.pdf");

    world.pdf().CompileMakeAndShowPdf();
    world.pdf().CompileAndMakePdf();
    world.pdf().ShowPdf();
    // Only the first two commands run programs. ShowPdf finds the PDF they left and takes it
    // without another compile.
    EXPECT_EQ(world.started, (Args{"platex", "dvipdfmx", "platex", "dvipdfmx"}));
    // Three commands give four entries, so one of them hands the PDF over more than once; the pane
    // must accept the same path again.
    EXPECT_EQ(preview.pdfs, (Args{pdf, pdf, pdf, pdf}));
    EXPECT_TRUE(world.runner.opened.empty());

    // A failed conversion must not refresh the pane, although the older doc.pdf is still on disk.
    // Acr is 1 by now, so no chooser asks for a further answer.
    dvipdfmxExits = {1};
    world.prompter.answers = {Answer::Cancel};
    EXPECT_EQ(world.pdf().MakePdf(), 0);
    EXPECT_EQ(preview.pdfs.size(), 4u);

    // The pane is asked at each command whether it is shown, so hiding it takes effect without
    // calling setPreview again.
    preview.shown = false;
    world.pdf().ShowPdf();
    EXPECT_EQ(world.runner.opened, Args{pdf});
    EXPECT_EQ(preview.pdfs.size(), 4u);
}

// Synchronisation adds its option before the base name, only while it is on.
TEST_F(PdfOutputTest, TheCompilerGetsSyncTexOnlyWhileAsked) {
    // The switch acts on the next compile and is not fixed when the pipeline is made, so the two
    // runs differ only in the option.
    world.tools().setSyncTex(true);
    world.pipeline().CompileDocument();
    world.tools().setSyncTex(false);
    world.pipeline().CompileDocument();
    ASSERT_EQ(world.runner.runs.size(), 2u);
    EXPECT_EQ(world.runner.runs[0].arguments, (Args{"-synctex=1", "doc"}));
    EXPECT_EQ(world.runner.runs[1].arguments, Args{"doc"});
}

} // namespace
} // namespace tsk::test
