/*
 * Caches measured places along a few rows so that offset-to-x and x-to-offset lookups need not
 * start at the row's beginning. Both lookups fetch the row, extend its measured part towards the
 * target, pick the nearest kept place before it and walk the rest. The cached values hold only
 * while the text and metrics do, so edits must be reported in order through textChanged.
 */
#include "text/RowCheckpoints.h"

#include <algorithm>

namespace tsk {

namespace {

constexpr std::size_t kRowsKept = 16;

} // namespace

void RowCheckpoints::textChanged(int offset, int removed, int inserted) {
    const int delta = inserted - removed;
    std::erase_if(rows_, [&](Row& row) {
        if (offset + removed < row.start) {
            for (Place& place : row.places)
                place.offset += delta;
            row.start += delta;
            return false;
        }
        // A row that began inside the removed bytes or right at their end is dropped, as its start
        // may no longer begin a row.
        if (offset < row.start)
            return true;
        // A place exactly at the edit stays, since its x depends on the bytes before it. The row's
        // first place is never past the edit here, so the list cannot become empty.
        std::erase_if(row.places, [&](const Place& place) { return place.offset > offset; });
        return false;
    });
}

// The row moves to the back on each use, which leaves the least recently used one in front to be
// evicted. The reference holds until the next call.
RowCheckpoints::Row& RowCheckpoints::rowFor(int rowStart) {
    auto found = std::find_if(rows_.begin(), rows_.end(),
                              [&](const Row& row) { return row.start == rowStart; });
    Row row = found == rows_.end() ? Row{rowStart, {{rowStart, 0}}} : std::move(*found);
    if (found != rows_.end())
        rows_.erase(found);
    else if (rows_.size() == kRowsKept)
        rows_.erase(rows_.begin());
    rows_.push_back(std::move(row));
    return rows_.back();
}

template <typename Done>
void RowCheckpoints::extend(Row& row, std::string_view text, const CharMeasure& measure, int rowEnd,
                            Done done) {
    Place place = row.places.back();
    while (place.offset < rowEnd && !done(place)) {
        int next = measure.nextCharOffset(text, place.offset);
        place.x += measure.advance(text, place.offset, next, place.x);
        place.offset = next;
        if (place.offset - row.places.back().offset >= kSpacing && place.offset < rowEnd)
            row.places.push_back(place);
    }
}

template <typename Before>
RowCheckpoints::Place RowCheckpoints::lastKnown(const Row& row, Before before) {
    auto after = std::partition_point(row.places.begin(), row.places.end(), before);
    return after == row.places.begin() ? row.places.front() : *(after - 1);
}

int RowCheckpoints::xOf(std::string_view text, const CharMeasure& measure, int rowStart, int rowEnd,
                        int offset) {
    Row& row = rowFor(rowStart);
    offset = std::min(offset, rowEnd);
    // With one-byte characters and offset 5000 in a row starting at 0, measuring stops at 3977
    // with 3072 as the last kept place, and the walk below covers the rest.
    extend(row, text, measure, rowEnd,
           [&](const Place& place) { return place.offset + kSpacing > offset; });
    Place place = lastKnown(row, [&](const Place& known) { return known.offset <= offset; });
    while (place.offset < offset) {
        int next = measure.nextCharOffset(text, place.offset);
        place.x += measure.advance(text, place.offset, next, place.x);
        place.offset = next;
    }
    return place.x;
}

RowCheckpoints::Place RowCheckpoints::placeAtX(std::string_view text, const CharMeasure& measure,
                                               int rowStart, int rowEnd, int x) {
    Row& row = rowFor(rowStart);
    extend(row, text, measure, rowEnd, [&](const Place& place) { return place.x > x; });
    Place place = lastKnown(row, [&](const Place& known) { return known.x <= x; });
    while (place.offset < rowEnd) {
        int next = measure.nextCharOffset(text, place.offset);
        int advance = measure.advance(text, place.offset, next, place.x);
        // With characters 8 wide, x = 20 stops at the third one (16 + 8 > 20), and x = 24 moves on
        // to the fourth.
        if (place.x + advance > x)
            break;
        place.x += advance;
        place.offset = next;
    }
    return place;
}

} // namespace tsk
