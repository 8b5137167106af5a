#pragma once

namespace tsk {

class CompilePipeline;
class PdfPreview;
class Prompter;
class ProcessRunner;
class SettingsStore;
class TexDialogs;
class TexHost;
class TexTools;

// DVI to PDF with dvipdfmx at the chosen paper size, and showing the DVI and
// PDF files through the desktop's opener.
class PdfOutput {
public:
    // Reads the paper settings; unless "PdfNeShow" is 1 it forgets, in the
    // store, a paper choice meant to last only until this start.
    PdfOutput(TexHost& host, TexTools& tools, CompilePipeline& pipeline, Prompter& prompter,
              ProcessRunner& runner, TexDialogs& dialogs, SettingsStore& settings);

    int MakePdf();
    void ShowPdf();
    void ShowDvi();
    int ChoosePaperSize();

    // The TeX-PDF commands: compile, make the PDF and, for the first, show it.
    void CompileMakeAndShowPdf();
    void CompileAndMakePdf();

    // While `preview` is shown, a new PDF and the show command go to it; the
    // desktop's viewer is not started then.
    void setPreview(PdfPreview* preview) { preview_ = preview; }

    int paperSizeNo() const { return pdfSizeNo_; }
    int noDialog() const { return pdfNoDialog_; }
    int acr() const { return acr_; }

private:
    int convert();
    int pdfFromCompiler();
    bool previewShown() const;
    void offerChooser();

    TexHost& host_;
    TexTools& tools_;
    CompilePipeline& pipeline_;
    Prompter& prompter_;
    ProcessRunner& runner_;
    TexDialogs& dialogs_;
    SettingsStore& settings_;
    PdfPreview* preview_ = nullptr;
    int pdfSizeNo_ = 1;
    int pdfNoDialog_ = 0;
    int pdfNeShow_ = 0;
    int acr_ = 0;
};

} // namespace tsk
