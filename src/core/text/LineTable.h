#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tsk {

// Start offsets of the logical lines of a text. A line ends after LF; its
// end is CR LF when a CR stands before the LF, else the LF alone (a lone CR is
// an ordinary character). A text ending in LF has an empty last line.
class LineTable {
public:
    // What an edit did to the lines: lines [firstLine, firstLine + newLines)
    // of the new text replace [firstLine, firstLine + oldLines) of the old one.
    struct Edit {
        int firstLine = 0;
        int oldLines = 0;
        int newLines = 0;
        int oldEnd = 0; // old offset where the replaced lines ended
        int newEnd = 0; // the same place in the new text
    };

    LineTable() : starts_{0} {}

    void reset(std::string_view text);
    // Replaces `removed` bytes at `offset` of `text` by `inserted` and
    // re-indexes only the lines the edit touches.
    Edit replace(std::string& text, int offset, int removed, std::string_view inserted);

    int count() const { return static_cast<int>(starts_.size()); }
    int start(int line) const { return starts_[static_cast<std::size_t>(line)]; }
    // Offset after the line end (the next line's start, or the text's end).
    int next(int line, int textSize) const {
        return line + 1 < count() ? start(line + 1) : textSize;
    }
    // Offset where the line's bytes end, without its line end.
    int contentEnd(std::string_view text, int line) const;
    int lineOf(int offset) const;
    const std::vector<int>& starts() const { return starts_; }

private:
    static void appendStarts(std::string_view text, int from, int to, std::vector<int>& out);

    std::vector<int> starts_;
};

} // namespace tsk
