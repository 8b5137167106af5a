#pragma once

#include "text/TextEncoding.h"

#include <string>
#include <string_view>

namespace tsk {

// What the calculation mode needs of the view's text control and its undo
// store. The app binds it to the real control; tests use MemoryCalcText.
// Offsets are byte offsets into the text, which is in the document's encoding.
class CalcText {
public:
    virtual ~CalcText() = default;

    virtual std::string GetText() const = 0;
    // Replaces the whole text; the caret is then at the start of the text.
    virtual void SetText(std::string_view text) = 0;
    virtual void GetSel(int& start, int& end) const = 0;
    virtual void SetSel(int start, int end) = 0;
    // Replaces the selection; the caret is then after the inserted text.
    virtual void ReplaceSel(std::string_view text) = 0;
    virtual void ScrollCaret() = 0;
    virtual int GetFirstVisibleLine() const = 0;
    virtual void LineScroll(int lines) = 0;
    virtual TextEncoding Encoding() const = 0;

    // Undo store: bulk edits switch automatic recording off and record one
    // snapshot themselves, so that one undo step restores the whole change.
    virtual void SetAutoRecording(bool on) = 0;
    virtual void RecordSnapshot() = 0;
};

} // namespace tsk
