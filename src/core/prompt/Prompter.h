#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tsk {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Exclamation, Stop, Question };
enum class Answer { Ok, Cancel, Yes, No };

// The caption every message box carries unless a caller names another.
inline constexpr const char* kAppTitle = "Tsumikage";

struct MessageRequest {
    std::string text; // UTF-8
    std::string caption = kAppTitle;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    // The button that Enter presses; none: the first.
    std::optional<Answer> defaultAnswer = std::nullopt;
    // When given, these label the buttons in place of Yes, No, Cancel (in that
    // order); the answers stay Yes, No, Cancel.
    std::vector<std::string> buttonTexts = {};
};

struct FileDialogRequest {
    std::string title;       // UTF-8
    std::string filter;      // "Description (*.ext)" entries separated by ";;"
    std::string initialPath; // folder or proposed file path
    bool mustExist = true;   // open dialogs: the chosen file must exist
};

// Everything core says to or asks of the user. The app shows Qt dialogs; tests
// script the answers. Texts are UTF-8; paths are the file system's bytes.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual Answer message(const MessageRequest& request) = 0;
    virtual std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) = 0;
    virtual void beep() = 0;
    virtual void setWaitCursor(bool on) = 0;

    Answer message(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                   MessageIcon icon = MessageIcon::None) {
        return message(MessageRequest{text, kAppTitle, buttons, icon});
    }
};

// Shows the wait cursor for the lifetime of the object.
class WaitCursor {
public:
    explicit WaitCursor(Prompter& prompter) : prompter_(prompter) { prompter_.setWaitCursor(true); }
    ~WaitCursor() { prompter_.setWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Prompter& prompter_;
};

} // namespace tsk
