#pragma once

#include "assist/MakeCommandFile.h"

namespace tsk {

class MainFrame;

// The Make command file command's view of the window's document and view.
class DocumentCommandFileHost : public CommandFileHost {
public:
    explicit DocumentCommandFileHost(MainFrame& frame) : frame_(frame) {}

    bool isModified() const override;
    void offerToSave() override;
    void refreshFileTime() override;
    std::string wholeText() const override;
    TextEncoding encoding() const override;
    void showResult(const std::string& path, const std::string& text) override;

private:
    MainFrame& frame_;
};

} // namespace tsk
