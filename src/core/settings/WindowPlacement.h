#pragma once

#include <optional>

namespace tsk {

class CommandLine;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Placement&) const = default;
};

// Main-window placements decided at start, all in integer arithmetic.
class WindowPlacement {
public:
    // W: screen width * 5 / 6.
    static int defaultWidth(ScreenSize screen) { return screen.width * 5 / 6; }
    // H: screen height - 27.
    static int defaultHeight(ScreenSize screen) { return screen.height - 27; }

    // "-w0", a window showing a help document.
    static Placement helpViewer(ScreenSize screen, int captionHeight);
    // "-w1", a further editor window.
    static Placement secondWindow(ScreenSize screen, int captionHeight);

    // The placement the flags ask for ("-w0" wins over "-w1"); none means the
    // window takes its stored placement.
    static std::optional<Placement> forCommandLine(const CommandLine& commandLine,
                                                   ScreenSize screen, int captionHeight);
};

} // namespace tsk
