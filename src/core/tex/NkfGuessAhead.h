#pragma once

#include "process/NkfRunner.h"

#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace tsk {

// nkf's guess of the encoding of the file the editor starts with, made on a
// thread of its own while the window is being built, so that opening the
// file need not wait for nkf. The guess counts only for the very bytes it was
// made of.
class NkfGuessAhead {
public:
    // Starts the guess at once with the nkf of `instDir`, as NkfRunner finds
    // it. A guess that failed is told to nobody and not taken: the opening
    // asks nkf again and reports what goes wrong.
    NkfGuessAhead(ProcessRunner& runner, const std::string& instDir, std::string tempFolder,
                  std::string path);
    // Waits for the guess.
    ~NkfGuessAhead();
    NkfGuessAhead(const NkfGuessAhead&) = delete;
    NkfGuessAhead& operator=(const NkfGuessAhead&) = delete;

    // What nkf printed for `path` when the file held exactly `bytes` before
    // and after nkf read it; waits for it. Taken once.
    std::optional<std::string> Take(const std::string& path, std::string_view bytes);

    // What " -gO " prints for the file at `path`, run in a work folder of its
    // own inside `tempFolder`; nothing when nkf did not run to its end.
    static std::optional<std::string> Run(const NkfRunner& nkf, const std::string& tempFolder,
                                          const std::string& path);

private:
    struct SilentPrompter : Prompter {
        Answer message(const MessageRequest&) override { return Answer::Cancel; }
        std::optional<std::string> chooseOpenFile(const FileDialogRequest&) override {
            return std::nullopt;
        }
        std::optional<std::string> chooseSaveFile(const FileDialogRequest&) override {
            return std::nullopt;
        }
        void beep() override {}
        void setWaitCursor(bool) override {}
    };

    bool opensAsDocument() const;
    // The opening takes such a file's own word and asks nkf nothing.
    static bool fitsItsDeclaration(std::string_view bytes);
    void guess(const std::string& tempFolder);

    SilentPrompter silent_;
    NkfRunner nkf_;
    std::string path_;
    std::optional<std::string> bytes_;
    std::optional<std::string> output_;
    std::thread thread_;
};

} // namespace tsk
