#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tsk {

// The program's own flags are plain, case-sensitive substring tests on the raw
// command line (the arguments after the program name joined with blanks): they
// need no position or separation, and a file name holding "-w0" sets it too.
class CommandLine {
public:
    explicit CommandLine(std::string raw) : raw_(std::move(raw)) {}
    // argv as main() receives it; argv[0] (the program) is left out.
    static CommandLine fromArguments(int argc, const char* const* argv);

    const std::string& raw() const { return raw_; }
    bool contains(std::string_view flag) const { return raw_.find(flag) != std::string::npos; }

    // "-w0": a help-document window (viewer placement, no bars, no menu).
    bool helpViewer() const { return contains("-w0"); }
    // "-w1": a further editor window.
    bool secondWindow() const { return contains("-w1"); }
    // "-m0": never show line numbers.
    bool noLineNumbers() const { return contains("-m0"); }

    // The file to open: the first argument that is not empty and does not
    // begin with "-". Arguments beginning with "/" are absolute paths here,
    // not flags.
    static std::optional<std::string> fileArgument(const std::vector<std::string>& arguments);

private:
    std::string raw_;
};

} // namespace tsk
