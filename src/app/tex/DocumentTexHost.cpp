/*
 * Answers the TeX pipeline's questions about the document by passing each one to the frame's
 * document, editing view or panes. It keeps no state besides the frame, so every answer reflects
 * the moment of the call.
 */
#include "tex/DocumentTexHost.h"

#include "document/Document.h"
#include "frame/MainFrame.h"
#include "panes/PaneSplitter.h"
#include "tex/EncodingTags.h"
#include "view/EditorView.h"

namespace tsk {

bool DocumentTexHost::isModified() const {
    return frame_.document().IsModified();
}

bool DocumentTexHost::saveModified() {
    bool saved = frame_.document().SaveModified();
    // The title is refreshed whether or not the save went through.
    frame_.updateTitle();
    return saved;
}

std::string DocumentTexHost::documentPath() const {
    return frame_.document().GetPathName();
}

// The document keeps the file's time at full precision; whole seconds would
// make the next change check see a change that is not there.
void DocumentTexHost::setDocumentFileTime(std::int64_t) {
    frame_.document().RefreshDocumentFileTime();
}

bool DocumentTexHost::hasLogPane() const {
    // The frame may have no splitter; then there is no log pane, and the two log calls below do
    // nothing.
    PaneSplitter* panes = PaneSplitter::of(frame_);
    return panes && panes->logPane();
}

void DocumentTexHost::setLogPaneText(const std::string& text) {
    if (PaneSplitter* panes = PaneSplitter::of(frame_))
        panes->showLog(text);
}

void DocumentTexHost::scrollLogPaneToEnd() {
    if (PaneSplitter* panes = PaneSplitter::of(frame_))
        panes->scrollLogToEnd();
}

std::string DocumentTexHost::documentText() const {
    return frame_.textView().documentText();
}

std::string DocumentTexHost::encodingTag() const {
    // The tag is shared by the whole process and is the one EncodingController updates, not a copy
    // kept per document.
    return EncodingTags::process().current;
}

TextEncoding DocumentTexHost::textEncoding() const {
    return frame_.document().textEncoding();
}

CompileTarget DocumentTexHost::compileTarget() const {
    // Worked out anew on each call, so a changed path or setting takes effect at the next compile
    // step that asks.
    return CompileTarget::forDocument(documentPath(), frame_.settings());
}

void DocumentTexHost::updateAllViews(int hint) {
    frame_.document().UpdateAllViews(&frame_.textView(), hint);
}

void DocumentTexHost::focusEditingView() {
    frame_.textView().setFocus();
}

} // namespace tsk
