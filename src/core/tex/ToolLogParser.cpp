#include "tex/ToolLogParser.h"

#include "tex/LogText.h"

namespace tsk {

namespace {

using logtext::numberAt;
using logtext::splitLines;
using logtext::startsWith;

// BibTeX's "---line 4 of file doc.aux" under the message it belongs to.
bool bibTeXPlace(const std::string& line, int& number, std::string& file) {
    static constexpr std::string_view kHead = "---line ";
    static constexpr std::string_view kOfFile = " of file ";
    auto of = line.find(kOfFile);
    // Both marks must be present before the outputs are written, so a line that does not match
    // leaves the caller's values alone.
    if (!startsWith(line, kHead) || of == std::string::npos)
        return false;
    number = numberAt(line, kHead.size());
    file = line.substr(of + kOfFile.size());
    return true;
}

} // namespace

ToolLogParser::ToolLogParser(std::string folder) : folder_(std::move(folder)) {}

std::string ToolLogParser::fullPath(const std::string& name) const {
    // An empty name stays empty and so keeps its meaning of "no file"; with the folder put in
    // front it would look like a place.
    if (name.empty() || startsWith(name, "/"))
        return name;
    return folder_ + (startsWith(name, "./") ? name.substr(2) : name);
}

// A message is a "Warning--" line, a line that ends in "---while reading file
// F", or a line followed by "---line N of file F".
LogEntries ToolLogParser::parseBibTeX(const std::string& blg) const {
    static constexpr std::string_view kWarning = "Warning--";
    static constexpr std::string_view kWhileReading = "---while reading file ";
    LogEntries entries;
    auto lines = splitLines(blg);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The whole line is the message at first; the two branches that recognise a mark cut it
        // down.
        LogEntry entry{LogEntryKind::Bibliography, {}, 0, line};
        int number = 0;
        std::string file;
        if (startsWith(line, kWarning)) {
            entry.message = line.substr(kWarning.size());
        } else if (auto reading = line.find(kWhileReading); reading != std::string::npos) {
            entry.message = line.substr(0, reading);
            entry.file = fullPath(line.substr(reading + kWhileReading.size()));
        } else if (i + 1 >= lines.size() || !bibTeXPlace(lines[i + 1], number, file)) {
            // No mark in this line and no place line after it: ordinary log output.
            continue;
        }
        // Asked again for every kind of message, since a warning may have a place line too. Its
        // file then replaces one found in the message, and ++i steps over the line just used.
        if (i + 1 < lines.size() && bibTeXPlace(lines[i + 1], number, file)) {
            entry.line = number;
            entry.file = fullPath(file);
            ++i;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

LogEntries ToolLogParser::parseIndex(const std::string& ilg) const {
    LogEntries entries;
    auto lines = splitLines(ilg);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        LogEntry entry{LogEntryKind::Index, {}, 0, {}};
        if (startsWith(line, "## ")) {
            // makeindex: "## Warning (input = doc.idx, line 3; output = ...):" then "   -- text".
            auto input = line.find("input = ");
            // When "input = " is missing, the search starts at npos and fails as well.
            auto comma = line.find(", line ", input);
            if (input != std::string::npos && comma != std::string::npos) {
                entry.file = fullPath(line.substr(input + 8, comma - input - 8));
                entry.line = numberAt(line, comma + 7);
            }
            // In "## Warning (input" the " (" is at 10, which leaves the 7 characters "Warning".
            // Without " (" the count becomes huge and substr() takes the rest of the line.
            entry.message = line.substr(3, line.find(" (") - 3);
            // The text stands on the next line behind a mark of 6 characters; the entry then reads
            // "Warning: text", and that line is skipped.
            if (i + 1 < lines.size() && startsWith(lines[i + 1], "   -- "))
                entry.message += ": " + lines[++i].substr(6);
        } else {
            // mendex: "Warning: Incomplete first argument in doc.idx, line 4....done (...)".
            auto at = line.find("Warning: ");
            if (at == std::string::npos)
                at = line.find("Error: ");
            if (at == std::string::npos)
                continue;
            entry.message = line.substr(at);
        }
        if (entry.file.empty()) {
            auto in = entry.message.rfind(" in ");
            auto comma = entry.message.find(", line ", in == std::string::npos ? 0 : in);
            if (in != std::string::npos && comma != std::string::npos) {
                entry.file = fullPath(entry.message.substr(in + 4, comma - in - 4));
                entry.line = numberAt(entry.message, comma + 7);
                entry.message.erase(in);
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace tsk
