#include "tex/ConsoleDecoder.h"

#include "sjis/Cp932Codec.h"
#include "sjis/Sjis.h"

#include <algorithm>

namespace tsk {

namespace {

constexpr std::size_t kInvalid = std::string_view::npos;

std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 0;
}

// The length of the prefix made of whole UTF-8 characters; kInvalid when the
// bytes cannot be UTF-8.
std::size_t utf8Prefix(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t length = utf8Length(static_cast<unsigned char>(bytes[at]));
        if (length == 0)
            return kInvalid;
        std::size_t available = std::min(length, bytes.size() - at);
        for (std::size_t k = 1; k < available; ++k) {
            if ((static_cast<unsigned char>(bytes[at + k]) & 0xC0) != 0x80)
                return kInvalid;
        }
        if (available < length)
            return at;
        at += length;
    }
    return at;
}

// The length of the prefix that does not end in a lone lead byte.
std::size_t cp932Prefix(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (sjis::isLeadByte(static_cast<unsigned char>(bytes[at]))) {
            if (at + 1 == bytes.size())
                return at;
            at += 2;
        } else {
            ++at;
        }
    }
    return bytes.size();
}

// Where a character at the end that still waits for its other bytes starts;
// the size when none waits.
std::size_t cutCharacterStart(std::string_view bytes) {
    std::size_t from = bytes.size() - std::min<std::size_t>(bytes.size(), 3);
    for (std::size_t at = bytes.size(); at > from; --at) {
        if ((static_cast<unsigned char>(bytes[at - 1]) & 0xC0) != 0x80)
            return utf8Prefix(bytes.substr(at - 1)) == 0 ? at - 1 : bytes.size();
    }
    return bytes.size();
}

} // namespace

QString ConsoleDecoder::decode(std::string_view bytes) {
    pending_.append(bytes);
    if (!cp932_) {
        std::size_t whole = utf8Prefix(pending_);
        if (whole != kInvalid)
            return take(whole);
        if (utf8Run_)
            return take(cutCharacterStart(pending_));
        cp932_ = true;
    }
    return take(cp932Prefix(pending_));
}

QString ConsoleDecoder::flush() {
    return take(pending_.size());
}

QString ConsoleDecoder::take(std::size_t length) {
    std::string_view part(pending_.data(), length);
    QString text;
    if (cp932_) {
        std::u16string units = Cp932Codec::instance().decodeText(part);
        text = QString::fromUtf16(units.data(), qsizetype(units.size()));
    } else {
        text = QString::fromUtf8(part.data(), qsizetype(part.size()));
    }
    pending_.erase(0, length);
    text.remove(QLatin1Char('\r'));
    return text;
}

} // namespace tsk
