#pragma once

#include "tex/PdfPreview.h"

#include <QObject>
#include <QPointF>
#include <memory>
#include <string>

class QDockWidget;

namespace tsk {

class LibSyncTex;
class MainFrame;
class PdfPane;
class TexController;

// The PDF pane at the right of the window and its link to the text. While
// the pane is on (setting "PdfPane") the compiler writes synchronisation
// data, the PDF commands show the PDF in the pane, "Show in PDF" and
// Ctrl+click in the text find the caret's line in it, and Ctrl+click in the
// pane puts the caret on the line that made that place, opening another file
// of the document when it came from one.
class PdfPreviewController : public QObject, public PdfPreview {
    Q_OBJECT

public:
    static constexpr const char* kSettingKey = "PdfPane";

    PdfPreviewController(MainFrame& frame, TexController& tex);
    ~PdfPreviewController() override;

    bool previewShown() const override { return shown_; }
    void showPdf(const std::string& pdfPath) override;

    void togglePreview();
    // Forward search from the caret of the text pane.
    void showInPdf();
    PdfPane& pane();

private:
    void setShown(bool shown);
    void showCompiledPdf();
    void showSource(int page, QPointF points);
    void say(const char* japanese, const char* english);

    MainFrame& frame_;
    TexController& tex_;
    QDockWidget* dock_;
    PdfPane* pane_ = nullptr;
    std::unique_ptr<LibSyncTex> syncTex_;
    bool shown_ = false;
};

} // namespace tsk
