#pragma once

#include "export/ExportHost.h"

namespace tsk {

class Document;
class EditorView;
class MainFrame;

// The export's view of the open document: the document object for the path,
// the save question and the file writes, the editor view for the text.
class DocumentExportHost : public ExportHost {
public:
    // The text is the text pane's, whichever pane that is when asked.
    DocumentExportHost(Document& document, MainFrame& frame);

    bool isModified() const override;
    void offerToSave() override;
    std::string pathName() const override;
    std::string wholeText() const override;
    TextEncoding encoding() const override;
    bool calcMode() const override;
    bool saveTextAs(const std::string& path, const std::string& text) override;
    void restoreDocument(const std::string& path, const std::string& text) override;
    void refreshDocumentFileTime() override;

private:
    EditorView& view() const;

    Document& document_;
    MainFrame& frame_;
};

} // namespace tsk
