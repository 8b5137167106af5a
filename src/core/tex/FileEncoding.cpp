/*
 * Describes how a file is written (name, byte-order mark, byte order, line ends) and turns that
 * into nkf options for both directions. Inspect reads the mark and line ends from the bytes but
 * leaves the name empty; the caller fills it from a guess, a tag or Declared, which Fits checks
 * against the bytes. toEditorOptions and fromEditorOptions then rely on all of these fields, so
 * the name must be set first.
 */
#include "tex/FileEncoding.h"

#include "document/LineEnds.h"
#include "settings/SettingsText.h"
#include "sjis/Sjis.h"
#include "tex/MagicComments.h"

#include <algorithm>
#include <cstddef>

namespace tsk {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// Line-end units: bytes, or UTF-16 units in the given byte order.
struct Units {
    std::string_view bytes;
    // Bytes per unit: 1, or 2 for UTF-16.
    std::size_t width = 1;
    bool littleEndian = false;

    // An odd byte at the end of UTF-16 is left out: 5 bytes make 2 units.
    std::size_t size() const { return bytes.size() / width; }
    unsigned operator[](std::size_t index) const {
        auto at = [&](std::size_t offset) {
            return static_cast<unsigned char>(bytes[index * width + offset]);
        };
        if (width == 1)
            return at(0);
        // The bytes 0D 00 give 0x000D in little-endian order, so CR and LF compare as they do in
        // single bytes.
        return littleEndian ? at(0) | at(1) << 8 : at(0) << 8 | at(1);
    }
};

FileEncoding::LineEnds lineEndsOf(const Units& units) {
    const LineEndCounts counts = CountLineEnds(units);
    using LineEnds = FileEncoding::LineEnds;
    // Must come first: the tests below look for one kind at a time and would name a mixed file
    // after whichever they meet first.
    if (counts.kinds() > 1)
        return LineEnds::Mixed;
    if (counts.crLf > 0)
        return LineEnds::CrLf;
    if (counts.lf > 0)
        return LineEnds::Lf;
    return counts.cr > 0 ? LineEnds::Cr : LineEnds::None;
}

std::string lineEndOption(FileEncoding::LineEnds lineEnds) {
    switch (lineEnds) {
    case FileEncoding::LineEnds::CrLf:
        return " -Lw";
    case FileEncoding::LineEnds::Cr:
        return " -Lm";
    case FileEncoding::LineEnds::Mixed:
        // Without an option nkf is not told to change the line ends, so mixed ones are not forced
        // into one kind.
        return {};
    default:
        return " -Lu";
    }
}

// char may be signed, and then bytes from 0x80 up would be negative and fail the range tests.
unsigned char byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// ASCII, half-width katakana and two-byte characters, nothing else.
bool isShiftJis(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const unsigned char byte = byteAt(bytes, at);
        if (byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF))
            continue;
        // A lead byte at the very end has no partner, so a character cut in half makes the whole
        // text unfit.
        if (!sjis::isLeadByte(byte) || at + 1 == bytes.size() ||
            !sjis::isTrailByte(byteAt(bytes, at + 1)))
            return false;
        // Steps over the trail byte, which may have an ASCII value and must not be judged as a
        // character of its own.
        ++at;
    }
    return true;
}

// False beyond the end, so callers may ask about bytes that are not there.
bool inRange(std::string_view bytes, std::size_t at, unsigned char low, unsigned char high) {
    return at < bytes.size() && byteAt(bytes, at) >= low && byteAt(bytes, at) <= high;
}

// The length of the EUC-JP character at `at`: ASCII, two-byte characters,
// half-width katakana after 0x8E and the three-byte characters of JIS X 0212
// after 0x8F; 0 when the bytes there are none of these.
std::size_t eucCharLength(std::string_view bytes, std::size_t at) {
    const unsigned char byte = byteAt(bytes, at);
    if (byte < 0x80)
        return 1;
    if (byte == 0x8E)
        return inRange(bytes, at + 1, 0xA1, 0xDF) ? 2 : 0;
    if (byte == 0x8F)
        return inRange(bytes, at + 1, 0xA1, 0xFE) && inRange(bytes, at + 2, 0xA1, 0xFE) ? 3 : 0;
    // A4 A2 gives 2, while A4 followed by an ASCII byte gives 0.
    return inRange(bytes, at, 0xA1, 0xFE) && inRange(bytes, at + 1, 0xA1, 0xFE) ? 2 : 0;
}

bool isEucJp(std::string_view bytes) {
    // The length is checked before it is added, as adding 0 would loop forever. Empty text passes.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = eucCharLength(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

} // namespace

FileEncoding FileEncoding::Inspect(std::string_view bytes) {
    FileEncoding encoding;
    Units units{bytes};
    if (bytes.starts_with(kUtf8Mark)) {
        encoding.byteOrderMark = true;
        units.bytes.remove_prefix(kUtf8Mark.size());
    } else if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
        encoding.byteOrderMark = true;
        encoding.littleEndian = bytes.starts_with(kUtf16LeMark);
        // Bytes FF FE 0D 00 0A 00 become the units 0x0D and 0x0A, a CR LF pair. Read singly, the
        // zero byte would part them.
        units = Units{bytes.substr(2), 2, encoding.littleEndian};
    }
    encoding.lineEnds = lineEndsOf(units);
    return encoding;
}

// Pure ASCII gives false, since it reads the same in Shift_JIS and EUC-JP and says nothing about
// the encoding.
bool FileEncoding::IsNonAsciiUtf8(std::string_view bytes) {
    const bool nonAscii = std::ranges::any_of(
        bytes, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    return nonAscii && settings_text::isValidUtf8(bytes);
}

bool FileEncoding::IsShiftJis(std::string_view name) {
    return name == "Shift_JIS" || name == "CP932" || name == "Windows-31J";
}

// Empty when the text has no encoding line.
std::string FileEncoding::Declared(std::string_view bytes) {
    std::optional<std::string> value = MagicComments::read(bytes).encoding;
    return value ? MagicComments::encodingName(*value) : std::string();
}

bool FileEncoding::Fits(std::string_view name, std::string_view bytes) {
    if (name == "UTF-8")
        return settings_text::isValidUtf8(bytes);
    // Valid UTF-8 may also pass as another encoding: C3 A9 is one UTF-8 character but also two
    // half-width katakana in Shift_JIS. UTF-8 wins, so the other name is refused.
    if (bytes.starts_with(kUtf8Mark) || IsNonAsciiUtf8(bytes))
        return false;
    if (name == "Shift_JIS")
        return isShiftJis(bytes);
    return name == "EUC-JP" && isEucJp(bytes);
}

// For other names, the empty one included, encodeForSave hands on the editor's text unconverted.
bool FileEncoding::convertsOnSave() const {
    return name == "UTF-8" || name == "UTF-16" || name == "EUC-JP" || name == "ISO-2022-JP";
}

std::string FileEncoding::inputOption() const {
    if (IsShiftJis(name))
        return "-S";
    if (name == "EUC-JP" || name == "EUCJP-MS" || name == "CP51932")
        return "-E";
    if (name == "ISO-2022-JP")
        return "-J";
    if (name == "UTF-8")
        return "-W8";
    // Without a mark the byte order is unknown, so it is left to nkf.
    if (name == "UTF-16")
        return byteOrderMark ? (littleEndian ? "-W16L" : "-W16B") : "-W16";
    if (name == "UTF-32")
        return "-W32";
    return {};
}

// EUC-JP gives " -E -sx -Lw -c ", and without the line-end options when the line ends are mixed.
// An unknown name adds no input option, so nkf detects the input itself. The space at the end lets
// a caller append "-O ".
std::string FileEncoding::toEditorOptions() const {
    std::string input = inputOption();
    return (input.empty() ? "" : " " + input) + " -sx" +
           (lineEnds == LineEnds::Mixed ? "" : " -Lw -c") + " ";
}

// Meant for names that convertsOnSave accepts; others get no output option. UTF-16 in
// little-endian order without a mark and with LF gives " -S -w16L0 -x -Lu ", where the 0 stands
// for no mark and -x keeps half-width katakana as they are.
std::string FileEncoding::fromEditorOptions() const {
    std::string output;
    if (name == "UTF-8")
        output = byteOrderMark ? "-w8" : "-w80";
    else if (name == "UTF-16")
        output = std::string(littleEndian ? "-w16L" : "-w16B") + (byteOrderMark ? "" : "0");
    else if (name == "EUC-JP")
        output = "-e";
    else if (name == "ISO-2022-JP")
        output = "-j";
    return " -S " + output + " -x" + lineEndOption(lineEnds) + " ";
}

} // namespace tsk
