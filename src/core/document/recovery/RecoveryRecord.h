#pragma once

#include "text/TextEncoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tsk {

// What a recovery file holds: the text the editor had, byte for byte, and
// enough about its origin to offer it back after a crash.
struct RecoveryRecord {
    std::string documentPath;   // empty for an unnamed document
    std::int64_t fileSize = -1; // the document's file when it was read; -1 when none
    std::int64_t fileTime = 0;  // its modification time in nanoseconds
    int processId = 0;
    std::int64_t processStart = 0; // the writer's start time, to tell a reused process id
    std::int64_t savedAt = 0;      // seconds since the epoch
    int caret = 0;                 // byte offset of the caret
    TextEncoding encoding;         // how the text is held
    std::string text;

    bool operator==(const RecoveryRecord&) const = default;
};

// The file format: a short header of "key value" lines (the path in hex, so
// any file name fits on a line), an empty line, then the text. The header
// carries the text's length and checksum, so a truncated or damaged file is
// recognised and never read half. A UTF-8 text is marked "encoding UTF-8";
// a file without the line (every copy of a Shift_JIS text) holds Shift_JIS.
// The 64-bit FNV-1a hash: the text's checksum, and the file name of a path.
std::uint64_t recoveryHash(std::string_view bytes);

std::string encodeRecoveryRecord(const RecoveryRecord& record);
std::optional<RecoveryRecord> decodeRecoveryRecord(std::string_view bytes);

} // namespace tsk
