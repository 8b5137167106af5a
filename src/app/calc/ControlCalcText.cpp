/*
 * Adapts the pane's text control to the interface the calculation commands work through. Reads go
 * straight to the control. Calls that move the selection or scroll are followed by a refresh of
 * the widget, and an edit the control refuses ends in a beep, because the methods return no
 * result.
 */
#include "calc/ControlCalcText.h"

#include "document/Document.h"
#include "prompt/Prompter.h"
#include "view/TextControlWidget.h"

namespace tsk {

std::string ControlCalcText::GetText() const {
    return widget_.control().GetWindowText();
}

// Replacing the whole text raises no "modified" by itself (it is how documents
// are loaded), but here it is an edit of the user's table.
void ControlCalcText::SetText(std::string_view text) {
    // A refused text leaves here before the modified flag is set, so a failed command does not
    // mark the document as changed.
    if (!widget_.control().SetWindowText(text)) {
        prompter_.beep();
        return;
    }
    document_.SetModifiedFlag(true);
    widget_.refresh();
}

void ControlCalcText::GetSel(int& start, int& end) const {
    const TextSelection selection = widget_.control().GetSel();
    start = selection.start;
    end = selection.end;
}

void ControlCalcText::SetSel(int start, int end) {
    widget_.control().SetSel(start, end);
    widget_.refresh();
}

void ControlCalcText::ReplaceSel(std::string_view text) {
    if (!widget_.control().ReplaceSel(text, true))
        prompter_.beep();
}

void ControlCalcText::ScrollCaret() {
    widget_.control().ScrollCaret();
    widget_.refresh();
}

int ControlCalcText::GetFirstVisibleLine() const {
    return widget_.control().GetFirstVisibleLine();
}

void ControlCalcText::LineScroll(int lines) {
    widget_.control().LineScroll(0, lines);
    widget_.refresh();
}

TextEncoding ControlCalcText::Encoding() const {
    return widget_.control().encoding();
}

void ControlCalcText::SetAutoRecording(bool on) {
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (setAutoRecording)
        setAutoRecording(on);
}

void ControlCalcText::RecordSnapshot() {
    if (recordSnapshot)
        recordSnapshot();
}

} // namespace tsk
