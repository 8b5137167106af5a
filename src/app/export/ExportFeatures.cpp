#include "Features.h"

namespace tsk {

void installExportFeatures(MainFrame&) {}

} // namespace tsk
