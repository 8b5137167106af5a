#pragma once

#include "prompt/Prompter.h"

class QWidget;

namespace tsk {

// Message boxes, file dialogs, beep and wait cursor with Qt, in the chosen
// interface language.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(bool english) : english_(english) {}

    void setParent(QWidget* parent) { parent_ = parent; }

    using Prompter::message;
    Answer message(const MessageRequest& request) override;
    std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;
    void beep() override;
    void setWaitCursor(bool on) override;

private:
    bool english_;
    QWidget* parent_ = nullptr;
};

} // namespace tsk
