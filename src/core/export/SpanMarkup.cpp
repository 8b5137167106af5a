#include "export/SpanMarkup.h"

#include "export/ExportText.h"

#include <algorithm>

namespace tsk {

using namespace exporttext;

namespace {

bool isAsciiLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

std::string spanStyle(std::string_view flags) {
    std::string_view colour;
    if (flags.find('r') != std::string_view::npos)
        colour = "color: rgb(252, 40, 104); ";
    if (flags.find('g') != std::string_view::npos)
        colour = "color: rgb(51, 255,  51); ";
    if (flags.find('b') != std::string_view::npos)
        colour = "color: rgb(102,  0, 204); ";
    if (flags.find('v') != std::string_view::npos)
        colour = "color: rgb(204, 51, 204); ";
    if (flags.find('y') != std::string_view::npos)
        colour = "color: rgb(255, 204,  0); ";
    std::string style(colour);
    if (flags.find('B') != std::string_view::npos)
        style += "font-weight: bold; ";
    if (flags.find('I') != std::string_view::npos)
        style += "font-style: italic; ";
    return style;
}

} // namespace

SpanMarkup::SpanMarkup(std::string_view text, TextEncoding encoding)
    : text_(text), encoding_(encoding) {
    for (std::size_t at = 0; at < text_.size(); at += charLength(text_, at, encoding_)) {
        if (text_[at] == '}')
            braces_.push_back(at);
    }
    skipTo_.resize(braces_.size() + 1);
    for (std::size_t i = 0; i < skipTo_.size(); ++i)
        skipTo_[i] = i;
    taken_.assign(braces_.size(), false);
}

std::string SpanMarkup::apply() {
    std::string out;
    out.reserve(text_.size() + text_.size() / 4);
    std::size_t braceIndex = 0; // braces before `at`
    std::size_t done = 0;       // text before this is in `out`
    std::size_t at = 0;
    while (at < text_.size()) {
        char ch = text_[at];
        if (ch != '{' && ch != '}') {
            at += charLength(text_, at, encoding_);
            continue;
        }
        out.append(text_.substr(done, at - done));
        done = at;
        if (ch == '}') {
            if (taken_[braceIndex++]) {
                out += "</span>";
                done = at + 1;
            }
        } else if (complete_ && text_.substr(at, 2) == "{\\") {
            std::size_t blank = openSpan(at, out);
            if (blank != std::string_view::npos) {
                done = at = blank;
                continue;
            }
        }
        ++at;
    }
    out.append(text_.substr(done));
    return out;
}

// Writes the opening tag for the code at `at` and takes its "}". Returns where
// the span's text begins (its blank), or npos when the code is no span or has
// no "}" (which ends the pass).
std::size_t SpanMarkup::openSpan(std::size_t at, std::string& out) {
    std::size_t flagsEnd = at + 2;
    while (flagsEnd < text_.size() && isAsciiLetter(text_[flagsEnd]))
        ++flagsEnd;
    if (flagsEnd >= text_.size() || text_[flagsEnd] != ' ')
        return std::string_view::npos;
    auto after = std::upper_bound(braces_.begin(), braces_.end(), flagsEnd);
    std::size_t brace = firstFreeBrace(static_cast<std::size_t>(after - braces_.begin()));
    if (brace == braces_.size()) {
        complete_ = false;
        return std::string_view::npos;
    }
    taken_[brace] = true;
    skipTo_[brace] = brace + 1;
    out.append("<span style=\"").append(spanStyle(text_.substr(at + 2, flagsEnd - at - 2)));
    out.append("\">");
    return flagsEnd;
}

// The first brace at or after `index` that no span has taken yet (the size of
// the list when none is left); path halving keeps repeated lookups short.
std::size_t SpanMarkup::firstFreeBrace(std::size_t index) {
    while (skipTo_[index] != index) {
        skipTo_[index] = skipTo_[skipTo_[index]];
        index = skipTo_[index];
    }
    return index;
}

} // namespace tsk
