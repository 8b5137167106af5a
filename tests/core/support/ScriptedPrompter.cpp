/*
 * Stands in for the user: a request is logged first and then answered from the front of a queue
 * the test filled. Running out of script is reported as a test failure, yet a value is still
 * returned so the code under test can go on.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace tsk::test {

Answer ScriptedPrompter::message(const MessageRequest& request) {
    messages.push_back(request);
    // OK-only messages also use up a queued answer, so the script must allow for them.
    if (!answers.empty()) {
        Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if (request.buttons != MessageButtons::Ok)
        ADD_FAILURE() << "unscripted question: " << request.text;
    return Answer::Ok;
}

std::optional<std::string> ScriptedPrompter::chooseOpenFile(const FileDialogRequest& request) {
    return nextFileChoice(request);
}

std::optional<std::string> ScriptedPrompter::chooseSaveFile(const FileDialogRequest& request) {
    return nextFileChoice(request);
}

std::optional<std::string> ScriptedPrompter::nextFileChoice(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (fileChoices.empty()) {
        ADD_FAILURE() << "unscripted file dialog: " << request.title;
        return std::nullopt;
    }
    // The entry itself may be nullopt, which passes without a failure.
    auto choice = fileChoices.front();
    fileChoices.pop_front();
    return choice;
}

std::vector<std::string> ScriptedPrompter::messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& request : messages)
        texts.push_back(request.text);
    return texts;
}

} // namespace tsk::test
