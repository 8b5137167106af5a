#pragma once

#include <cstddef>

namespace tsk {

// How many bytes at the start and at the end of a text are known to be as
// they were at an earlier moment. Both 0 when nothing is known.
struct UnchangedEnds {
    std::size_t head = 0;
    std::size_t tail = 0;
};

} // namespace tsk
