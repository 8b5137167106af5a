/*
 * Reads the settings a document carries in its leading comment lines and interprets their values.
 * read strips a byte-order mark, walks the first lines and hands each to readLine, which consumes
 * the fixed parts from the front and stores the value under its key. Values are stored unjudged;
 * knownProgram, programMakesPdf and encodingName are separate steps for the caller.
 */
#include "tex/MagicComments.h"

#include <algorithm>
#include <array>

namespace tsk {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

// CR is a blank here, so lines ending in CR LF lose it when trimmed.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Takes `head` (any case) from the front of `text`.
bool take(std::string_view& text, std::string_view head) {
    // Only text is lowered, so head must be given in lower case.
    if (text.size() < head.size() || lower(text.substr(0, head.size())) != head)
        return false;
    text.remove_prefix(head.size());
    return true;
}

void store(std::optional<std::string>& slot, std::string_view value) {
    // An empty value leaves the slot open, so a later line with the same key can still fill it.
    if (!slot && !value.empty())
        slot = std::string(value);
}

// One line: "%", blanks, "!", blanks, "TeX", blanks, key, blanks, "=", value.
void readLine(std::string_view line, MagicComments& found) {
    line = trimmed(line);
    if (!take(line, "%"))
        return;
    line = trimmed(line);
    if (!take(line, "!"))
        return;
    line = trimmed(line);
    // A blank must follow "tex": "% !TeX root = a.tex" passes, while "% !TeXroot = a.tex" is
    // ignored.
    if (!take(line, "tex") || line.empty() || !isBlank(line.front()))
        return;
    auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    std::string key = lower(trimmed(line.substr(0, equals)));
    // Only the first '=' separates, so a value may contain more of them.
    std::string_view value = trimmed(line.substr(equals + 1));
    if (key == "root")
        store(found.root, value);
    else if (key == "program" || key == "ts-program")
        store(found.program, value);
    else if (key == "encoding")
        store(found.encoding, value);
}

} // namespace

MagicComments MagicComments::read(std::string_view text) {
    MagicComments found;
    // A UTF-8 file may begin with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::size_t start = 0;
    for (int line = 0; line < kLinesRead && start < text.size(); ++line) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        readLine(text.substr(start, end - start), found);
        start = end + 1;
    }
    return found;
}

bool MagicComments::knownProgram(const std::string& name) {
    static constexpr std::array<std::string_view, 5> kPrograms{"platex", "uplatex", "lualatex",
                                                               "pdflatex", "xelatex"};
    return std::find(kPrograms.begin(), kPrograms.end(), name) != kPrograms.end();
}

bool MagicComments::programMakesPdf(const std::string& program) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name is kept whole;
    // "/usr/bin/xelatex" becomes "xelatex".
    std::string name = program.substr(program.rfind('/') + 1);
    return name == "lualatex" || name == "pdflatex" || name == "xelatex";
}

std::string MagicComments::encodingName(const std::string& value) {
    std::string key;
    // Dropping the separators leaves one spelling to compare: "Shift-JIS" and "shift_jis" both
    // become "shiftjis".
    for (char c : lower(value))
        if (c != '-' && c != '_')
            key += c;
    if (key == "utf8")
        return "UTF-8";
    if (key == "shiftjis" || key == "sjis" || key == "cp932")
        return "Shift_JIS";
    if (key == "eucjp")
        return "EUC-JP";
    return {};
}

} // namespace tsk
