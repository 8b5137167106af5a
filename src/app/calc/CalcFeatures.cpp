#include "Features.h"

namespace tsk {

void installCalcFeatures(MainFrame&) {}

} // namespace tsk
