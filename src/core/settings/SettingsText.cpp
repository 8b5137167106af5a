/*
 * Converts arbitrary byte strings to and from the form kept in JSON, and folds or compares names
 * without regard to ASCII case. A leading NUL tells decode that the rest is escaped. foldName and
 * sameName both check for UTF-8 first, because that decides whether a byte may be the second half
 * of a Shift-JIS character.
 */
#include "settings/SettingsText.h"

#include "sjis/Sjis.h"
#include "sjis/Utf8.h"

namespace tsk::settings_text {

namespace {

constexpr char escapeMark = '\0';

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    return utf8::isWellFormed(bytes);
}

std::string encode(std::string_view bytes) {
    if (isValidUtf8(bytes) && (bytes.empty() || bytes.front() != escapeMark))
        return std::string(bytes);
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string stored(1, escapeMark);
    // The bytes 0x83 0x41 are stored as NUL, "%83", "A". Escaping '%' itself keeps a literal "%41"
    // from being decoded to "A".
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte <= 0x7E && c != '%') {
            stored += c;
        } else {
            stored += '%';
            stored += digits[byte >> 4];
            stored += digits[byte & 0x0F];
        }
    }
    return stored;
}

std::string decode(std::string_view stored) {
    if (stored.empty() || stored.front() != escapeMark)
        return std::string(stored);
    std::string bytes;
    for (std::size_t at = 1; at < stored.size(); ++at) {
        // Two more characters must follow the '%'. A '%' without two hex digits after it is kept
        // as it stands.
        if (stored[at] == '%' && at + 2 < stored.size()) {
            const int high = hexValue(stored[at + 1]);
            const int low = hexValue(stored[at + 2]);
            if (high >= 0 && low >= 0) {
                bytes += static_cast<char>(high * 16 + low);
                at += 2;
                continue;
            }
        }
        bytes += stored[at];
    }
    return bytes;
}

std::string foldName(std::string_view name) {
    std::string folded(name);
    // Folding byte by byte is correct in UTF-8, as every byte of a multi-byte character is 0x80 or
    // above.
    if (isValidUtf8(name)) {
        for (char& c : folded)
            c = lowerAscii(c);
        return folded;
    }
    for (std::size_t at = 0; at < folded.size();) {
        const std::size_t next = sjis::nextCharOffset(folded, at);
        if (next == at + 1)
            folded[at] = lowerAscii(folded[at]);
        at = next;
    }
    return folded;
}

// Without allocating: settings reads compare every key of a section.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    const bool aUtf8 = isValidUtf8(a);
    const bool bUtf8 = isValidUtf8(b);
    bool aTrail = false;
    bool bTrail = false;
    // A trail byte is compared unfolded, so 0x83 0x41 and 0x83 0x61 differ in their second byte.
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = aTrail ? a[i] : lowerAscii(a[i]);
        const char y = bTrail ? b[i] : lowerAscii(b[i]);
        if (x != y)
            return false;
        // A byte already taken as a trail cannot start another character, even if its value lies
        // in the lead range.
        aTrail = !aUtf8 && !aTrail && sjis::isLeadByte(static_cast<unsigned char>(a[i]));
        bTrail = !bUtf8 && !bTrail && sjis::isLeadByte(static_cast<unsigned char>(b[i]));
    }
    return true;
}

} // namespace tsk::settings_text
