#pragma once

#include "tex/LogEntry.h"

#include <string>

namespace tsk {

// Reads the messages of BibTeX's ".blg" and MakeIndex's ".ilg" (mendex's
// "Warning: ... in F, line N." and makeindex's "## Warning (input = F, line N ...").
// Names of files are taken from `folder`, the compile folder with its '/'.
class ToolLogParser {
public:
    explicit ToolLogParser(std::string folder);

    LogEntries parseBibTeX(const std::string& blg) const;
    LogEntries parseIndex(const std::string& ilg) const;

private:
    std::string fullPath(const std::string& name) const;

    std::string folder_;
};

} // namespace tsk
