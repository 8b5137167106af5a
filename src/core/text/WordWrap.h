#pragma once

#include "text/CharMeasure.h"

#include <string_view>
#include <vector>

namespace tsk {

// Breaks the bytes [start, contentEnd) of one logical line into rows no wider
// than `width` pixels and appends the start offset of every row (the first is
// `start`). A row breaks after the last blank (space or tab) that fits, else
// before the character that does not fit; a blank that does not fit stays at
// the end of its row. A two-byte character is never split and every row holds
// at least one character.
void wrapLine(std::string_view text, int start, int contentEnd, int width,
              const CharMeasure& measure, std::vector<int>& rowStarts);

} // namespace tsk
