#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tsk {

// Reading the command file of the TeX input assist: Shift-JIS text with CR LF
// line breaks, notes, the marker lines "\COMMANDS" and "%a", then the command
// section of entry lines ("name\tN", "name%description\tN") and group headers.
struct CommandFile {
    // The whole file, or an empty text when it cannot be read. A line feed
    // without a carriage return (as most editors here write the file) reads
    // as CR LF, so that both forms give the same list.
    static std::string Read(const std::string& path);

    // The command section: from the first "%a" at or after the first
    // "\COMMANDS" (searched from the start when that is missing); the whole
    // text when "%a" is missing.
    static std::string_view Section(std::string_view fileText);

    // The entries that begin with `firstLetter` (case-sensitive) and have at
    // least `minimumLength` bytes, in file order: each line of the section
    // after a line feed up to its CR LF or an earlier tab. A last line
    // without CR LF is not an entry.
    static std::vector<std::string> Entries(std::string_view section, char firstLetter,
                                            int minimumLength);

    // Shortest listed command for a "Minimum" radio index 0-5 (2 to 7 letters).
    static int MinimumLength(int radioIndex) { return radioIndex + 2; }
};

} // namespace tsk
