#pragma once

#include "edit/EditPane.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tsk {

// What one undo step keeps besides its text.
struct UndoStepInfo {
    int firstLine = 0;
    Selection selection;
    bool saved = false;
};

// Turns the text of one step into that of the next (and back): the bytes at
// `offset` were `before` and became `after`.
struct UndoDelta {
    std::uint32_t offset = 0;
    std::string before;
    std::string after;
};

struct UndoEntry {
    UndoStepInfo info;
    UndoDelta toNext; // empty for the last step
};

// The sequence of undo steps, stored in fixed-size chunks shared between
// copies: copying the history to the other split pane shares the chunks, and
// a change copies only the chunk it touches.
class UndoSteps {
public:
    static constexpr std::size_t kChunkSize = 256;

    std::size_t size() const { return size_; }
    const UndoEntry& operator[](std::size_t index) const;
    // Writable entry; its chunk is copied first when another history shares it.
    UndoEntry& at(std::size_t index);
    void pushBack(UndoEntry entry);
    void popFront();

private:
    using Chunk = std::vector<UndoEntry>;
    Chunk& writableChunk(std::size_t chunkIndex);

    std::deque<std::shared_ptr<Chunk>> chunks_;
    std::size_t front_ = 0; // entries of the first chunk already dropped
    std::size_t size_ = 0;
};

} // namespace tsk
