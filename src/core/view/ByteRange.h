#pragma once

namespace tsk {

// A span of the text in byte offsets, start <= end.
struct ByteRange {
    int start = 0;
    int end = 0;
    bool operator==(const ByteRange&) const = default;
};

} // namespace tsk
