#include "calc/EvaluatorChars.h"

#include "calc/NumberFormat.h"
#include "sjis/Sjis.h"

namespace tsk::evaluator {

namespace {

bool isTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::size_t CharLength(std::string_view text, std::size_t offset) {
    if (offset + 1 < text.size() && sjis::isLeadByte(static_cast<unsigned char>(text[offset])) &&
        isTrailByte(static_cast<unsigned char>(text[offset + 1])))
        return 2;
    return 1;
}

std::size_t FindText(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.empty())
        return from <= text.size() ? from : std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= text.size(); i += CharLength(text, i)) {
        if (text.compare(i, needle.size(), needle) == 0)
            return i;
    }
    return std::string_view::npos;
}

bool ContainsText(std::string_view text, std::string_view needle) {
    return FindText(text, needle) != std::string_view::npos;
}

bool EndsWithText(std::string_view text, std::string_view needle) {
    if (needle.size() > text.size())
        return false;
    const std::size_t start = text.size() - needle.size();
    std::size_t i = 0;
    while (i < start)
        i += CharLength(text, i);
    return i == start && text.substr(start) == needle;
}

std::string ReplaceText(std::string_view text, std::string_view needle,
                        std::string_view replacement) {
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    std::size_t found = FindText(text, needle);
    while (found != std::string_view::npos) {
        result.append(text, copied, found - copied);
        result.append(replacement);
        copied = found + needle.size();
        found = FindText(text, needle, copied);
    }
    result.append(text, copied);
    return result;
}

std::string RemoveBytes(std::string_view text, std::string_view bytes) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (bytes.find(c) == std::string_view::npos)
            result += c;
    }
    return result;
}

double ReadLeadingInteger(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && isSpace(text[end]))
        ++end;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return ReadLeadingNumber(text.substr(0, end));
}

} // namespace tsk::evaluator
