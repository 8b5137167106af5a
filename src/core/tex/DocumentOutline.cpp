/*
 * Scans LaTeX source for headings, labels, figures, tables and included files, and lists them in
 * reading order with file and line. Each text is turned into UTF-8 and its comments are blanked
 * before one pass jumps from backslash to backslash and reads the command found there. An included
 * file is read recursively at the spot of its command, and all levels share one Reader, so the
 * heading level and an open float carry over between files. The finished list can then be searched
 * for the heading that covers a given line.
 */
#include "tex/DocumentOutline.h"

#include "settings/SettingsText.h"
#include "sjis/Cp932Codec.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tsk {

namespace {

// \input files nest at most this deep, as TeX's own limit is near.
constexpr int kMaxDepth = 15;

struct Command {
    std::string_view name;
    OutlineItem::Kind kind;
};

constexpr std::array<Command, 6> kHeadings{{
    {"part", OutlineItem::Kind::Part},
    {"chapter", OutlineItem::Kind::Chapter},
    {"section", OutlineItem::Kind::Section},
    {"subsection", OutlineItem::Kind::Subsection},
    {"subsubsection", OutlineItem::Kind::Subsubsection},
    {"paragraph", OutlineItem::Kind::Paragraph},
}};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The text with each comment turned into blanks, so that offsets and lines stay.
std::string withoutComments(std::string_view text) {
    std::string clean(text);
    bool comment = false;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        if (clean[i] == '\n') {
            comment = false;
        } else if (comment) {
            clean[i] = ' ';
        } else if (clean[i] == '\\' && i + 1 < clean.size()) {
            // The escaped character is skipped, so "\%" starts no comment, while in "\\%" the
            // second backslash is used up and the percent sign does start one.
            ++i;
        } else if (clean[i] == '%') {
            comment = true;
            clean[i] = ' ';
        }
    }
    return clean;
}

std::size_t skipBlanks(const std::string& text, std::size_t at) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    return at;
}

// The group that opens with `open` at `at`, braces nested; `at` moves past it.
std::optional<std::string> group(const std::string& text, std::size_t& at, char open, char close) {
    // `at` changes only when a whole group is found, so callers can try an optional group, ignore
    // the result and go on from the same place.
    std::size_t start = skipBlanks(text, at);
    if (start >= text.size() || text[start] != open)
        return std::nullopt;
    int depth = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            ++i;
        } else if (c == '{' || c == open) {
            ++depth;
        } else if ((c == '}' || c == close) && --depth == 0) {
            at = i + 1;
            return text.substr(start + 1, i - start - 1);
        }
    }
    return std::nullopt;
}

// Line ends and runs of blanks become one blank.
std::string title(const std::string& raw) {
    std::string flat;
    for (char c : raw) {
        bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        // Dropping a blank at the start or after another blank leaves at most one at the end,
        // which the loop below trims: "  A \n B " becomes "A B".
        if (blank && (flat.empty() || flat.back() == ' '))
            continue;
        flat += blank ? ' ' : c;
    }
    while (!flat.empty() && flat.back() == ' ')
        flat.pop_back();
    return flat;
}

// A Shift-JIS trail byte may be "{", "}", "\\" or "%": such a text is read as UTF-8.
std::string asUtf8(std::string_view text) {
    if (settings_text::isValidUtf8(text))
        return std::string(text);
    return Cp932Codec::instance().toUtf8(text);
}

std::string unquoted(std::string name) {
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    return name;
}

} // namespace

struct DocumentOutline::Reader {
    Outline items;
    std::set<std::string> reading; // the files open now, against \input loops
    int level = -1;                // level of the last heading
    int depth = 0;
    // An index into items rather than a pointer, because push_back may move the entries.
    std::optional<std::size_t> openFloat;
};

DocumentOutline::DocumentOutline(ReadFile readFile) : readFile_(std::move(readFile)) {}

// A reader given to the constructor replaces the disk entirely. An empty file gives an empty
// string; nullopt from the disk means it could not be opened.
std::optional<std::string> DocumentOutline::readFile(const std::string& path) const {
    if (readFile_)
        return readFile_(path);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Outline DocumentOutline::build(const std::string& path, std::string_view text) const {
    Reader reader;
    read(reader, path, text);
    return reader.items;
}

void DocumentOutline::read(Reader& reader, const std::string& path, std::string_view text) const {
    // The document itself has depth 0, so files nested up to 15 deep are read. The depth is tested
    // first, so a path refused for depth never enters the set.
    if (reader.depth > kMaxDepth || !reader.reading.insert(path).second)
        return;
    ++reader.depth;
    const std::string clean = withoutComments(asUtf8(text));
    const std::string folder = std::filesystem::path(path).parent_path().string() + "/";
    int line = 1;
    std::size_t counted = 0;
    auto lineAt = [&](std::size_t offset) {
        // Counting resumes where the last call stopped, so the text is walked only once. This
        // needs offsets that never decrease, which holds because callers pass the start of the
        // current command.
        for (; counted < offset; ++counted)
            line += clean[counted] == '\n';
        return line;
    };
    auto add = [&](OutlineItem::Kind kind, int level, const std::string& name, std::size_t at) {
        reader.items.push_back({kind, level, title(name), path, lineAt(at)});
    };

    for (std::size_t at = clean.find('\\'); at != std::string::npos; at = clean.find('\\', at)) {
        std::size_t start = at++;
        std::size_t end = at;
        while (end < clean.size() && isLetter(clean[end]))
            ++end;
        std::string_view name(clean.data() + at, end - at);
        // A command without letters is one character long. Stepping over it keeps the second
        // backslash of "\\section" from being taken as the start of a heading.
        at = end == at ? at + 1 : end;
        // Labels and floats sit one level under the last heading, or at level 0 before the first
        // one.
        int below = reader.level + 1;
        if (name == "label") {
            if (auto label = group(clean, at, '{', '}'))
                add(OutlineItem::Kind::Label, below, *label, start);
        } else if (name == "begin" || name == "end") {
            auto environment = group(clean, at, '{', '}');
            bool figure = environment == "figure" || environment == "figure*";
            bool table = environment == "table" || environment == "table*";
            if (!figure && !table)
                continue;
            if (name == "end") {
                reader.openFloat.reset();
                continue;
            }
            // Taken before add, the current size is the index the new float is about to get.
            reader.openFloat = reader.items.size();
            add(figure ? OutlineItem::Kind::Figure : OutlineItem::Kind::Table, below, "", start);
        } else if (name == "caption") {
            group(clean, at, '[', ']');
            auto caption = group(clean, at, '{', '}');
            // The first caption with text names the float; later ones in the same float leave it
            // alone, and a caption outside a float adds nothing.
            if (caption && reader.openFloat && reader.items[*reader.openFloat].title.empty())
                reader.items[*reader.openFloat].title = title(*caption);
        } else if (name == "input" || name == "include") {
            auto file = group(clean, at, '{', '}');
            if (!file)
                continue;
            std::filesystem::path included(folder + unquoted(*file));
            // Any other extension is kept as part of the name: "chap.1" becomes "chap.1.tex",
            // while "chap.tex" stays as it is.
            if (included.extension() != ".tex")
                included += ".tex";
            std::string includedPath = included.lexically_normal().string();
            // A file that cannot be read is passed over and the scan goes on behind its command.
            if (auto bytes = readFile(includedPath))
                read(reader, includedPath, *bytes);
        } else {
            for (const auto& heading : kHeadings) {
                if (name != heading.name)
                    continue;
                if (at < clean.size() && clean[at] == '*')
                    ++at;
                // The short title in brackets is stepped over; the outline shows the full one in
                // braces. Without braces no item is added and the level stays.
                group(clean, at, '[', ']');
                if (auto text = group(clean, at, '{', '}')) {
                    reader.level = static_cast<int>(heading.kind);
                    add(heading.kind, reader.level, *text, start);
                }
            }
        }
    }
    // Removing the path lets the same file be included again later; only a file still being read
    // is refused.
    reader.reading.erase(path);
    --reader.depth;
}

std::optional<std::size_t> DocumentOutline::currentHeading(const Outline& outline,
                                                           const std::string& path, int line) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (outline[i].isHeading() && outline[i].file == path && outline[i].line <= line)
            found = i;
    return found;
}

} // namespace tsk
