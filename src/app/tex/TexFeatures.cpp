#include "Features.h"
#include "MainFrame.h"
#include "tex/TexController.h"

namespace tsk {

// The controller lives as the frame's child. Building it reads the tool
// settings and forgets a paper choice meant to last only until this start.
void installTexFeatures(MainFrame& frame) {
    new TexController(frame);
}

} // namespace tsk
