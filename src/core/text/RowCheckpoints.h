#pragma once

#include "text/CharMeasure.h"

#include <string_view>
#include <vector>

namespace tsk {

// Known places along long display rows: a character start every kSpacing
// bytes or so, with its x from the row's origin. A place far into a row is
// then found by measuring from the nearest known place, not from the row's
// start, so a keystroke in a line of a megabyte costs what one in a short
// line does. Only for rows that are logical lines (word wrap off): an edit
// before such a row moves it whole, one inside it keeps what lies before it.
class RowCheckpoints {
public:
    // Rows shorter than this are measured from their start.
    static constexpr int kLongRow = 4096;
    static constexpr int kSpacing = 1024;

    struct Place {
        int offset = 0; // a character start
        int x = 0;      // from the row's origin
    };

    // Forgets every row: new text, other metrics or tab stops.
    void clear() { rows_.clear(); }
    // Keeps what replacing [offset, offset + removed) with `inserted` bytes
    // leaves true: rows after the edit move, rows holding it keep the places
    // before it.
    void textChanged(int offset, int removed, int inserted);

    // The x of the character start `offset` in the row [rowStart, rowEnd].
    int xOf(std::string_view text, const CharMeasure& measure, int rowStart, int rowEnd,
            int offset);
    // The character of the row under `x`, or the row's end when `x` lies
    // beyond its last character; a negative `x` gives the row's start.
    Place placeAtX(std::string_view text, const CharMeasure& measure, int rowStart, int rowEnd,
                   int x);

private:
    struct Row {
        int start = 0;
        std::vector<Place> places; // increasing; the first is {start, 0}
    };

    Row& rowFor(int rowStart);
    // Measures on from the row's last known place until `done(place)` holds
    // for the place reached or the row ends, keeping a place every kSpacing.
    template <typename Done>
    void extend(Row& row, std::string_view text, const CharMeasure& measure, int rowEnd, Done done);
    // The last known place that satisfies `before`.
    template <typename Before>
    static Place lastKnown(const Row& row, Before before);

    std::vector<Row> rows_; // the most recently used last
};

} // namespace tsk
