/*
 * Computes start-up window rectangles from the screen size and caption height, and lets the
 * command line choose between them.
 */
#include "settings/WindowPlacement.h"

#include "settings/CommandLine.h"

namespace tsk {

Placement WindowPlacement::helpViewer(ScreenSize screen, int captionHeight) {
    // On a 1920x1080 screen with a caption of 20, the width is 1600, x 320, top 22 and height 1053
    // - 22 = 1031.
    const int width = defaultWidth(screen);
    const int top = captionHeight + 2;
    return {width / 5, top, width, defaultHeight(screen) - top};
}

Placement WindowPlacement::secondWindow(ScreenSize screen, int captionHeight) {
    return {captionHeight, captionHeight, defaultWidth(screen),
            defaultHeight(screen) - captionHeight};
}

std::optional<Placement> WindowPlacement::forCommandLine(const CommandLine& commandLine,
                                                         ScreenSize screen, int captionHeight) {
    if (commandLine.helpViewer())
        return helpViewer(screen, captionHeight);
    if (commandLine.secondWindow())
        return secondWindow(screen, captionHeight);
    return std::nullopt;
}

} // namespace tsk
