/*
 * Provides the text searches and line break helpers of the input assist, with findAt as the base
 * that replaceAll builds on.
 */
#include "assist/TextFind.h"

namespace tsk::assist {

std::size_t findAt(std::string_view text, std::string_view needle, std::size_t from,
                   TextEncoding encoding) {
    while (from <= text.size()) {
        std::size_t found = text.find(needle, from);
        // A hit inside a character is rejected and the search resumes one byte on. A start beyond
        // the end of the text skips the loop and gives npos.
        if (found == npos || encoding.charStart(text, found) == found)
            return found;
        from = found + 1;
    }
    return npos;
}

int replaceAll(std::string& text, std::string_view needle, std::string_view replacement,
               TextEncoding encoding) {
    std::size_t found = findAt(text, needle, 0, encoding);
    if (found == npos)
        return 0;
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    int count = 0;
    // The needle must not be empty, since its length is what moves the search forward.
    for (; found != npos; found = findAt(text, needle, found + needle.size(), encoding)) {
        result.append(text, copied, found - copied);
        result.append(replacement);
        copied = found + needle.size();
        ++count;
    }
    result.append(text, copied);
    text = std::move(result);
    return count;
}

void makeLineFeedsCrLf(std::string& text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks at the original text, not the result, so an existing CR LF pair is copied
        // unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    text = std::move(result);
}

int countLineBreaks(std::string_view text) {
    int count = 0;
    for (std::size_t found = text.find("\r\n"); found != npos; found = text.find("\r\n", found + 2))
        ++count;
    return count;
}

} // namespace tsk::assist
