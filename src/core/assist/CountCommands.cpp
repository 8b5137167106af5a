#include "assist/CountCommands.h"

#include "assist/TextFind.h"
#include "sjis/Sjis.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace tsk {

using assist::findAt;
using assist::npos;

namespace {

constexpr std::string_view kBareBegin = "begin{";
constexpr std::string_view kGroupLetters = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ";

int clampToInt(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// A "%" starts a comment even after a backslash. Every line can hold one, so
// the bound is the number of lines.
void removeComments(std::string& piece, TextEncoding encoding) {
    int lines = assist::countLineBreaks(piece) + 1;
    std::size_t from = 0;
    for (int i = 0; i < lines; ++i) {
        std::size_t percent = findAt(piece, "%", from, encoding);
        if (percent == npos)
            return;
        std::size_t lineFeed = piece.find('\n', percent);
        piece.erase(percent, lineFeed == npos ? npos : lineFeed + 1 - percent);
        from = percent;
    }
}

void removeEscapedPairs(std::string& piece, TextEncoding encoding) {
    for (std::string_view pair : {"\\\\", "\\ ", "\\|", "\\[", "\\{", "\\\"", "\\]", "\\}"})
        assist::replaceAll(piece, pair, "\r\n", encoding);
}

void keepBody(std::string& piece, TextEncoding encoding) {
    constexpr std::string_view kBegin = "\\begin{document}";
    std::size_t end = findAt(piece, "\\end{document}", 0, encoding);
    std::size_t begin = findAt(piece, kBegin, 0, encoding);
    begin = begin == npos ? 0 : begin + kBegin.size();
    if (end != npos)
        piece.resize(end);
    piece.erase(0, std::min(begin, piece.size()));
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// An environment is counted under its own entry ("begin{itemize}"), so that
// the environments rank by their uses and the bare "begin{" only gets the
// uses whose environment name is not a plain word.
std::size_t environmentEnd(std::string_view piece, std::size_t nameStart) {
    std::size_t end = nameStart;
    while (end < piece.size() && (isLetter(piece[end]) || piece[end] == '*'))
        ++end;
    return end > nameStart && end < piece.size() && piece[end] == '}' ? end + 1 : nameStart;
}

// Where a command name that begins at `start` ends. As in TeX, a control word
// is a run of ASCII letters: a Japanese character, digit, sign or blank after
// it is ordinary text. A "*" before an argument ("section*{") stays with the
// name, and one "{", "[", "_" or "^" right after it belongs to the name.
std::size_t nameEnd(std::string_view piece, std::size_t start) {
    constexpr std::string_view kArgumentOpeners = "{[_^";
    std::size_t end = start;
    while (end < piece.size() && isLetter(piece[end]))
        ++end;
    if (end == start)
        return start;
    if (end + 1 < piece.size() && piece[end] == '*' &&
        (piece[end + 1] == '{' || piece[end + 1] == '['))
        ++end;
    if (end < piece.size() && kArgumentOpeners.find(piece[end]) != npos)
        ++end;
    return piece.substr(start, end - start) == kBareBegin ? environmentEnd(piece, end) : end;
}

std::size_t lineEnd(std::string_view text, std::size_t from) {
    std::size_t end = text.find("\r\n", from);
    return end == npos ? text.size() : end;
}

// Takes a name's entry out of the old list: the frequency it adds and the
// entry text it keeps (the name, or the name with its description).
struct OldEntry {
    std::int64_t frequency = 0;
    std::string text;
};

OldEntry takeOldEntry(std::string& oldList, const std::string& name) {
    OldEntry entry{0, name};
    std::size_t found = findAt(oldList, "\r\n" + name + "\t");
    if (found == npos)
        found = findAt(oldList, "\r\n" + name + "%");
    if (found == npos) {
        // A line holding only the name (written by hand, without a count).
        found = findAt(oldList, "\r\n" + name + "\r\n");
        if (found == npos && oldList.ends_with("\r\n" + name))
            found = oldList.size() - name.size() - 2;
    }
    if (found == npos)
        return entry;
    std::size_t start = found + 2;
    std::size_t end = lineEnd(oldList, start);
    std::string_view line(oldList.data() + start, end - start);
    std::size_t tab = line.find('\t');
    std::string_view frequency = tab == npos ? std::string_view() : line.substr(tab + 1);
    entry.frequency = frequency.empty() ? 1 : ReadFrequency(frequency);
    entry.text = std::string(line.substr(0, tab));
    oldList.erase(start, end == oldList.size() ? npos : end + 2 - start);
    return entry;
}

// Replaces by a blank every "\begin{" that does not open a named environment
// and returns how many there were; the named ones count under their own entry.
std::int64_t replaceBareBegins(std::string& piece, TextEncoding encoding) {
    constexpr std::string_view kCommand = "\\begin{";
    std::int64_t count = 0;
    for (std::size_t at = findAt(piece, kCommand, 0, encoding); at != npos;
         at = findAt(piece, kCommand, at + 1, encoding)) {
        std::size_t nameStart = at + kCommand.size();
        if (environmentEnd(piece, nameStart) == nameStart) {
            piece.replace(at, kCommand.size(), " ");
            ++count;
        }
    }
    return count;
}

std::string countNames(std::string& oldList, std::string& piece, TextEncoding encoding) {
    std::string newList;
    const std::size_t bound = piece.size();
    std::size_t from = 0;
    for (std::size_t i = 0; i < bound; ++i) {
        std::size_t backslash = findAt(piece, "\\", from, encoding);
        if (backslash == npos)
            break;
        from = backslash;
        std::size_t start = backslash + 1;
        std::size_t end = nameEnd(piece, start);
        if (end == start) {
            piece.erase(backslash, 1);
            continue;
        }
        std::string name = piece.substr(start, end - start);
        std::int64_t count = name == kBareBegin
                                 ? replaceBareBegins(piece, encoding)
                                 : assist::replaceAll(piece, "\\" + name, " ", encoding);
        OldEntry old;
        old.text = name;
        if (!oldList.empty())
            old = takeOldEntry(oldList, name);
        count = std::max<std::int64_t>(1, count + old.frequency);
        if (name.size() > 1)
            newList += "\r\n" + old.text + "\t" + std::to_string(clampToInt(count));
    }
    return newList;
}

struct GroupLine {
    std::string text;
    int frequency;
};

int letterIndex(char letter) {
    std::size_t index = kGroupLetters.find(letter);
    return index == npos ? -1 : int(index);
}

// The lines after each CR LF of the list that begin with a letter, sorted
// into the groups; a line that occurs twice is placed once.
std::vector<std::vector<GroupLine>> collectGroups(std::string_view list) {
    std::vector<std::vector<GroupLine>> groups(kGroupLetters.size());
    std::vector<std::unordered_set<std::string_view>> seen(kGroupLetters.size());
    for (std::size_t breakAt = list.find("\r\n"); breakAt != npos;) {
        std::size_t start = breakAt + 2;
        std::size_t end = lineEnd(list, start);
        std::string_view line = list.substr(start, end - start);
        breakAt = end == list.size() ? npos : end;
        int group = line.empty() ? -1 : letterIndex(line.front());
        if (group < 0 || !seen[std::size_t(group)].insert(line).second)
            continue;
        // A line written by hand without a count counts once, as the notes
        // of the command file promise.
        std::size_t tab = line.find('\t');
        int frequency = tab == npos ? 1 : ReadFrequency(line.substr(tab + 1));
        groups[std::size_t(group)].push_back({std::string(line.substr(0, tab)), frequency});
    }
    return groups;
}

std::string writeGroups(std::vector<std::vector<GroupLine>>& groups) {
    std::string result;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<GroupLine>& group = groups[g];
        std::stable_sort(group.begin(), group.end(), [](const GroupLine& a, const GroupLine& b) {
            if (a.frequency != b.frequency)
                return a.frequency > b.frequency;
            return SjisLess(a.text, b.text);
        });
        for (const GroupLine& line : group)
            result += "\r\n" + line.text + "\t" + std::to_string(line.frequency);
        result += "\r\n\r\n\r\n";
        if (g + 1 < groups.size())
            result += std::string("%") + kGroupLetters[g + 1];
    }
    return result;
}

} // namespace

int ReadFrequency(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::int64_t(INT_MAX) + 1);
    return clampToInt(negative ? -value : value);
}

bool SjisLess(std::string_view left, std::string_view right) {
    auto key = [](std::string_view text, std::size_t at, std::size_t next) {
        auto byte = [&](std::size_t i) { return unsigned(static_cast<unsigned char>(text[i])); };
        return next - at > 1 ? 0x10000u + (byte(at) << 8 | byte(at + 1)) : byte(at);
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < left.size() && j < right.size()) {
        std::size_t nextI = sjis::nextCharOffset(left, i);
        std::size_t nextJ = sjis::nextCharOffset(right, j);
        unsigned a = key(left, i, nextI);
        unsigned b = key(right, j, nextJ);
        if (a != b)
            return a < b;
        i = nextI;
        j = nextJ;
    }
    return i == left.size() && j < right.size();
}

std::string CountCommands(std::string& oldList, std::string& piece, TextEncoding pieceEncoding) {
    assist::makeLineFeedsCrLf(piece);
    removeComments(piece, pieceEncoding);
    removeEscapedPairs(piece, pieceEncoding);
    keepBody(piece, pieceEncoding);
    std::string list = countNames(oldList, piece, pieceEncoding) + oldList;
    std::vector<std::vector<GroupLine>> groups = collectGroups(list);
    return writeGroups(groups);
}

} // namespace tsk
