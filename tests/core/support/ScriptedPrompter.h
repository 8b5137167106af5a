#pragma once

#include "prompt/Prompter.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tsk::test {

// A Prompter that records what it was asked and answers from a script.
// A message with only an OK button needs no scripted answer; any other
// question without one fails the test.
class ScriptedPrompter : public Prompter {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> fileChoices;

    std::vector<MessageRequest> messages;
    std::vector<FileDialogRequest> fileDialogs;
    int beeps = 0;
    int waitCursorDepth = 0;

    using Prompter::message;
    Answer message(const MessageRequest& request) override;
    std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override;
    void beep() override { ++beeps; }
    void setWaitCursor(bool on) override { waitCursorDepth += on ? 1 : -1; }

    // The texts of all messages shown so far, in order.
    std::vector<std::string> messageTexts() const;

private:
    std::optional<std::string> nextFileChoice(const FileDialogRequest& request);
};

} // namespace tsk::test
