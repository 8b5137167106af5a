#include "Features.h"
#include "frame/MainFrame.h"
#include "tex/EncodingController.h"
#include "tex/TexController.h"
#include "tex/TexToolsController.h"

namespace tsk {

// The controller lives as the frame's child. Building it reads the tool
// settings and forgets a paper choice meant to last only until this start.
void installTexFeatures(MainFrame& frame) {
    auto* tex = new TexController(frame);
    new TexToolsController(frame, *tex);
    new EncodingController(frame);
}

} // namespace tsk
