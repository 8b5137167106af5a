#include "Features.h"

namespace tsk {

void installTexFeatures(MainFrame&) {}

} // namespace tsk
