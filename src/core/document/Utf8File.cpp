/*
 * Detects how a UTF-8 file was written and converts between its bytes and the editor's text. Of
 * records the mark and the line ends, toText uses that record to strip the mark and widen line
 * ends to CR LF, and toBytes reverses both. The round trip holds only when toText gets the same
 * bytes that Of examined.
 */
#include "document/Utf8File.h"

#include "document/LineEnds.h"
#include "sjis/Utf8.h"

#include <algorithm>
#include <cstddef>

namespace tsk {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Every `from` in `text` replaced by `to`.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    std::size_t at = 0;
    // `from` must not be empty, or the search would find the same place forever. It resumes behind
    // each match in the source, so inserted text is never searched again.
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, at)) {
        result.append(text.substr(at, found - at)).append(to);
        at = found + from.size();
    }
    result.append(text.substr(at));
    return result;
}

Utf8File::LineEnds lineEndsOf(std::string_view bytes) {
    const LineEndCounts counts = CountLineEnds(bytes);
    using LineEnds = Utf8File::LineEnds;
    // Mixed line ends could not be restored from one remembered form, so they pass through
    // unchanged.
    if (counts.kinds() > 1)
        return LineEnds::AsRead;
    if (counts.crLf > 0)
        return LineEnds::CrLf;
    // A file without line ends counts as LF, so lines added later are written with LF.
    return counts.cr > 0 ? LineEnds::Cr : LineEnds::Lf;
}

} // namespace

bool Utf8File::Holds(std::string_view bytes) {
    // Plain ASCII gives false even though it is valid UTF-8.
    const bool nonAscii = std::ranges::any_of(
        bytes, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    return nonAscii && utf8::isWellFormed(bytes);
}

Utf8File Utf8File::Of(std::string_view bytes) {
    const bool mark = bytes.starts_with(kByteOrderMark);
    if (mark)
        bytes.remove_prefix(kByteOrderMark.size());
    return Utf8File(mark, lineEndsOf(bytes));
}

std::string Utf8File::toText(std::string_view bytes) const {
    if (byteOrderMark_ && bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    switch (lineEnds_) {
    case LineEnds::Lf:
        // No CR LF can be present here when Of chose Lf; otherwise its LF would gain a second CR.
        return replaced(bytes, "\n", "\r\n");
    case LineEnds::Cr:
        return replaced(bytes, "\r", "\r\n");
    default:
        return std::string(bytes);
    }
}

std::string Utf8File::toBytes(std::string_view text) const {
    std::string bytes(byteOrderMark_ ? kByteOrderMark : std::string_view());
    switch (lineEnds_) {
    case LineEnds::Lf:
        // Only CR LF pairs are narrowed; a lone CR or LF in the text is written as it stands.
        return bytes + replaced(text, "\r\n", "\n");
    case LineEnds::Cr:
        return bytes + replaced(text, "\r\n", "\r");
    default:
        return bytes.append(text);
    }
}

} // namespace tsk
