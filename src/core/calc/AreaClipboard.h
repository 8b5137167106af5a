#pragma once

#include "text/TextEncoding.h"

#include <string>
#include <vector>

namespace tsk {

// The view's own clipboard for blocks of cells. Each stored row holds the
// cells of one copied row joined by their tabs (no closing tab, no line end).
// An area copy sets the copied size; a column copy stores a row for every row
// of the text and leaves the size alone. Rows not overwritten by a later,
// shorter copy stay, and a document opened later can still use them.
struct AreaClipboard {
    std::vector<std::string> rows;
    int copiedHeight = 0;
    int copiedWidth = 0;

    // Stored row `k`; empty when nothing was ever stored there.
    const std::string& Row(int k) const;
    void Store(int k, std::string cells);
    // Widens stored rows 0 .. copiedHeight - 1 to `width` cells by repeating
    // their cells: whole copies joined by tabs, then the first cells of one
    // more copy for what remains.
    void WidenTo(int width);
    // Rewrites every stored row from `from` to `to`. When one holds a
    // character `to` cannot, nothing changes and the answer is false.
    bool Convert(TextEncoding from, TextEncoding to);
};

} // namespace tsk
