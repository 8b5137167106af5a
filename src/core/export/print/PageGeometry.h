#pragma once

#include "text/TextControl.h"

#include <string_view>
#include <vector>

namespace tsk {

// Where the text of a printed page goes, in the printer's device units.

// The drawing rectangle of a page whose printable area is `width` x `height`:
// the left and top margins are 100 x `marginChoice` (1 to 4; other values
// count as the nearest choice). A document writer, which has no unprintable
// border of its own, loses 100 units on the right and at the bottom.
TextRect PrintArea(int width, int height, int marginChoice, bool documentWriter);

// The left and right edges of `columns` text columns (1 to 4, clamped) side
// by side in [left, right]: each column but the first starts 50 units after
// its share of the width begins, each but the last ends 50 units before its
// share ends, so neighbours are 100 units apart.
struct ColumnSpan {
    int left = 0;
    int right = 0;
    bool operator==(const ColumnSpan&) const = default;
};
std::vector<ColumnSpan> ColumnSpans(int left, int right, int columns);

// Whether the default printer, named as the print system names it, writes a
// file instead of paper: the XPS document writer, a CUPS-PDF queue, or no
// printer at all (then printing goes to a PDF file).
bool IsDocumentWriter(std::string_view defaultPrinterName);

// The 1-based page that holds byte `offset`: the first page whose following
// page starts after it, else the last page. `pageStarts` holds each page's
// first byte in order (page 1 starts at 0).
int PageOfOffset(const std::vector<int>& pageStarts, int offset);

} // namespace tsk
