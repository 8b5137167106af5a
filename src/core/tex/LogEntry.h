#pragma once

#include <string>
#include <vector>

namespace tsk {

// What one message of a compile is about; the list shows them in this order.
enum class LogEntryKind { Error, Reference, Warning, BadBox, Bibliography, Index };

// One message of TeX's log, BibTeX's .blg or MakeIndex's .ilg.
struct LogEntry {
    LogEntryKind kind = LogEntryKind::Error;
    std::string file; // full path of the source file (empty when unknown)
    int line = 0;     // 1-based; 0 when the message names no line
    std::string message;

    bool operator==(const LogEntry&) const = default;
};

using LogEntries = std::vector<LogEntry>;

} // namespace tsk
