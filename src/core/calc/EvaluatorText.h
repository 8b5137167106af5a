#pragma once

#include "text/TextEncoding.h"

#include <string>
#include <string_view>

namespace tsk {

// What the expression evaluator needs of the view's text control. Offsets are
// byte offsets into the text, which is in the document's encoding; the app
// binds this to the real control, tests to a string.
class EvaluatorText {
public:
    virtual ~EvaluatorText() = default;

    virtual std::string GetText() const = 0;
    virtual void GetSel(int& start, int& end) const = 0;
    virtual void SetSel(int start, int end) = 0;
    // Replaces the selection; the caret is then after the inserted text.
    virtual void ReplaceSel(std::string_view text) = 0;
    virtual void ScrollCaret() = 0;
    virtual bool IsReadOnly() const = 0;
    virtual TextEncoding Encoding() const = 0;
};

} // namespace tsk
