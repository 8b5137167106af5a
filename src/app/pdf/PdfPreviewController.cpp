/*
 * Links the PDF pane and the text in both directions. setShown() switches the pane: it tells the
 * compile tools whether to write synchronisation data, makes the pane when needed and loads the
 * compile target's PDF. showPdf() loads a file and opens its synchronisation data, which
 * showInPdf() searches from the caret to a page and showSource() from a page to a source line.
 * Neither searches while a program is running or before a PDF has been loaded.
 */
#include "pdf/PdfPreviewController.h"

#include "document/Document.h"
#include "frame/MainFrame.h"
#include "pdf/PdfPageView.h"
#include "pdf/PdfPane.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"
#include "tex/CompileTarget.h"
#include "tex/LibSyncTex.h"
#include "tex/SourceJump.h"
#include "tex/TexController.h"
#include "tex/TexMessages.h"
#include "view/EditorView.h"

#include <QDockWidget>
#include <QFile>
#include <QMouseEvent>
#include <QStatusBar>
#include <algorithm>
#include <filesystem>

namespace tsk {

namespace {

constexpr int kStatusMilliseconds = 5000;

QString fromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The line of `offset` counted from 1 between line feeds, as TeX counts.
int logicalLine(const std::string& text, int offset) {
    offset = std::clamp(offset, 0, int(text.size()));
    return 1 + int(std::count(text.begin(), text.begin() + offset, '\n'));
}

} // namespace

PdfPreviewController::PdfPreviewController(MainFrame& frame, TexController& tex)
    : QObject(&frame), frame_(frame), tex_(tex), dock_(new QDockWidget(&frame)) {
    dock_->setObjectName(QStringLiteral("PdfPaneDock"));
    dock_->setWindowTitle(QStringLiteral("PDF"));
    dock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget takes the place of the title bar, which hides it.
    dock_->setTitleBarWidget(new QWidget(dock_));
    frame.addDockWidget(Qt::RightDockWidgetArea, dock_);
    dock_->hide();
    tex_.pdfOutput().setPreview(this);

    frame.attachToViews([this](EditorView& view, ViewRole role) {
        // Log panes are left out, since showInPdf() searches from the text pane's caret.
        if (role != ViewRole::Text)
            return;
        connect(&view, &EditorView::mouseReleased, this, [this](QMouseEvent* event) {
            if (shown_ && event->button() == Qt::LeftButton &&
                (event->modifiers() & Qt::ControlModifier))
                showInPdf();
        });
    });
    connect(&frame.view(), &EditorView::initialUpdateDone, this, [this] {
        if (shown_)
            showCompiledPdf();
    });
    // Goes through setShown() and not togglePreview(), so starting up does not write the setting
    // back.
    setShown(frame.settings().GetProfileInt("Settings", kSettingKey, 0) != 0);
}

PdfPreviewController::~PdfPreviewController() {
    tex_.pdfOutput().setPreview(nullptr);
}

// The PDF reader is made when the pane is first shown.
PdfPane& PdfPreviewController::pane() {
    if (!pane_) {
        pane_ = new PdfPane(frame_.english(), dock_);
        dock_->setWidget(pane_);
        connect(&pane_->view(), &PdfPageView::syncRequested, this,
                &PdfPreviewController::showSource);
    }
    return *pane_;
}

void PdfPreviewController::setShown(bool shown) {
    shown_ = shown;
    tex_.tools().setSyncTex(shown);
    // The dock gets its widget before it becomes visible. A pane that starts hidden costs no PDF
    // reader.
    if (shown)
        pane();
    dock_->setVisible(shown);
    if (!shown)
        return;
    // Half the window, once the window has its size.
    QMetaObject::invokeMethod(
        this, [this] { frame_.resizeDocks({dock_}, {frame_.width() / 2}, Qt::Horizontal); },
        Qt::QueuedConnection);
    showCompiledPdf();
}

void PdfPreviewController::togglePreview() {
    setShown(!shown_);
    frame_.settings().WriteProfileInt("Settings", kSettingKey, shown_ ? 1 : 0);
}

// The PDF of the compile target, when there is one; otherwise the pane keeps
// what it shows (the master's PDF while an \input file is open).
void PdfPreviewController::showCompiledPdf() {
    const std::string& document = frame_.document().GetPathName();
    if (document.empty())
        return;
    std::string pdf = CompileTarget::forDocument(document, frame_.settings()).file(".pdf");
    // With an error code, a path that cannot be examined gives false instead of an exception.
    std::error_code error;
    if (std::filesystem::is_regular_file(pdf, error))
        showPdf(pdf);
}

void PdfPreviewController::showPdf(const std::string& pdfPath) {
    if (!pane().showFile(fromPath(pdfPath))) {
        frame_.prompter().message(texmsg::kPdfNotOpened.get(frame_.english()));
        return;
    }
    // Made anew on each successful call, even when the pane found the PDF unchanged and kept it.
    syncTex_ = std::make_unique<LibSyncTex>(pdfPath);
}

void PdfPreviewController::say(const char* japanese, const char* english) {
    frame_.statusBar()->showMessage(QString::fromUtf8(frame_.english() ? english : japanese),
                                    kStatusMilliseconds);
}

void PdfPreviewController::showInPdf() {
    if (tex_.tools().isRunningProgram())
        return;
    // Turning the pane on also saves the setting and loads the compiled PDF, which is what fills
    // syncTex_. The test of syncTex_ therefore has to come after this.
    if (!shown_)
        togglePreview();
    const std::string& source = frame_.document().GetPathName();
    if (!syncTex_ || source.empty())
        return;
    const TextControl& control = frame_.textView().control();
    auto spot = syncTex_->pdfSpot(source, logicalLine(control.Text(), control.ActiveOffset()));
    if (!spot) {
        say("PDF の中に対応する位置が見つかりません。PDF プレビューを開いたままコンパイルして"
            "下さい。",
            "No place in the PDF for this line. Compile with the PDF preview open.");
        return;
    }
    // The spot's page counts from 1 and the view's from 0, so page 3 is passed as 2; showSource()
    // adds the 1 back.
    pane().view().showSpot(spot->page - 1,
                           QRectF(spot->left, spot->top, spot->width, spot->height));
}

void PdfPreviewController::showSource(int page, QPointF points) {
    if (tex_.tools().isRunningProgram() || !syncTex_)
        return;
    auto spot = syncTex_->sourceSpot(page + 1, points.x(), points.y());
    if (!spot) {
        say("この位置に対応する行が見つかりません。", "No source line for this place.");
        return;
    }
    SourceJump(frame_).jump(spot->file, spot->line);
}

} // namespace tsk
