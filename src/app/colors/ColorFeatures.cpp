#include "EditorView.h"
#include "Features.h"
#include "MainFrame.h"
#include "colors/ColorSettingsDialog.h"
#include "document/Document.h"

namespace tsk {

void installColorFeatures(MainFrame& frame) {
    frame.router().add(CommandRouter::Level::View, "SetColor", [&frame] {
        ColorSettingsDialog dialog(frame.settings(), frame.english(), &frame);
        if (dialog.exec() != QDialog::Accepted)
            return;
        dialog.settings().Write();
        // Every view takes the stored colours again, the one that asked too.
        frame.document().UpdateAllViews(nullptr, hint::kColours);
    });
}

} // namespace tsk
