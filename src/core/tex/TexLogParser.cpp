#include "tex/TexLogParser.h"

#include "sjis/Utf8.h"
#include "tex/LogText.h"

#include <algorithm>
#include <filesystem>

namespace tsk {

namespace {

using logtext::numberAt;
using logtext::splitLines;
using logtext::startsWith;

// TeX breaks its log lines after this many columns.
constexpr std::size_t kLogLineWidth = 79;
// How far an error's "l.N" may stand below its "! " line.
constexpr std::size_t kErrorContextLines = 25;
// How many lines a message or a file name may run on for.
constexpr std::size_t kMessageLines = 20;
constexpr std::size_t kFileNameLines = 3;

// TeX breaks a log line where the next character no longer fits in
// kLogLineWidth bytes; a character of several bytes (upLaTeX's UTF-8) moves
// whole to the next line, so the broken line may be a byte or three short.
bool brokenBefore(const std::string& line, const std::string& next) {
    std::size_t first =
        next.empty() ? 1 : std::max<std::size_t>(1, utf8::wellFormedLength(next, 0));
    return line.size() <= kLogLineWidth && line.size() + first > kLogLineWidth;
}

int numberAfter(const std::string& text, std::string_view marker) {
    auto at = text.find(marker);
    return at == std::string::npos ? 0 : numberAt(text, at + marker.size());
}

// "l.12 \end{document}": the line an error was found on.
int errorLine(const std::string& line) {
    if (line.size() < 3 || !startsWith(line, "l.") || line[2] < '0' || line[2] > '9')
        return 0;
    return numberAt(line, 2);
}

bool isWarning(const std::string& line) {
    static constexpr std::string_view kHeads[] = {"LaTeX ",   "pLaTeX ", "upLaTeX ",
                                                  "Package ", "Class ",  "LuaTeX "};
    auto at = line.find("Warning: ");
    if (at == std::string::npos || line.find_first_of("()") < at)
        return false;
    for (auto head : kHeads)
        if (startsWith(line, head))
            return true;
    return false;
}

bool isBadBox(const std::string& line) {
    return startsWith(line, "Overfull \\") || startsWith(line, "Underfull \\");
}

std::string trimmed(const std::string& text) {
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A package's continuation lines start with its name in parentheses.
std::string withoutPackagePrefix(const std::string& line) {
    std::string text = trimmed(line);
    if (startsWith(text, "(")) {
        auto close = text.find(')');
        if (close != std::string::npos)
            return trimmed(text.substr(close + 1));
    }
    return text;
}

bool isReference(const std::string& message) {
    return (startsWith(message, "Reference `") || startsWith(message, "Citation `")) &&
           message.find("undefined") != std::string::npos;
}

bool looksLikeFileName(const std::string& name) {
    if (startsWith(name, "./") || startsWith(name, "../") || startsWith(name, "/"))
        return true;
    auto dot = name.rfind('.');
    return dot != std::string::npos && dot > 0 && name.size() - dot >= 2 && name.size() - dot <= 5;
}

} // namespace

// Where the reading stands, and what it found so far.
struct TexLogParser::Scan {
    std::vector<std::string> lines;
    std::size_t line = 0;
    std::size_t column = 0;
    // One entry per open "(": the file it opened, or empty for other text.
    std::vector<std::string> files;
    LogEntries entries;

    const std::string& text() const { return lines[line]; }
    void nextLine() {
        ++line;
        column = 0;
    }
};

TexLogParser::TexLogParser(std::string folder, std::string masterFile, FileExists exists)
    : folder_(std::move(folder)), masterFile_(std::move(masterFile)), exists_(std::move(exists)) {}

std::string TexLogParser::fullPath(const std::string& name) const {
    if (startsWith(name, "/"))
        return name;
    std::string relative = name;
    while (startsWith(relative, "./"))
        relative.erase(0, 2);
    return std::filesystem::path(folder_ + relative).lexically_normal().string();
}

bool TexLogParser::exists(const std::string& name) const {
    std::string path = fullPath(name);
    if (exists_)
        return exists_(path);
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The file named after the "(" at `open`, or empty when the parenthesis opens
// other text. Leaves the scan just after the name, which may be on a later
// line when TeX broke the name.
std::string TexLogParser::fileNameAt(Scan& scan, std::size_t open) const {
    struct Piece {
        std::size_t offset, line, column;
    };
    std::vector<Piece> pieces{{0, scan.line, open + 1}};
    std::string joined = scan.text().substr(open + 1);
    auto moveTo = [&](std::size_t consumed) {
        const Piece* piece = &pieces.front();
        for (const auto& candidate : pieces)
            if (candidate.offset <= consumed)
                piece = &candidate;
        scan.line = piece->line;
        scan.column = piece->column + (consumed - piece->offset);
    };
    for (std::size_t extra = 0;; ++extra) {
        auto stop = joined.find_first_of("()");
        std::string region = joined.substr(0, stop);
        for (std::size_t end = region.size();;) {
            std::string name = trimmed(region.substr(0, end));
            if (!name.empty() && exists(name)) {
                moveTo(region.find(name) + name.size());
                return name;
            }
            auto blank = end == 0 ? std::string::npos : region.rfind(' ', end - 1);
            if (blank == std::string::npos)
                break;
            end = blank;
        }
        std::size_t next = pieces.back().line + 1;
        if (stop != std::string::npos || extra + 1 >= kFileNameLines || next >= scan.lines.size())
            break;
        pieces.push_back({joined.size(), next, 0});
        joined += scan.lines[next];
    }
    const std::string& text = scan.text();
    auto end = text.find_first_of(" ()", open + 1);
    std::string token = text.substr(open + 1, end == std::string::npos ? end : end - open - 1);
    scan.column = open + 1;
    if (!looksLikeFileName(token))
        return {};
    scan.column += token.size();
    return token;
}

LogEntries TexLogParser::parse(const std::string& log) const {
    Scan scan;
    scan.lines = splitLines(log);
    auto currentFile = [&] {
        for (auto it = scan.files.rbegin(); it != scan.files.rend(); ++it)
            if (!it->empty())
                return fullPath(*it);
        return masterFile_;
    };
    auto skipTo = [&](std::size_t line) {
        scan.line = line;
        scan.column = 0;
    };

    while (scan.line < scan.lines.size()) {
        const std::string& text = scan.text();
        std::size_t here = scan.line;
        if (scan.column == 0 && startsWith(text, "! ")) {
            LogEntry entry{LogEntryKind::Error, currentFile(), 0, text.substr(2)};
            std::size_t after = here + 1;
            for (std::size_t j = here + 1; j < scan.lines.size() && j <= here + kErrorContextLines;
                 ++j) {
                // TeX stops after a file it cannot find; "l.N" follows the stop.
                if (startsWith(scan.lines[j], "! ") && scan.lines[j] != "! Emergency stop.")
                    break;
                if (int line = errorLine(scan.lines[j])) {
                    entry.line = line;
                    // The source text after "l.N" and on the next line is the
                    // document's own: its parentheses open no file.
                    after = j + 2;
                    break;
                }
            }
            scan.entries.push_back(std::move(entry));
            skipTo(after);
            continue;
        }
        if (scan.column == 0 && isWarning(text)) {
            std::string message = text.substr(text.find("Warning: ") + 9);
            std::size_t j = here + 1;
            for (; j < scan.lines.size() && j <= here + kMessageLines && !scan.lines[j].empty();
                 ++j) {
                bool broken = brokenBefore(scan.lines[j - 1], scan.lines[j]);
                message += (broken ? "" : " ") + withoutPackagePrefix(scan.lines[j]);
            }
            LogEntryKind kind =
                isReference(message) ? LogEntryKind::Reference : LogEntryKind::Warning;
            scan.entries.push_back(
                {kind, currentFile(), numberAfter(message, "on input line "), message});
            skipTo(j);
            continue;
        }
        if (scan.column == 0 && isBadBox(text)) {
            int line = numberAfter(text, "at lines ");
            if (line == 0)
                line = numberAfter(text, "at line ");
            scan.entries.push_back({LogEntryKind::BadBox, currentFile(), line, text});
            std::size_t j = here + 1;
            while (j < scan.lines.size() && j <= here + kMessageLines && !scan.lines[j].empty())
                ++j;
            skipTo(j);
            continue;
        }
        if (scan.column == 0 && text == "Runaway argument?") {
            skipTo(here + 2);
            continue;
        }
        auto at = text.find_first_of("()", scan.column);
        if (at == std::string::npos) {
            scan.nextLine();
            continue;
        }
        if (text[at] == ')') {
            if (!scan.files.empty())
                scan.files.pop_back();
            scan.column = at + 1;
            continue;
        }
        scan.files.push_back(fileNameAt(scan, at));
    }
    return scan.entries;
}

} // namespace tsk
