/*
 * Gathers the messages of one compile into a single list: the compiler's log is parsed first, the
 * BibTeX and index logs are appended, and a sort then brings entries of lower kind to the front. A
 * file that cannot be opened reads as empty text, so a compile without BibTeX needs no special
 * case.
 */
#include "tex/CompileMessages.h"

#include "settings/SettingsText.h"
#include "sjis/Cp932Codec.h"
#include "tex/TexLogParser.h"
#include "tex/ToolLogParser.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tsk {

namespace {

// A log written for a Shift-JIS document is in Shift-JIS; names on disk and
// the list are UTF-8.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return settings_text::isValidUtf8(text) ? text : Cp932Codec::instance().toUtf8(text);
}

void append(LogEntries& to, LogEntries from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

} // namespace

LogEntries CompileMessages::read(const CompileTarget& target) {
    LogEntries entries =
        TexLogParser(target.folder, target.path()).parse(readFile(target.file(".log")));
    ToolLogParser tools(target.folder);
    append(entries, tools.parseBibTeX(readFile(target.file(".blg"))));
    append(entries, tools.parseIndex(readFile(target.file(".ilg"))));
    sortErrorsFirst(entries);
    return entries;
}

void CompileMessages::sortErrorsFirst(LogEntries& entries) {
    // The order of the kind enumerators decides the result; the stable sort keeps entries of equal
    // kind as appended, .log before .blg before .ilg.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LogEntry& a, const LogEntry& b) { return a.kind < b.kind; });
}

} // namespace tsk
