/*
 * Creates the outline controller, which the frame owns as its QObject parent, and routes the
 * Outline command and its check mark to it.
 */
#include "Features.h"
#include "frame/MainFrame.h"
#include "outline/OutlineController.h"

namespace tsk {

void installOutlineFeatures(MainFrame& frame) {
    auto* outline = new OutlineController(frame);
    frame.router().add(
        CommandRouter::Level::Frame, "Outline", [outline] { outline->toggleShown(); },
        [outline](CommandState& state) { state.checked = outline->shown(); });
}

} // namespace tsk
