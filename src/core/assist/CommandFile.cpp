/*
 * Read brings the line breaks to CR LF, Section skips the notes, and Entries picks one letter's
 * lines from the rest, relying on those line breaks. Section returns a view into its argument, so
 * the file text must outlive it.
 */
#include "assist/CommandFile.h"

#include "assist/TextFind.h"

#include <fstream>
#include <iterator>

namespace tsk {

std::string CommandFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A read that fails midway gives an empty text, not a partial list.
    if (in.bad())
        return {};
    assist::makeLineFeedsCrLf(text);
    return text;
}

std::string_view CommandFile::Section(std::string_view fileText) {
    std::size_t commands = assist::findAt(fileText, "\\COMMANDS");
    std::size_t marker = assist::findAt(fileText, "%a", commands == assist::npos ? 0 : commands);
    return marker == assist::npos ? fileText : fileText.substr(marker);
}

std::vector<std::string> CommandFile::Entries(std::string_view section, char firstLetter,
                                              int minimumLength) {
    std::vector<std::string> entries;
    const char needle[] = {'\n', firstLetter};
    const std::string_view lineStart(needle, 2);
    // Each round uses up one line feed, so their count is enough rounds.
    const int bound = assist::countLineBreaks(section);
    std::size_t from = 0;
    for (int i = 0; i < bound; ++i) {
        std::size_t found = section.find(lineStart, from);
        if (found == assist::npos)
            break;
        std::size_t start = found + 1;
        std::size_t end = section.find("\r\n", start);
        if (end == assist::npos)
            break;
        std::size_t tab = section.substr(start, end - start).find('\t');
        if (tab != assist::npos)
            end = start + tab;
        if (int(end - start) >= minimumLength)
            entries.emplace_back(section.substr(start, end - start));
        // Searching resumes at the entry's start, because the line feed that closes this line is
        // also the one that opens the next.
        from = start;
    }
    return entries;
}

} // namespace tsk
