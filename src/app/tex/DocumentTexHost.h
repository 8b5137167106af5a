#pragma once

#include "tex/TexHost.h"

namespace tsk {

class MainFrame;

// The TeX pipeline's view of the main window: its document, the editing view
// and the settings that register another file in the document's place.
class DocumentTexHost : public TexHost {
public:
    explicit DocumentTexHost(MainFrame& frame) : frame_(frame) {}

    bool isModified() const override;
    bool saveModified() override;
    std::string documentPath() const override;
    void setDocumentFileTime(std::int64_t seconds) override;
    std::string documentText() const override;
    std::string encodingTag() const override;
    TextEncoding textEncoding() const override;
    CompileTarget compileTarget() const override;

    bool hasLogPane() const override;
    void setLogPaneText(const std::string& text) override;
    void updateAllViews(int hint) override;
    void scrollLogPaneToEnd() override;
    void focusEditingView() override;

private:
    MainFrame& frame_;
};

} // namespace tsk
