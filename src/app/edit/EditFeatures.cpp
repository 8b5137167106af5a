/*
 * Creates the undo controller, then the search controller on its pane, both children of the frame;
 * the accessors find the former by object name, so installEditFeatures() must run first.
 */
#include "edit/EditFeatures.h"

#include "Features.h"
#include "edit/SearchController.h"
#include "edit/UndoController.h"
#include "frame/MainFrame.h"

namespace tsk {

void installEditFeatures(MainFrame& frame) {
    auto* undo = new UndoController(frame);
    new SearchController(frame, undo->pane());
}

UndoStore& viewUndo(MainFrame& frame) {
    return undoController(frame).store();
}

UndoController& undoController(MainFrame& frame) {
    return *frame.findChild<UndoController*>(QStringLiteral("UndoController"),
                                             Qt::FindDirectChildrenOnly);
}

} // namespace tsk
