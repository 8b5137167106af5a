#pragma once

#include "prompt/Prompter.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A Prompter for app tests: records every message and answers from a script
// (OK when nothing is scripted), so no modal box ever blocks a test.
class RecordingPrompter : public tsk::Prompter {
public:
    std::deque<tsk::Answer> answers;
    std::deque<std::optional<std::string>> fileChoices;
    std::vector<std::string> messages;
    int beeps = 0;
    // Runs while a message "shows", as the event loop of a modal box would.
    std::function<void()> whileShown;

    using tsk::Prompter::message;
    tsk::Answer message(const tsk::MessageRequest& request) override {
        messages.push_back(request.text);
        if (whileShown)
            whileShown();
        if (answers.empty())
            return tsk::Answer::Ok;
        tsk::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> chooseOpenFile(const tsk::FileDialogRequest&) override {
        return nextChoice();
    }
    std::optional<std::string> chooseSaveFile(const tsk::FileDialogRequest&) override {
        return nextChoice();
    }
    void beep() override { ++beeps; }
    void setWaitCursor(bool) override {}

private:
    std::optional<std::string> nextChoice() {
        if (fileChoices.empty())
            return std::nullopt;
        auto choice = fileChoices.front();
        fileChoices.pop_front();
        return choice;
    }
};
