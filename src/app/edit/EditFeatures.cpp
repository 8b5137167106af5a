#include "Features.h"

namespace tsk {

void installEditFeatures(MainFrame&) {}

} // namespace tsk
