/*
 * Turns a RecoveryRecord into the bytes of a recovery file and back. Encoding writes kMagic, the
 * header lines, an empty line and then the raw text; decoding takes them apart in that order and
 * gives a complete record or nullopt. The header ends at the first empty line, so no header value
 * may contain a line break. Both directions use recoveryHash for the text's checksum, so changing
 * the hash makes existing files unreadable.
 */
#include "document/recovery/RecoveryRecord.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace tsk {

namespace {

constexpr std::string_view kMagic = "TSUMIKAGE RECOVERY 1\n";

std::string toHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // The byte is unsigned because shifting a negative char would give an index in front of
    // kDigits. 0x2f becomes "2f".
    for (unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // from_chars stops at the first character that is no digit, so without the test of `end`
        // the pair "4g" would pass as 4.
        if (error != std::errc() || end != hex.data() + i + 2)
            return std::nullopt;
        bytes += char(value);
    }
    return bytes;
}

// A missing key, an empty value, an overflow and trailing characters all count as failure. "12x"
// fails with 12 already in `out`, so a caller must drop the result.
template <typename Number>
bool parseNumber(const std::map<std::string, std::string, std::less<>>& header,
                 std::string_view key, Number& out, int base = 10) {
    auto found = header.find(key);
    if (found == header.end())
        return false;
    const std::string& text = found->second;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::uint64_t recoveryHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string encodeRecoveryRecord(const RecoveryRecord& record) {
    std::string bytes(kMagic);
    auto line = [&bytes](std::string_view key, const std::string& value) {
        bytes.append(key).append(" ").append(value).append("\n");
    };
    line("path", toHex(record.documentPath));
    line("size", std::to_string(record.fileSize));
    line("time", std::to_string(record.fileTime));
    line("pid", std::to_string(record.processId));
    line("start", std::to_string(record.processStart));
    line("saved", std::to_string(record.savedAt));
    line("caret", std::to_string(record.caret));
    if (record.encoding.isUtf8())
        line("encoding", std::string(record.encoding.name()));
    line("length", std::to_string(record.text.size()));
    // Sixteen hex digits hold any 64-bit value. to_chars adds no terminating zero, so written.ptr
    // marks the end.
    char sum[16];
    auto written = std::to_chars(sum, sum + sizeof sum, recoveryHash(record.text), 16);
    line("check", std::string(sum, written.ptr));
    bytes += "\n";
    bytes += record.text;
    return bytes;
}

std::optional<RecoveryRecord> decodeRecoveryRecord(std::string_view bytes) {
    if (!bytes.starts_with(kMagic))
        return std::nullopt;
    // Starts at the line break that ends kMagic, so that a file without header lines is split too;
    // it then fails on the missing path.
    std::size_t end = bytes.find("\n\n", kMagic.size() - 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    std::map<std::string, std::string, std::less<>> header;
    std::string_view lines = bytes.substr(kMagic.size(), end + 1 - kMagic.size());
    while (!lines.empty()) {
        std::size_t lineEnd = lines.find('\n');
        std::string_view line = lines.substr(0, lineEnd);
        std::size_t space = line.find(' ');
        if (space == std::string_view::npos)
            return std::nullopt;
        // The first of two lines with the same key wins, and unknown keys are ignored.
        header.emplace(std::string(line.substr(0, space)), std::string(line.substr(space + 1)));
        lines.remove_prefix(lineEnd + 1);
    }
    RecoveryRecord record;
    std::size_t length = 0;
    std::uint64_t sum = 0;
    // An unnamed document has nothing after "path ", which decodes to an empty string and not to
    // nullopt.
    std::optional<std::string> path =
        header.contains("path") ? fromHex(header.find("path")->second) : std::nullopt;
    if (!path || !parseNumber(header, "size", record.fileSize) ||
        !parseNumber(header, "time", record.fileTime) ||
        !parseNumber(header, "pid", record.processId) ||
        !parseNumber(header, "start", record.processStart) ||
        !parseNumber(header, "saved", record.savedAt) ||
        !parseNumber(header, "caret", record.caret) || !parseNumber(header, "length", length) ||
        !parseNumber(header, "check", sum, 16))
        return std::nullopt;
    if (auto encoding = header.find("encoding"); encoding != header.end()) {
        if (encoding->second != TextEncoding::Utf8().name())
            return std::nullopt;
        record.encoding = TextEncoding::Utf8();
    }
    std::string_view text = bytes.substr(end + 2);
    if (text.size() != length || recoveryHash(text) != sum)
        return std::nullopt;
    record.documentPath = std::move(*path);
    record.text = std::string(text);
    // The checksum covers the text alone, so a wrong caret can get this far: 12 in a text of 5
    // bytes becomes 5.
    record.caret = std::clamp(record.caret, 0, int(record.text.size()));
    return record;
}

} // namespace tsk
