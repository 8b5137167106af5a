/*
 * Makes the PDF of the compile target and shows PDF or DVI, compiling first when the needed file
 * is missing. A compiler that writes PDF itself skips the paper dialog and dvipdfmx; otherwise the
 * DVI is found or made, the size is settled and convert() runs. The size and the no-dialog flag
 * come from the settings store at the start and from the dialog later. Results are 1 for success
 * and 0 for failure or cancel, and the combined commands chain on them.
 */
#include "tex/PdfOutput.h"

#include "process/ProcessRunner.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"
#include "tex/CompilePipeline.h"
#include "tex/KanjiEncoding.h"
#include "tex/PaperSizes.h"
#include "tex/PdfPreview.h"
#include "tex/TexDialogs.h"
#include "tex/TexHost.h"
#include "tex/TexMessages.h"
#include "tex/TexTools.h"

#include <filesystem>
#include <sys/stat.h>

namespace tsk {

namespace {

constexpr const char* kSection = "Settings";

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

PdfOutput::PdfOutput(TexHost& host, TexTools& tools, CompilePipeline& pipeline, Prompter& prompter,
                     ProcessRunner& runner, TexDialogs& dialogs, SettingsStore& settings)
    : host_(host), tools_(tools), pipeline_(pipeline), prompter_(prompter), runner_(runner),
      dialogs_(dialogs), settings_(settings) {
    pdfNeShow_ = settings_.GetProfileInt(kSection, "PdfNeShow", 0);
    acr_ = settings_.GetProfileInt(kSection, "Acr", 0);
    // Only a stored 1 carries the size over to this start. Otherwise the members keep their
    // defaults, size 1 and the dialog on, and the store is set to match.
    if (pdfNeShow_ == 1) {
        pdfNoDialog_ = 1;
        pdfSizeNo_ = settings_.GetProfileInt(kSection, "PdfSizeNo", 1);
        return;
    }
    settings_.WriteProfileInt(kSection, "PdfNShow", 0);
    settings_.WriteProfileInt(kSection, "PdfNeShow", 0);
    settings_.WriteProfileInt(kSection, "PdfSizeNo", 1);
}

int PdfOutput::ChoosePaperSize() {
    PdfPaperDialogData data;
    data.untilRestart = settings_.GetProfileInt(kSection, "PdfNShow", 0);
    data.fromNow = settings_.GetProfileInt(kSection, "PdfNeShow", 0);
    data.size = settings_.GetProfileInt(kSection, "PdfSizeNo", 1);
    // Cancel leaves members and store as they were, and the 0 makes MakePdf() stop before
    // converting.
    if (!dialogs_.pdfPaperSize(data))
        return 0;
    pdfSizeNo_ = data.size;
    pdfNoDialog_ = data.untilRestart;
    pdfNeShow_ = data.fromNow;
    settings_.WriteProfileInt(kSection, "PdfNShow", pdfNoDialog_);
    settings_.WriteProfileInt(kSection, "PdfNeShow", pdfNeShow_);
    settings_.WriteProfileInt(kSection, "PdfSizeNo", pdfSizeNo_);
    // Added after the store is written, so that "PdfNShow" keeps the plain box value. With only
    // "from now on" ticked, 0 is stored there while pdfNoDialog_ becomes 1; either box thus
    // suppresses the dialog.
    pdfNoDialog_ += pdfNeShow_;
    return 1;
}

void PdfOutput::offerChooser() {
    prompter_.message(texmsg::kPdfCannot.get(tools_.english()));
    // The chooser is offered only until a first conversion has succeeded; after that acr_ is 1 and
    // the message stands alone.
    if (acr_ == 0)
        tools_.ChooseDviPdf();
}

// Runs dvipdfmx; a nonzero exit is usually a viewer holding the old PDF open,
// so the user may close it and try once more.
int PdfOutput::convert() {
    std::string option = PaperSizes::option(pdfSizeNo_);
    CompileTarget target = host_.compileTarget();
    tools_.setRunTarget(target, KanjiEncoding::forCompile(target, host_));
    int exit = tools_.FindDviPdf(option);
    // -1 and a stop by the user end here without the message about a locked PDF or a second try.
    if (exit == -1 || tools_.stopped())
        return 0;
    if (exit == 0)
        return 1;
    auto answer =
        prompter_.message(texmsg::kPdfLocked.get(tools_.english()), MessageButtons::OkCancel);
    if (answer == Answer::Ok && tools_.RunDviPdf(option) == 0)
        return 1;
    offerChooser();
    return 0;
}

// lualatex, pdflatex and xelatex write the PDF as they compile.
int PdfOutput::pdfFromCompiler() {
    std::string pdf = host_.compileTarget().file(".pdf");
    // A PDF that is already there is taken as it is, without a compile. CompileMakeAndShowPdf()
    // and CompileAndMakePdf() compile before they come here.
    if (!fileExists(pdf) && !pipeline_.CompileDocument())
        return 0;
    if (!fileExists(pdf) || tools_.stopped())
        return 0;
    if (previewShown())
        preview_->showPdf(pdf);
    return 1;
}

int PdfOutput::MakePdf() {
    if (tools_.isRunningProgram())
        return 0;
    if (pipeline_.programMakesPdf())
        return pdfFromCompiler();
    std::string dvi = host_.compileTarget().file(".dvi");
    if (!fileExists(dvi)) {
        int compiled = pipeline_.CompileDocument();
        // A compile that reports failure does not end the command if it still left a DVI; a stop
        // does.
        if ((!fileExists(dvi) && !compiled) || tools_.stopped())
            return 0;
    }
    if (pdfNoDialog_ == 0 && ChoosePaperSize() != 1)
        return 0;
    int result = convert();
    // The first success is stored, so later starts know it too.
    if (acr_ == 0 && result == 1) {
        acr_ = 1;
        settings_.WriteProfileInt(kSection, "Acr", 1);
    }
    if (result == 1 && previewShown())
        preview_->showPdf(host_.compileTarget().file(".pdf"));
    return result;
}

bool PdfOutput::previewShown() const {
    return preview_ && preview_->previewShown();
}

void PdfOutput::ShowPdf() {
    if (tools_.isRunningProgram())
        return;
    std::string pdf = host_.compileTarget().file(".pdf");
    int made = 0;
    if (!fileExists(pdf))
        made = MakePdf();
    // Either the file or a result of 1 is enough to go on, so a failed MakePdf() ends here unless
    // a PDF turned up all the same.
    if ((!fileExists(pdf) && made != 1) || tools_.stopped())
        return;
    if (previewShown()) {
        preview_->showPdf(pdf);
        return;
    }
    WaitCursor wait(prompter_);
    // shellOpen() results up to 32 are taken as failure.
    if (runner_.shellOpen(pdf) <= 32)
        prompter_.message(texmsg::kPdfNotOpened.get(tools_.english()));
}

void PdfOutput::ShowDvi() {
    if (tools_.isRunningProgram())
        return;
    if (host_.isModified()) {
        if (!host_.saveModified())
            return;
        // The text can still be modified after saveModified() returns true. It is then not
        // compiled, and a DVI that is already there is shown as it is.
        if (!host_.isModified()) {
            struct stat status {};
            std::string path = host_.documentPath();
            // The document's recorded time is brought up to the saved file's before compiling; if
            // stat fails, the old time stays.
            if (stat(path.c_str(), &status) == 0)
                host_.setDocumentFileTime(static_cast<std::int64_t>(status.st_mtime));
            if (!pipeline_.CompileDocument())
                return;
        }
    }
    std::string dvi = host_.compileTarget().file(".dvi");
    // With no DVI and unsaved text there is nothing to show, so it ends without compiling.
    if (!fileExists(dvi) && (host_.isModified() || !pipeline_.CompileDocument()))
        return;
    WaitCursor wait(prompter_);
    if (runner_.shellOpen(dvi) <= 32)
        prompter_.message(texmsg::kDviNotOpened.get(tools_.english()));
}

void PdfOutput::CompileMakeAndShowPdf() {
    // Each step runs only if the one before it succeeded, so a failed compile does not lead to an
    // older PDF being shown.
    if (!tools_.isRunningProgram() && pipeline_.CompileDocument() && MakePdf())
        ShowPdf();
}

void PdfOutput::CompileAndMakePdf() {
    if (!tools_.isRunningProgram() && pipeline_.CompileDocument())
        MakePdf();
}

} // namespace tsk
