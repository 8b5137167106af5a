#pragma once

namespace tsk {

// The line count that sizes every view's line-number gutter once the window
// has been split, so that both panes get the same gutter (0: each view's own).
inline int LineCountOverride = 0;

} // namespace tsk
