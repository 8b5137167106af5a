#pragma once

#include <string>

namespace tsk {

// A text without any CR LF gets CR LF in place of each lone LF (or, failing
// that, each lone CR). A text that holds a CR LF anywhere is left alone.
// Returns whether the text changed.
bool NormalizeLineEnds(std::string& text);

} // namespace tsk
