/*
 * Gives the window its Enter evaluator, owned by the frame.
 */
#include "Features.h"
#include "evaluator/EnterEvaluator.h"

namespace tsk {

void installEvaluatorFeatures(MainFrame& frame) {
    new EnterEvaluator(frame);
}

} // namespace tsk
