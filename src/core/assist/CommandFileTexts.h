#pragma once

#include <string>

namespace tsk {

// The fixed parts of a command file a rebuild writes, in Shift-JIS: the notes
// written when the file has none, and the two marker lines ("\COMMANDS" and
// "%a", each with its warning; the text ends without a line break).
struct CommandFileTexts {
    static std::string Notes(bool english);
    static std::string Markers(bool english);
};

} // namespace tsk
