/*
 * Joins the program's arguments into one text for the flag tests and picks out the file to open.
 */
#include "settings/CommandLine.h"

namespace tsk {

CommandLine CommandLine::fromArguments(int argc, const char* const* argv) {
    std::string raw;
    for (int i = 1; i < argc; ++i) {
        // Blanks go only between arguments: "-w0" and "a.tex" give "-w0 a.tex".
        if (i > 1)
            raw += ' ';
        raw += argv[i];
    }
    return CommandLine(std::move(raw));
}

std::optional<std::string> CommandLine::fileArgument(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (!argument.empty() && argument.front() != '-')
            return argument;
    }
    return std::nullopt;
}

} // namespace tsk
