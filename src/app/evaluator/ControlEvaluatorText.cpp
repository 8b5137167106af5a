/*
 * Passes the evaluator's text requests straight on to a text control. It keeps no text or
 * selection of its own, so each call sees the control's present state, including what an earlier
 * ReplaceSel or SetSel did.
 */
#include "evaluator/ControlEvaluatorText.h"

#include "text/TextControl.h"

namespace tsk {

std::string ControlEvaluatorText::GetText() const {
    return control_.GetWindowText();
}

void ControlEvaluatorText::GetSel(int& start, int& end) const {
    const TextSelection selection = control_.GetSel();
    start = selection.start;
    end = selection.end;
}

void ControlEvaluatorText::SetSel(int start, int end) {
    control_.SetSel(start, end);
}

void ControlEvaluatorText::ReplaceSel(std::string_view text) {
    control_.ReplaceSel(text);
}

void ControlEvaluatorText::ScrollCaret() {
    control_.ScrollCaret();
}

bool ControlEvaluatorText::IsReadOnly() const {
    return control_.IsReadOnly();
}

TextEncoding ControlEvaluatorText::Encoding() const {
    return control_.encoding();
}

} // namespace tsk
