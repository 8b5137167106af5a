/*
 * Keeps a sorted index of line starts in step with a string that the caller owns. A full scan
 * builds it; after that, an edit goes through replace, which changes the string and the index
 * together, rescans just the touched lines and shifts the later starts. Lookups by offset are
 * binary searches over the same index.
 */
#include "text/LineTable.h"

#include <algorithm>
#include <cstring>

namespace tsk {

void LineTable::appendStarts(std::string_view text, int from, int to, std::vector<int>& out) {
    const char* base = text.data();
    const char* at = base + from;
    const char* end = base + to;
    while (at < end) {
        const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        if (!found)
            break;
        at = static_cast<const char*>(found) + 1;
        out.push_back(static_cast<int>(at - base));
    }
}

void LineTable::reset(std::string_view text) {
    starts_.clear();
    starts_.reserve(text.size() / 32 + 1);
    starts_.push_back(0);
    appendStarts(text, 0, static_cast<int>(text.size()), starts_);
}

LineTable::Edit LineTable::replace(std::string& text, int offset, int removed,
                                   std::string_view inserted) {
    Edit edit;
    edit.firstLine = lineOf(offset);
    int lastLine = lineOf(offset + removed);
    edit.oldLines = lastLine - edit.firstLine + 1;
    bool reachesEnd = lastLine + 1 == count();
    edit.oldEnd = next(lastLine, static_cast<int>(text.size()));

    text.replace(static_cast<std::size_t>(offset), static_cast<std::size_t>(removed), inserted);
    int delta = static_cast<int>(inserted.size()) - removed;
    edit.newEnd = edit.oldEnd + delta;

    // Line starts inside the replaced lines; the start at newEnd is the next
    // untouched line's own, unless the edit reached the end of the text.
    std::vector<int> fresh;
    // Stopping one byte short skips the LF whose following start is still in the table; scanning
    // it would enter that start twice.
    int scanEnd = reachesEnd ? edit.newEnd : edit.newEnd - 1;
    appendStarts(text, start(edit.firstLine), scanEnd, fresh);
    edit.newLines = static_cast<int>(fresh.size()) + 1;

    auto first = starts_.begin() + edit.firstLine + 1;
    auto afterOld = starts_.begin() + lastLine + 1;
    auto tail = starts_.erase(first, afterOld);
    tail = starts_.insert(tail, fresh.begin(), fresh.end()) + static_cast<long>(fresh.size());
    if (delta != 0)
        for (; tail != starts_.end(); ++tail)
            *tail += delta;
    return edit;
}

int LineTable::contentEnd(std::string_view text, int line) const {
    int lineStart = start(line);
    int end = next(line, static_cast<int>(text.size()));
    // An empty last line has end equal to lineStart, and the byte before it belongs to the
    // previous line, so it must not be examined.
    if (end > lineStart && text[static_cast<std::size_t>(end) - 1] == '\n') {
        --end;
        if (end > lineStart && text[static_cast<std::size_t>(end) - 1] == '\r')
            --end;
    }
    return end;
}

int LineTable::lineOf(int offset) const {
    auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return std::max(0, static_cast<int>(after - starts_.begin()) - 1);
}

} // namespace tsk
