/*
 * Cuts program logs into lines, tests a text for a prefix and reads a number out of it.
 */
#include "tex/LogText.h"

namespace tsk::logtext {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line end at the very end adds no empty line: "a\n\nb\n" gives "a", "" and "b".
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool startsWith(const std::string& text, std::string_view head) {
    return text.compare(0, head.size(), head) == 0;
}

int numberAt(const std::string& text, std::size_t at) {
    int value = 0;
    // Stops at the first non-digit, so "l.42 x" read from position 2 gives 42.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10 + (text[at] - '0');
    return value;
}

} // namespace tsk::logtext
