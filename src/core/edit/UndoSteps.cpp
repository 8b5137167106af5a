/*
 * Keeps undo entries in chunks of 256 held by shared pointers, finding an entry by adding the
 * number of dropped ones to its index. Reads go straight to the chunk; at and pushBack go through
 * writableChunk, which detaches a shared chunk first.
 */
#include "edit/UndoSteps.h"

#include <utility>

namespace tsk {

const UndoEntry& UndoSteps::operator[](std::size_t index) const {
    std::size_t position = front_ + index;
    return (*chunks_[position / kChunkSize])[position % kChunkSize];
}

UndoSteps::Chunk& UndoSteps::writableChunk(std::size_t chunkIndex) {
    std::shared_ptr<Chunk>& chunk = chunks_[chunkIndex];
    if (chunk.use_count() > 1) {
        auto copy = std::make_shared<Chunk>();
        copy->reserve(kChunkSize);
        copy->assign(chunk->begin(), chunk->end());
        chunk = std::move(copy);
    }
    return *chunk;
}

UndoEntry& UndoSteps::at(std::size_t index) {
    std::size_t position = front_ + index;
    return writableChunk(position / kChunkSize)[position % kChunkSize];
}

void UndoSteps::pushBack(UndoEntry entry) {
    std::size_t position = front_ + size_;
    // With front_ 3 and size_ 253 the position is 256, which needs a second chunk.
    if (position / kChunkSize == chunks_.size()) {
        chunks_.push_back(std::make_shared<Chunk>());
        chunks_.back()->reserve(kChunkSize);
    }
    writableChunk(position / kChunkSize).push_back(std::move(entry));
    ++size_;
}

void UndoSteps::popFront() {
    // Only this copy's front_ moves, so a shared chunk is not copied.
    ++front_;
    --size_;
    if (front_ == kChunkSize) {
        chunks_.pop_front();
        front_ = 0;
    }
}

} // namespace tsk
