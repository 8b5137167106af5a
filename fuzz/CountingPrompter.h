#pragma once

// A prompter for the fuzz targets: answers every question with OK and only
// counts the messages.
#include "prompt/Prompter.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

class CountingPrompter : public tsk::Prompter {
public:
    int messages = 0;

    using Prompter::message;
    tsk::Answer message(const tsk::MessageRequest&) override {
        ++messages;
        return tsk::Answer::Ok;
    }
    std::optional<std::string> chooseOpenFile(const tsk::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseSaveFile(const tsk::FileDialogRequest&) override {
        return std::nullopt;
    }
    void beep() override {}
    void setWaitCursor(bool) override {}
};

// Aborts, so that libFuzzer keeps the input, when a property does not hold.
inline void Check(bool condition) {
    if (!condition)
        std::abort();
}

// A folder of our own for the files a target writes, in memory when /dev/shm
// is there (a save syncs its file).
inline const std::string& scratchFolder() {
    static const std::string path = [] {
        std::string pattern = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        pattern += "/tsk-fuzz-XXXXXX";
        Check(mkdtemp(pattern.data()) != nullptr);
        return pattern;
    }();
    return path;
}

} // namespace fuzz
