#include "tex/SourceJump.h"

#include "EditorView.h"
#include "FrameBars.h"
#include "MainFrame.h"
#include "document/Document.h"
#include "panes/PaneSplitter.h"
#include "tex/SyncTexNames.h"
#include "view/LineJump.h"

namespace tsk {

bool SourceJump::isDocument(const std::string& file) const {
    const std::string& document = frame_.document().GetPathName();
    return file == document || SyncTexNames::sameFile(file, document);
}

EditorView& SourceJump::textPane() const {
    if (PaneSplitter* panes = PaneSplitter::of(frame_))
        return panes->textPane();
    return frame_.view();
}

bool SourceJump::openFile(const std::string& path) {
    Document& document = frame_.document();
    if (!document.SaveModified())
        return false;
    if (document.IsModified())
        document.SetModifiedFlag(false);
    frame_.bars().resetTeXBarDecision();
    return frame_.openDocumentFile(path);
}

bool SourceJump::jump(const std::string& file, int line) {
    if (!isDocument(file) && !openFile(file))
        return false;
    EditorView& view = textPane();
    if (line > 0)
        JumpToLine(view.control(),
                   FindLineJumpTarget(view.control(), static_cast<std::uint32_t>(line), true));
    view.refresh();
    view.setFocus();
    return true;
}

} // namespace tsk
