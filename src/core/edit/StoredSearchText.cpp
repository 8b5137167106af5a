/*
 * Converts search texts between document bytes, Unicode and one stored form that serves both
 * encodings. Text from a UTF-8 document is stored as plain CP932 where that holds it exactly,
 * otherwise as UTF-8 behind kUtf8Mark. The reading functions look at the mark to choose the
 * decoding.
 */
#include "edit/StoredSearchText.h"

#include "edit/TextSearch.h"

namespace tsk::stored_search_text {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr TextEncoding kCp932 = TextEncoding::ShiftJis();
constexpr TextEncoding kUtf8 = TextEncoding::Utf8();

bool isUtf8Form(std::string_view stored) {
    return stored.starts_with(kUtf8Mark);
}

// Cuts off the first bytes without looking at them, so isUtf8Form must have been true.
std::string_view utf8Payload(std::string_view stored) {
    return stored.substr(kUtf8Mark.size());
}

std::string markedUtf8(std::string_view utf8) {
    return std::string(kUtf8Mark).append(utf8);
}

// The CP932 bytes of UTF-8 text when they decode back to the same text.
std::optional<std::string> exactCp932(std::string_view utf8) {
    // Some characters convert without an error but decode to a different one, so the result is
    // converted back and compared.
    EncodedText encoded = kCp932.fromUtf8(utf8);
    if (!encoded.ok() || kCp932.toUtf8(encoded.bytes) != utf8)
        return std::nullopt;
    return std::move(encoded.bytes);
}

} // namespace

std::string fromDocument(std::string_view bytes, TextEncoding encoding) {
    if (!encoding.isUtf8())
        return std::string(bytes);
    if (std::optional<std::string> cp932 = exactCp932(bytes))
        return *cp932;
    return markedUtf8(bytes);
}

std::optional<std::string> toDocument(std::string_view stored, TextEncoding encoding) {
    if (!isUtf8Form(stored))
        return encoding.isUtf8() ? kCp932.toUtf8(stored) : std::string(stored);
    std::string_view utf8 = utf8Payload(stored);
    if (encoding.isUtf8())
        return std::string(utf8);
    EncodedText encoded = kCp932.fromUtf8(utf8);
    if (!encoded.ok())
        return std::nullopt;
    return std::move(encoded.bytes);
}

std::u16string toUnicode(std::string_view stored) {
    return isUtf8Form(stored) ? kUtf8.decodeText(utf8Payload(stored)) : kCp932.decodeText(stored);
}

std::optional<std::string> fromUnicode(std::u16string_view text) {
    EncodedText utf8 = kUtf8.encode(text);
    if (!utf8.ok())
        return std::nullopt;
    // Takes the same path as a UTF-8 document's text, so equal texts get the same stored form.
    return fromDocument(utf8.bytes, kUtf8);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The marked form is for text that CP932 cannot hold exactly, so a difference in form counts
    // as a difference in text.
    if (isUtf8Form(a) != isUtf8Form(b))
        return false;
    if (isUtf8Form(a))
        return textsearch::equalsIgnoringCase(utf8Payload(a), utf8Payload(b), kUtf8);
    return textsearch::equalsIgnoringCase(a, b, kCp932);
}

} // namespace tsk::stored_search_text
