/*
 * Creates the pane splitter, which takes over the frame's central area, and routes the split, log
 * and line jump commands to it. The handlers keep a plain pointer; the splitter is a child widget
 * within the frame.
 */
#include "Features.h"
#include "frame/MainFrame.h"
#include "panes/PaneSplitter.h"

namespace tsk {

void installPaneFeatures(MainFrame& frame) {
    auto* panes = new PaneSplitter(frame);
    CommandRouter& router = frame.router();
    router.add(CommandRouter::Level::Frame, "SplitRow", [panes] { panes->splitRow(); });
    router.add(CommandRouter::Level::Frame, "SplitColumn", [panes] { panes->splitColumn(); });
    router.add(CommandRouter::Level::Frame, "LogRow", [panes] { panes->logRow(); });
    router.add(CommandRouter::Level::Frame, "LogColumn", [panes] { panes->logColumn(); });
    router.add(CommandRouter::Level::Frame, "LineJump", [panes] { panes->lineJump(); });
}

} // namespace tsk
