/*
 * Creates the recovery keeper on the default folder and binds the \"Recovery\" command to
 * switching it, checked while it is enabled.
 */
#include "Features.h"
#include "frame/MainFrame.h"
#include "recovery/RecoveryKeeper.h"

namespace tsk {

void installRecoveryFeatures(MainFrame& frame) {
    auto* keeper = new RecoveryKeeper(frame, RecoveryFolder::defaultLocation());
    frame.router().add(
        CommandRouter::Level::Frame, "Recovery", [keeper] { keeper->toggleEnabled(); },
        [keeper](CommandState& state) { state.checked = keeper->enabled(); });
}

} // namespace tsk
