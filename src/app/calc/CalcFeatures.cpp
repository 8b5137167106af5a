/*
 * Adds the calculation mode to a window; the frame owns the controller.
 */
#include "Features.h"
#include "calc/CalcController.h"

namespace tsk {

void installCalcFeatures(MainFrame& frame) {
    new CalcController(frame);
}

} // namespace tsk
