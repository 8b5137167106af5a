/*
 * Adapts a text control to the interface the evaluator works on, so that the calculation code need
 * not know the control.
 */
#pragma once

#include "calc/EvaluatorText.h"

namespace tsk {

class TextControl;

// The evaluator's access to the view's text control.
class ControlEvaluatorText : public EvaluatorText {
public:
    explicit ControlEvaluatorText(TextControl& control) : control_(control) {}

    std::string GetText() const override;
    void GetSel(int& start, int& end) const override;
    void SetSel(int start, int end) override;
    void ReplaceSel(std::string_view text) override;
    void ScrollCaret() override;
    bool IsReadOnly() const override;
    TextEncoding Encoding() const override;

private:
    // Not owned; the control must outlive this object.
    TextControl& control_;
};

} // namespace tsk
