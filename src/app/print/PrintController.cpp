/*
 * Runs the print commands on the active view. A job starts in beginJob, which records the
 * selection, writes the settings line into a calculation-mode document and builds a PagePrinter
 * from the text and the format; it finishes in endJob. Between the two, print and preview hand
 * that PagePrinter the one shared QPrinter. chooseFont, setMargin and setColumns store a choice
 * and then open the preview, so its effect shows at once. recordedSelection_ ties the steps
 * together: beginJob has to fill it before writePrintHeader and endJob read it.
 */
#include "print/PrintController.h"

#include "document/Document.h"
#include "export/print/PageGeometry.h"
#include "export/print/PrintHeader.h"
#include "frame/FrameBars.h"
#include "frame/MainFrame.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"
#include "view/FontConversion.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

namespace tsk {

namespace {

// Clamping keeps a hand-edited setting usable: a stored 0 gives 1 column, a stored 9 gives 4.
int storedColumns(SettingsStore& settings) {
    return std::clamp(settings.GetProfileInt("Settings", "ColNum", 1), 1, 4);
}

} // namespace

PrintController::PrintController(MainFrame& frame)
    : QObject(&frame), frame_(frame), columns_(storedColumns(frame.settings())) {
    setObjectName(QStringLiteral("PrintController"));
    // A calculation-mode document may bring its own column count.
    connect(&frame.view(), &EditorView::initialUpdateDone, this,
            [this] { columns_ = storedColumns(frame_.settings()); });
}

// Defined here because the header merely forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
PrintController::~PrintController() = default;

// The printer system is asked only when something is printed.
QPrinter& PrintController::printer() {
    // Made on the first call and kept, so what one dialog sets on the printer is still there for
    // the next job.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>();
        printer_->setResolution(PagePrinter::kResolution);
        // The page's printable area, as far as the printer can print.
        printer_->setPageMargins(printer_->pageLayout().minimumMargins());
    }
    return *printer_;
}

EditorView& PrintController::activeView() const {
    return frame_.activeView();
}

int PrintController::marginChoice() const {
    return activeView().printMargin();
}

QFont PrintController::printerFont(EditorView& view) const {
    // A height of 0 marks that no printer font has been chosen.
    if (view.printLogFont().height != 0)
        return FontConversion::toQFont(view.printLogFont());
    // Without a printer font the text font prints at the size it has on screen.
    QFont font = view.textFont();
    // QFont reports a pixel size of -1 when the font was set in points; QFontInfo then supplies
    // the size in use.
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Multiplying before dividing keeps the precision of the integer arithmetic. With a printer
    // resolution of 600 and a 96 dpi screen, 16 pixels become 16 * 600 / 96 = 100. The lower bound
    // of 1 is there because Qt rejects a pixel size of 0.
    font.setPixelSize(std::max(1, pixels * PagePrinter::kResolution / view.logicalDpiY()));
    return font;
}

PrintFormat PrintController::format(EditorView& view) const {
    PrintFormat format;
    format.font = printerFont(view);
    format.marginChoice = view.printMargin();
    format.columns = columns_;
    format.wordWrap = view.control().IsWordWrap();
    format.tabStops = view.control().GetTabStops();
    format.encoding = view.control().encoding();
    format.documentWriter = IsDocumentWriter(QPrinterInfo::defaultPrinterName().toStdString());
    return format;
}

std::unique_ptr<PagePrinter> PrintController::beginJob(EditorView& view) {
    // Recorded before the header is written, since writePrintHeader selects the whole text and
    // then restores from this record.
    recordedSelection_ = view.control().GetSel();
    if (view.calcMode())
        writePrintHeader(view);
    printer().setDocName(QString::fromStdString(frame_.document().GetTitle()));
    // The text is read after writePrintHeader, so a settings line just added or changed is part of
    // what gets laid out.
    return std::make_unique<PagePrinter>(
        PrintHeader::PrintedText(view.control().GetWindowText(), view.calcMode()), format(view));
}

void PrintController::endJob(EditorView& view) {
    // Other documents keep the selection they have now, which may be the caret that showPage
    // placed at the end of a preview.
    if (view.calcMode()) {
        view.control().SetSel(recordedSelection_.start, recordedSelection_.end);
        view.control().ScrollCaret();
    }
    view.refresh();
}

// One undo step; the selection stays at its offsets. An unmodified document
// is saved with the new line at once, a modified one keeps it until saved.
void PrintController::writePrintHeader(EditorView& view) {
    TextControl& control = view.control();
    std::string line = PrintHeader::SettingsLine(view.tabWidth(), view.printLogFont().height,
                                                 columns_, view.printMargin(), control.encoding());
    std::optional<std::string> text = PrintHeader::WithSettingsLine(control.Text(), line);
    // No text back means there is nothing to write, so the undo history, the modified flag and the
    // file stay untouched.
    if (!text)
        return;
    Document& document = frame_.document();
    // Has to be read before ReplaceSel, which counts as an edit itself.
    bool wasModified = document.IsModified();
    int firstLine = control.GetFirstVisibleLine();
    control.SetSel(0, -1);
    control.ReplaceSel(*text, true);
    control.LineScroll(0, firstLine - control.GetFirstVisibleLine());
    control.SetSel(recordedSelection_.start, recordedSelection_.end);
    control.ScrollCaret();
    view.refresh();
    // Saving needs three things: no unsaved edits from before, this view being the document's
    // first, and a path to save to. An untitled document therefore stays modified.
    bool savesThisView = !document.views().empty() && document.views().front() == &view;
    if (!wasModified && savesThisView && !document.GetPathName().empty())
        document.Save();
    frame_.updateTitle();
}

void PrintController::print() {
    EditorView& view = activeView();
    std::unique_ptr<PagePrinter> pages = beginJob(view);
    // Laid out before the dialog is built, because the page range offered there needs the page
    // count.
    pages->layOut(printer());
    QPrintDialog dialog(&printer(), &frame_);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(frame_.english() ? QStringLiteral("Print") : QStringLiteral("印刷"));
    dialog.setMinMax(1, pages->pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() == QDialog::Accepted) {
        WaitCursor wait(frame_.prompter());
        if (!pages->print(printer()))
            reportFailure();
    }
    // Reached after a cancelled dialog too, since beginJob may already have changed the text and
    // the selection.
    endJob(view);
}

void PrintController::preview() {
    EditorView& view = activeView();
    std::unique_ptr<PagePrinter> pages = beginJob(view);
    const TextControl& control = view.control();
    // The offset of the first character on the top visible line, taken after beginJob because a
    // new settings line shifts the offsets.
    const int firstVisible = control.LineIndex(control.GetFirstVisibleLine());
    QPrintPreviewDialog dialog(&printer(), &frame_);
    dialog.setWindowTitle(frame_.english() ? QStringLiteral("Print Preview")
                                           : QStringLiteral("印刷プレビュー"));
    // Big enough to read a page, as a preview in the window's place would be.
    dialog.resize(frame_.size() * 0.9);
    auto* widget = dialog.findChild<QPrintPreviewWidget*>();
    bool laidOut = false;
    bool opened = false;
    // Qt asks for a repaint whenever the page settings change in the dialog, so this can run
    // several times. The start page is worked out after the first successful or failed print call
    // and then kept.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* printer) {
        WaitCursor wait(frame_.prompter());
        if (!pages->print(*printer))
            reportFailure();
        if (!laidOut)
            previewStartPage_ = PageOfOffset(pages->pageStarts(), firstVisible);
        laidOut = true;
    });
    // Jumps to the start page once, after the first layout. Doing so on later changes would pull
    // the user back from the page being read. The flag is set before the jump, so a signal raised
    // by the jump itself returns early.
    connect(widget, &QPrintPreviewWidget::previewChanged, this, [&] {
        if (opened || !laidOut)
            return;
        opened = true;
        widget->setCurrentPage(previewStartPage_);
    });
    frame_.bars().setPreviewMode(true);
    dialog.exec();
    frame_.bars().setPreviewMode(false);
    const int shown = widget->currentPage();
    // The view moves only if the user left the start page. Pages count from 1 and pageStarts from
    // 0, so page 3 begins at pageStarts()[2]. Calculation mode is left out because endJob puts the
    // recorded selection back there.
    if (!view.calcMode() && laidOut && shown != previewStartPage_ && shown >= 1 &&
        shown <= pages->pageCount())
        showPage(view, pages->pageStarts()[std::size_t(shown - 1)]);
    endJob(view);
    frame_.bars().resetTeXBarDecision();
}

// The caret at the page's first character, on the top line of the view.
void PrintController::showPage(EditorView& view, int offset) {
    TextControl& control = view.control();
    control.SetSel(offset, offset);
    control.ScrollCaret();
    control.LineScroll(0, control.LineFromChar(offset) - control.GetFirstVisibleLine());
}

void PrintController::setup() {
    QPageSetupDialog dialog(&printer(), &frame_);
    dialog.setWindowTitle(frame_.english() ? QStringLiteral("Print Setup")
                                           : QStringLiteral("プリンタの設定"));
    dialog.exec();
}

void PrintController::chooseFont() {
    EditorView& view = activeView();
    if (!printer().isValid()) {
        frame_.prompter().message("Failed to get device defaults!");
        return;
    }
    // The dialog shows sizes as the screen shows them; the font keeps
    // printer units.
    const double toScreen = double(view.logicalDpiY()) / PagePrinter::kResolution;
    QFont shown = printerFont(view);
    shown.setPixelSize(std::max(1, int(std::lround(shown.pixelSize() * toScreen))));
    bool accepted = false;
    QFont chosen = QFontDialog::getFont(&accepted, shown, &frame_,
                                        frame_.english() ? QStringLiteral("Set Printer Font")
                                                         : QStringLiteral("印刷用フォント設定"));
    if (!accepted)
        return;
    LogFont font = FontConversion::fromQFont(chosen, view.printLogFont());
    // The way back: 16 / 0.16 gives 100, stored as -100. The bound of 1 keeps the height from
    // becoming 0, which printerFont would take as no font chosen.
    font.height = -std::max(1, int(std::lround(-font.height / toScreen)));
    view.setPrintLogFont(font);
    preview();
}

void PrintController::setMargin(int choice) {
    EditorView& view = activeView();
    if (view.printMargin() == choice)
        return;
    view.setPrintMargin(choice);
    preview();
}

void PrintController::setColumns(int count) {
    columns_ = count;
    // Stored as well as kept in columns_, because initialUpdateDone reads the count from the
    // settings again.
    frame_.settings().WriteProfileInt("Settings", "ColNum", count);
    preview();
}

void PrintController::reportFailure() {
    frame_.prompter().message(frame_.english() ? "The printer could not be started."
                                               : "印刷を開始できませんでした。",
                              MessageButtons::Ok, MessageIcon::Exclamation);
}

} // namespace tsk
