/*
 * Passes the command's questions on to the frame's document and its text view, and puts the
 * finished command file into that same window in place of the counted text.
 */
#include "assist/DocumentCommandFileHost.h"

#include "document/Document.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

namespace tsk {

bool DocumentCommandFileHost::isModified() const {
    return frame_.document().IsModified();
}

void DocumentCommandFileHost::offerToSave() {
    frame_.document().SaveModified();
}

void DocumentCommandFileHost::refreshFileTime() {
    frame_.document().RefreshDocumentFileTime();
}

std::string DocumentCommandFileHost::wholeText() const {
    return frame_.textView().documentText();
}

TextEncoding DocumentCommandFileHost::encoding() const {
    return frame_.document().textEncoding();
}

// The modified flag is set after the text is replaced, and the title is updated last, when path
// and flag are final.
void DocumentCommandFileHost::showResult(const std::string& path, const std::string& text) {
    Document& document = frame_.document();
    document.SetPathName(path);
    // The command file stays Shift_JIS whatever the counted document was.
    document.SetTextEncoding(TextEncoding::ShiftJis());
    frame_.textView().setDocumentText(text);
    document.SetModifiedFlag(true);
    frame_.updateTitle();
}

} // namespace tsk
