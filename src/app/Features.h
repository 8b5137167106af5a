#pragma once

namespace tsk {

class MainFrame;

// Each module of the window installs its commands and bars here; the frame
// calls these once while it is built, before the menus are made. What a
// module keeps per view it attaches through MainFrame::attachToViews, so
// that every pane the frame makes later gets it too.
void installEditFeatures(MainFrame& frame);
void installTexFeatures(MainFrame& frame);
void installExportFeatures(MainFrame& frame);
void installCalcFeatures(MainFrame& frame);
void installEvaluatorFeatures(MainFrame& frame);
void installColorFeatures(MainFrame& frame);
void installAssistFeatures(MainFrame& frame);
void installPaneFeatures(MainFrame& frame);
void installLaunchFeatures(MainFrame& frame);
void installRecoveryFeatures(MainFrame& frame);
void installPrintFeatures(MainFrame& frame);
void installPdfFeatures(MainFrame& frame);
void installErrorListFeatures(MainFrame& frame);
void installOutlineFeatures(MainFrame& frame);

} // namespace tsk
