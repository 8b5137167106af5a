/*
 * Splits a line into rows in one forward scan, going back to the break and measuring again from x
 * = 0 for each new row.
 */
#include "text/WordWrap.h"

namespace tsk {

void wrapLine(std::string_view text, int start, int contentEnd, int width,
              const CharMeasure& measure, std::vector<int>& rowStarts) {
    rowStarts.push_back(start);
    int rowStart = start;
    int x = 0;
    int afterBlank = -1;
    int at = start;
    while (at < contentEnd) {
        int next = measure.nextCharOffset(text, at);
        int advance = measure.advance(text, at, next, x);
        char byte = text[static_cast<std::size_t>(at)];
        bool blank = byte == ' ' || byte == '\t';
        if (x + advance > width && at > rowStart) {
            // With 10-pixel characters and width 40, "ab cd" overflows at d and breaks at offset
            // 3, held in afterBlank; -1 means no blank on this row yet.
            int breakAt = blank ? next : afterBlank > 0 ? afterBlank : at;
            if (breakAt >= contentEnd)
                return;
            rowStarts.push_back(breakAt);
            rowStart = breakAt;
            at = breakAt;
            x = 0;
            afterBlank = -1;
            continue;
        }
        x += advance;
        if (blank)
            afterBlank = next;
        at = next;
    }
}

} // namespace tsk
