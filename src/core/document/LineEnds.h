#pragma once

#include <string>
#include <string_view>

namespace tsk {

// A text without any CR LF gets CR LF in place of each lone LF (or, failing
// that, each lone CR). A text that holds a CR LF anywhere is left alone.
// Returns whether the text changed.
bool NormalizeLineEnds(std::string& text);

// The size `text` has after NormalizeLineEnds, without building it.
std::size_t NormalizedSize(std::string_view text);

} // namespace tsk
