/*
 * Gives the window its HTML export controller, owned by the frame.
 */
#include "Features.h"
#include "export/HtmlExportController.h"

namespace tsk {

void installExportFeatures(MainFrame& frame) {
    new HtmlExportController(frame);
}

} // namespace tsk
