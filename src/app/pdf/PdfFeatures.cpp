/*
 * Registers the PDF commands with the frame's router: one toggles the preview pane and reports it
 * as the checked state, the other looks up the caret's line in the PDF.
 */
#include "Features.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "pdf/PdfPreviewController.h"
#include "tex/TexController.h"

namespace tsk {

void installPdfFeatures(MainFrame& frame) {
    auto* tex = frame.findChild<TexController*>();
    // Both commands depend on the TexController, so it must already be a child of the frame;
    // without it neither is added.
    if (!tex)
        return;
    auto* preview = new PdfPreviewController(frame, *tex);
    CommandRouter& router = frame.router();
    router.add(
        CommandRouter::Level::Frame, "PdfPreview", [preview] { preview->togglePreview(); },
        [preview](CommandState& state) { state.checked = preview->previewShown(); });
    router.add(
        CommandRouter::Level::View, "ShowInPdf", [preview] { preview->showInPdf(); },
        [&frame, tex](CommandState& state) {
            state.enabled =
                !tex->tools().isRunningProgram() && !frame.document().GetPathName().empty();
        });
}

} // namespace tsk
