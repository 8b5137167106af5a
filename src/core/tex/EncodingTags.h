#pragma once

#include <string>

namespace tsk {

// The encoding the open document came in ("Shift_JIS", "UTF-8", ... as nkf's
// guess names it, or as an encoding save sets it) and the value the encoding
// indicator showed last. One pair per process, as there is one document.
struct EncodingTags {
    std::string current;
    std::string previous;

    static EncodingTags& process();

    // The indicator needs repainting when the two differ.
    bool changed() const { return current != previous; }
};

} // namespace tsk
