#pragma once

#include <optional>

namespace tsk {

// The keyboard's lock indicators as the window system reports them. Where
// the platform offers no way to read them, nothing is known.
struct KeyboardIndicators {
    std::optional<bool> capsLock;
    std::optional<bool> numLock;

    // Reads them now (X11: the XKB indicators of the core keyboard).
    static KeyboardIndicators read();
};

} // namespace tsk
