/*
 * Creates the assist controller, which the frame owns as its QObject parent.
 */
#include "Features.h"
#include "assist/AssistController.h"

namespace tsk {

void installAssistFeatures(MainFrame& frame) {
    new AssistController(frame);
}

} // namespace tsk
