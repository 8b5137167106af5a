/*
 * Chooses the kanji encoding a TeX run is told to use, working from file bytes first in most cases
 * and from names when the bytes do not decide. detect returns an empty result for plain ASCII.
 * forFile and forCompile fill that gap: the first with the tag and then sjis, the second with utf8
 * when the document is UTF-8.
 */
#include "tex/KanjiEncoding.h"

#include "tex/TexHost.h"

#include <fstream>
#include <iterator>

namespace tsk {

namespace {

bool inRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// True when the text holds at least one multi-byte sequence and all of them are
// well-formed UTF-8.
bool isUtf8(std::string_view bytes) {
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        // Continuation bytes, 0xC0, 0xC1 and anything above 0xF4 cannot start a sequence; they get
        // length 0, which fails the whole text.
        std::size_t length = lead < 0x80                 ? 1
                             : inRange(lead, 0xC2, 0xDF) ? 2
                             : inRange(lead, 0xE0, 0xEF) ? 3
                             : inRange(lead, 0xF0, 0xF4) ? 4
                                                         : 0;
        if (length == 0 || i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if (!inRange(static_cast<unsigned char>(bytes[i + k]), 0x80, 0xBF))
                return false;
        multiByte = multiByte || length > 1;
        i += length;
    }
    return multiByte;
}

// EUC-JP: pairs of 0xA1-0xFE, 0x8E + half-width kana, 0x8F + a pair.
bool isEuc(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = lead < 0x80 ? 1 : lead == 0x8F ? 3 : 2;
        if (lead >= 0x80 && lead != 0x8E && lead != 0x8F && !inRange(lead, 0xA1, 0xFE))
            return false;
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if (!inRange(static_cast<unsigned char>(bytes[i + k]), 0xA1, 0xFE))
                return false;
        i += length;
    }
    return true;
}

// A file that cannot be opened reads as empty, so detect returns nothing for it and the caller's
// fallback applies.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool hasHighByte(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

} // namespace

std::string KanjiEncoding::detect(std::string_view bytes) {
    // ISO-2022-JP is written in 7-bit bytes, so its escape must be looked for before the high-byte
    // test, which would report such a text as undecided.
    if (bytes.find("\x1b$") != std::string_view::npos)
        return "jis";
    if (!hasHighByte(bytes))
        return {};
    // UTF-8 goes before EUC-JP because some bytes satisfy both: 0xC3 0xA9 is a UTF-8 pair and also
    // passes isEuc, and is reported as utf8.
    if (isUtf8(bytes))
        return "utf8";
    // Shift-JIS Japanese nearly always holds lead bytes 0x81-0x9F, which EUC-JP
    // never has; a text that reads as EUC-JP throughout is taken to be one.
    if (isEuc(bytes))
        return "euc";
    return "sjis";
}

std::string KanjiEncoding::fromTag(const std::string& tag) {
    if (tag == "Shift_JIS")
        return "sjis";
    if (tag == "EUC-JP")
        return "euc";
    if (tag == "ISO-2022-JP")
        return "jis";
    if (tag == "UTF-8" || tag == "UTF8")
        return "utf8";
    return {};
}

std::string KanjiEncoding::forFile(const std::string& path, const std::string& tag) {
    std::string encoding = detect(readFile(path));
    if (encoding.empty())
        encoding = fromTag(tag);
    return encoding.empty() ? "sjis" : encoding;
}

std::string KanjiEncoding::forCompile(const std::string& targetPath,
                                      const std::string& documentPath, TextEncoding document,
                                      const std::string& tag) {
    if (!document.isUtf8())
        return forFile(targetPath, tag);
    // The document is already known to be UTF-8, so its file is not read; the paths are compared
    // as plain strings.
    if (targetPath == documentPath)
        return "utf8";
    std::string encoding = detect(readFile(targetPath));
    return encoding.empty() ? "utf8" : encoding;
}

std::string KanjiEncoding::forCompile(const CompileTarget& target, const TexHost& host) {
    return forCompile(target.path(), host.documentPath(), host.textEncoding(), host.encodingTag());
}

} // namespace tsk
