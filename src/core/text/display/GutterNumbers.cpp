/*
 * Produces the numbers shown beside the text and the string that the gutter's width is taken from.
 * Rows are worked out afresh from the control's height and scroll position, while the template
 * also heeds the shared LineCountOverride.
 */
#include "text/display/GutterNumbers.h"

#include "view/LineCountOverride.h"

#include <algorithm>

namespace tsk {

std::vector<GutterNumber> GutterNumbers(const TextControl& control, int mode, bool calcRuler) {
    std::vector<GutterNumber> numbers;
    if (mode == kNoLineNumbers)
        return numbers;
    const int rows = control.GetClientHeight() / std::max(1, control.GetMetrics().lineHeight());
    const int first = control.GetFirstVisibleLine();
    const int top = calcRuler ? 1 : 0;
    if (mode == kPhysicalNumbers || !control.IsWordWrap()) {
        // With first at 10 and the ruler shown, row 1 gets number 11, as row 0 would without the
        // ruler.
        for (int row = top; row < rows; ++row)
            numbers.push_back({row, first + row - top + 1});
        return numbers;
    }
    const int lines = control.GetLineCount();
    for (int row = top; row < rows && first + row - top < lines; ++row) {
        int start = control.LineIndex(first + row - top);
        int logical = control.LogicalLineFromChar(start);
        // A wrapped continuation row starts later than its logical line does, so it gets no
        // number.
        if (control.LogicalLineIndex(logical) == start)
            numbers.push_back({row, logical + 1});
    }
    return numbers;
}

std::string GutterTemplate(const TextControl& control, int mode) {
    // A split window sizes both gutters by the longer document.
    int count = LineCountOverride > 0 ? LineCountOverride : control.GetLineCount();
    if (mode == kPhysicalNumbers)
        count = std::max(count, control.GetClientHeight() /
                                    std::max(1, control.GetMetrics().lineHeight()));
    return "  " + std::to_string(count) + ":";
}

} // namespace tsk
