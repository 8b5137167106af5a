/*
 * Turns the lone LF or lone CR line ends of a text into CR LF, and works out the resulting size
 * without building the text. Both functions make the same choice in the same order, so a change to
 * one needs the same change in the other.
 */
#include "document/LineEnds.h"

#include <algorithm>

namespace tsk {

namespace {

std::string expandLineEnds(const std::string& text, char end) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == end)
            result += "\r\n";
        else
            result += c;
    }
    return result;
}

} // namespace

bool NormalizeLineEnds(std::string& text) {
    if (text.find("\r\n") != std::string::npos)
        return false;
    // LF goes before CR and only one of them is expanded: "a\nb\rc" becomes "a\r\nb\rc".
    if (text.find('\n') != std::string::npos) {
        text = expandLineEnds(text, '\n');
        return true;
    }
    if (text.find('\r') != std::string::npos) {
        text = expandLineEnds(text, '\r');
        return true;
    }
    return false;
}

std::size_t NormalizedSize(std::string_view text) {
    if (text.find("\r\n") != std::string_view::npos)
        return text.size();
    auto lineFeeds = static_cast<std::size_t>(std::ranges::count(text, '\n'));
    // Each LF gains one CR: "a\nb\n" has 4 bytes and 2 LFs, so 6.
    if (lineFeeds > 0)
        return text.size() + lineFeeds;
    return text.size() + static_cast<std::size_t>(std::ranges::count(text, '\r'));
}

} // namespace tsk
