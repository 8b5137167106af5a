#include "export/DocumentExportHost.h"

#include "document/Document.h"
#include "frame/MainFrame.h"
#include "view/EditorView.h"

#include <algorithm>
#include <climits>

namespace tsk {

DocumentExportHost::DocumentExportHost(Document& document, MainFrame& frame)
    : document_(document), frame_(frame) {}

EditorView& DocumentExportHost::view() const {
    return frame_.textView();
}

bool DocumentExportHost::isModified() const {
    return document_.IsModified();
}

void DocumentExportHost::offerToSave() {
    document_.SaveModified();
}

std::string DocumentExportHost::pathName() const {
    return document_.GetPathName();
}

std::string DocumentExportHost::wholeText() const {
    return view().control().GetWindowText();
}

TextEncoding DocumentExportHost::encoding() const {
    return document_.textEncoding();
}

bool DocumentExportHost::calcMode() const {
    return view().calcMode();
}

bool DocumentExportHost::saveTextAs(const std::string& path, const std::string& text) {
    // The path first, so that the save below sees its own file and keeps an
    // existing one under the backup rule.
    document_.SetPathName(path);
    // The page may outgrow the editor's limit; the document saves what the
    // view holds, so the view must hold the page whole while it is saved.
    TextControl& control = view().control();
    const int limit = control.GetLimitText();
    control.LimitText(static_cast<int>(std::min<std::size_t>(
        std::max<std::size_t>(text.size(), static_cast<std::size_t>(limit)), INT_MAX - 1)));
    view().setDocumentText(text);
    const bool saved = control.Text() == text && document_.OnSaveDocument(path);
    control.LimitText(limit);
    return saved;
}

void DocumentExportHost::restoreDocument(const std::string& path, const std::string& text) {
    document_.SetPathName(path);
    view().setDocumentText(text);
    document_.SetModifiedFlag(false);
    view().OnInitialUpdate();
}

void DocumentExportHost::refreshDocumentFileTime() {
    document_.RefreshDocumentFileTime();
}

} // namespace tsk
