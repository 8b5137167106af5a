#include "Features.h"
#include "colors/ColorSettingsDialog.h"
#include "document/Document.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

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
