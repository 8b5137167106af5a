/*
 * Integer arithmetic for placing text on a printed page, plus the lookup from a byte offset to its
 * page. The functions share no state; the flag that one of them derives from a printer name has
 * the form another takes to shrink the drawing area.
 */
#include "export/print/PageGeometry.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tsk {

namespace {

constexpr int kMarginUnit = 100;
constexpr int kWriterShrink = 100;
constexpr int kHalfGap = 50;

std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& ch : result)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return result;
}

} // namespace

TextRect PrintArea(int width, int height, int marginChoice, bool documentWriter) {
    const int margin = kMarginUnit * std::clamp(marginChoice, 1, 4);
    const int shrink = documentWriter ? kWriterShrink : 0;
    return {margin, margin, width - shrink, height - shrink};
}

// With left 100, right 1100 and 3 columns the shares end at 333 and 666, giving 100-383, 483-716
// and 816-1100. The outer edges stay exact.
std::vector<ColumnSpan> ColumnSpans(int left, int right, int columns) {
    const int count = std::clamp(columns, 1, 4);
    // Products first, then the division, so that the shares add up to the width.
    const long long width = right - left;
    std::vector<ColumnSpan> spans;
    for (int j = 1; j <= count; ++j) {
        int spanLeft = j == 1 ? left : left + int((j - 1) * width / count) + kHalfGap;
        int spanRight = j == count ? right : left + int(j * width / count) - kHalfGap;
        spans.push_back({spanLeft, spanRight});
    }
    return spans;
}

// The XPS name must match in case; the other names match in any case, but only as the whole name.
bool IsDocumentWriter(std::string_view defaultPrinterName) {
    if (defaultPrinterName.empty() || defaultPrinterName == "Microsoft XPS Document Writer")
        return true;
    std::string name = lowered(defaultPrinterName);
    return name == "pdf" || name == "cups-pdf" || name == "print to file";
}

// Index `page` holds the start of the following page. With starts 0, 500, 900, offset 499 is on
// page 1 and 500 on page 2; an empty list gives 1.
int PageOfOffset(const std::vector<int>& pageStarts, int offset) {
    const int pages = int(pageStarts.size());
    for (int page = 1; page < pages; ++page) {
        if (pageStarts[std::size_t(page)] > offset)
            return page;
    }
    return std::max(1, pages);
}

} // namespace tsk
