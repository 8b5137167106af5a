#pragma once

#include <cstdint>

namespace tsk {

// A process told apart from a later one that got the same id: its id and the
// time it started (in clock ticks since boot; 0 when unknown).
struct ProcessIdentity {
    int id = 0;
    std::int64_t start = 0;

    static ProcessIdentity self();
    // True while that very process runs (a reused id with another start time
    // counts as not running).
    bool running() const;
};

} // namespace tsk
