#pragma once

#include "tex/LogEntry.h"

#include <functional>
#include <string>
#include <vector>

namespace tsk {

// Reads the messages of TeX's log: errors ("! ..." with their "l.N"),
// LaTeX and package warnings ("on input line N"), bad boxes ("at lines
// N--M") and undefined references and citations. The file of a message
// follows TeX's "(" and ")" around each file it reads; a name TeX broke
// over two lines, or one holding blanks, is found by asking whether the
// file exists.
class TexLogParser {
public:
    using FileExists = std::function<bool(const std::string& path)>;

    // `folder` is the compile folder with its trailing '/'; `masterFile` the
    // full path of the compiled file, the file of messages outside any "(".
    TexLogParser(std::string folder, std::string masterFile, FileExists exists = {});

    LogEntries parse(const std::string& log) const;

    // A name as TeX prints it ("./chap.tex", "chap.tex", "/usr/...") as a full path.
    std::string fullPath(const std::string& name) const;

private:
    struct Scan;

    std::string fileNameAt(Scan& scan, std::size_t open) const;
    bool exists(const std::string& name) const;

    std::string folder_;
    std::string masterFile_;
    FileExists exists_;
};

} // namespace tsk
