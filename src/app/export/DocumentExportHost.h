#pragma once

#include "export/ExportHost.h"

namespace tsk {

class Document;
class EditorView;

// The export's view of the open document: the document object for the path,
// the save question and the file writes, the editor view for the text.
class DocumentExportHost : public ExportHost {
public:
    DocumentExportHost(Document& document, EditorView& view);

    bool isModified() const override;
    void offerToSave() override;
    std::string pathName() const override;
    std::string wholeText() const override;
    bool calcMode() const override;
    bool saveTextAs(const std::string& path, const std::string& text) override;
    void restoreDocument(const std::string& path, const std::string& text) override;
    void refreshDocumentFileTime() override;

private:
    Document& document_;
    EditorView& view_;
};

} // namespace tsk
