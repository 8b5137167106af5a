// Builds a command file for the TeX input assist the way a user does in the
// editor: open each document, run Make TeX input file, save the result as the
// command file, go on with the next document.
//
//   make_input_list OUTPUT.mme DOCUMENT.tex...
//
// OUTPUT.mme is read as the current command file (missing: start afresh, with
// the Japanese notes) and rewritten after each document.

#include "assist/MakeCommandFile.h"
#include "document/LineEnds.h"
#include "prompt/Prompter.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

class AnsweringPrompter : public tsk::Prompter {
public:
    tsk::Answer message(const tsk::MessageRequest& request) override {
        std::cerr << request.text << "\n";
        return request.buttons == tsk::MessageButtons::YesNo ? tsk::Answer::Yes : tsk::Answer::Ok;
    }
    std::optional<std::string> chooseOpenFile(const tsk::FileDialogRequest&) override { return {}; }
    std::optional<std::string> chooseSaveFile(const tsk::FileDialogRequest&) override { return {}; }
    void beep() override {}
    void setWaitCursor(bool) override {}
};

class FileHost : public tsk::CommandFileHost {
public:
    FileHost(std::string text, std::string output)
        : text_(std::move(text)), output_(std::move(output)) {}

    bool isModified() const override { return false; }
    void offerToSave() override {}
    void refreshFileTime() override {}
    std::string wholeText() const override { return text_; }
    void showResult(const std::string&, const std::string& text) override {
        std::ofstream out(output_, std::ios::binary | std::ios::trunc);
        out << text;
        saved_ = bool(out.flush());
    }
    bool saved() const { return saved_; }

private:
    std::string text_;
    std::string output_;
    bool saved_ = false;
};

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_input_list OUTPUT.mme DOCUMENT.tex...\n";
        return 2;
    }
    AnsweringPrompter prompter;
    for (int i = 2; i < argc; ++i) {
        std::string text = readFile(argv[i]);
        tsk::NormalizeLineEnds(text);
        FileHost host(std::move(text), argv[1]);
        tsk::MakeCommandFile(host, prompter, false).Run(argv[1], ".");
        if (!host.saved()) {
            std::cerr << argv[1] << ": not written\n";
            return 1;
        }
    }
    return 0;
}
