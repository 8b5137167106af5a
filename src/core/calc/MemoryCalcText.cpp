/*
 * Imitates an edit control on a plain string. SetSel clamps and orders both offsets, and SetText
 * and ReplaceSel reset them, so 0 <= selStart_ <= selEnd_ <= size holds whenever ReplaceSel passes
 * them to std::string::replace, which throws on a start past the end.
 */
#include "calc/MemoryCalcText.h"

#include <algorithm>
#include <utility>

namespace tsk {

void MemoryCalcText::SetText(std::string_view text) {
    text_ = text;
    selStart_ = selEnd_ = 0;
    firstVisibleLine = 0;
    if (autoRecording)
        ++autoRecordedChanges;
}

void MemoryCalcText::GetSel(int& start, int& end) const {
    start = selStart_;
    end = selEnd_;
}

void MemoryCalcText::SetSel(int start, int end) {
    selStart_ = clamp(start);
    selEnd_ = clamp(end);
    if (selStart_ > selEnd_)
        std::swap(selStart_, selEnd_);
}

void MemoryCalcText::ReplaceSel(std::string_view text) {
    text_.replace(static_cast<std::size_t>(selStart_),
                  static_cast<std::size_t>(selEnd_ - selStart_), text);
    // Replacing 2..5 with two bytes leaves the caret at 4.
    selStart_ = selEnd_ = selStart_ + static_cast<int>(text.size());
    if (autoRecording)
        ++autoRecordedChanges;
}

int MemoryCalcText::clamp(int offset) const {
    return std::clamp(offset, 0, static_cast<int>(text_.size()));
}

} // namespace tsk
