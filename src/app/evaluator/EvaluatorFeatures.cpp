#include "Features.h"

namespace tsk {

void installEvaluatorFeatures(MainFrame&) {}

} // namespace tsk
