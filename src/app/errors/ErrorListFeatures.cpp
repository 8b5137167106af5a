/*
 * Creates the error list for a window and binds its three commands at frame level. The frame owns
 * the controller as its QObject parent, so the lambdas may hold a plain pointer.
 */
#include "Features.h"
#include "errors/ErrorListController.h"
#include "frame/MainFrame.h"

namespace tsk {

void installErrorListFeatures(MainFrame& frame) {
    auto* list = new ErrorListController(frame);
    CommandRouter& router = frame.router();
    router.add(
        CommandRouter::Level::Frame, "ErrorList", [list] { list->toggleShown(); },
        [list](CommandState& state) { state.checked = list->shown(); });
    router.add(CommandRouter::Level::Frame, "NextError", [list] { list->next(); });
    router.add(CommandRouter::Level::Frame, "PreviousError", [list] { list->previous(); });
}

} // namespace tsk
