/*
 * Brings the editor to a line of a source file, opening that file first when it is not the current
 * document. A refused save or a failed opening ends the jump with false.
 */
#include "tex/SourceJump.h"

#include "document/Document.h"
#include "frame/FrameBars.h"
#include "frame/MainFrame.h"
#include "tex/SyncTexNames.h"
#include "view/EditorView.h"
#include "view/LineJump.h"

namespace tsk {

bool SourceJump::isDocument(const std::string& file) const {
    const std::string& document = frame_.document().GetPathName();
    return file == document || SyncTexNames::sameFile(file, document);
}

bool SourceJump::openFile(const std::string& path) {
    Document& document = frame_.document();
    if (!document.SaveModified())
        return false;
    // The document may still count as modified after SaveModified() agrees; the mark is dropped
    // before another file replaces it.
    if (document.IsModified())
        document.SetModifiedFlag(false);
    frame_.bars().resetTeXBarDecision();
    return frame_.openDocumentFile(path);
}

bool SourceJump::jump(const std::string& file, int line) {
    if (!isDocument(file) && !openFile(file))
        return false;
    EditorView& view = frame_.textView();
    // A line of 0 or less leaves the caret alone, but the view still gets the focus and the jump
    // succeeds.
    if (line > 0)
        JumpToLine(view.control(),
                   FindLineJumpTarget(view.control(), static_cast<std::uint32_t>(line), true));
    view.refresh();
    view.setFocus();
    return true;
}

} // namespace tsk
