#pragma once

#include <string>
#include <string_view>

namespace tsk {

// How many line ends of each form a sequence of characters (bytes or
// UTF-16 units, anything with size() and operator[]) holds; a CR right
// before an LF counts as one CR LF.
struct LineEndCounts {
    std::size_t crLf = 0;
    std::size_t lf = 0;
    std::size_t cr = 0;

    int kinds() const { return (crLf > 0) + (lf > 0) + (cr > 0); }
};

template <typename Units>
LineEndCounts CountLineEnds(const Units& units) {
    LineEndCounts counts;
    for (std::size_t at = 0; at < units.size(); ++at) {
        if (units[at] == '\r' && at + 1 < units.size() && units[at + 1] == '\n') {
            ++counts.crLf;
            ++at;
        } else if (units[at] == '\n') {
            ++counts.lf;
        } else if (units[at] == '\r') {
            ++counts.cr;
        }
    }
    return counts;
}

// A text without any CR LF gets CR LF in place of each lone LF (or, failing
// that, each lone CR). A text that holds a CR LF anywhere is left alone.
// Returns whether the text changed.
bool NormalizeLineEnds(std::string& text);

// The size `text` has after NormalizeLineEnds, without building it.
std::size_t NormalizedSize(std::string_view text);

} // namespace tsk
