#pragma once

#include <string>
#include <string_view>

namespace tsk {

// Texts of the status-bar panes for the caret position, the text size and the
// insert mode, in the interface language.
class TextEncoding;

class StatusTexts {
public:
    // The caret's column: the columns of the characters from `rowStart` to
    // `caret` (bytes in Shift_JIS; a wide character takes two in UTF-8).
    static int Column(std::string_view text, int rowStart, int caret, TextEncoding encoding);
    // `line` is the caret's display line counted from 0; the offsets count
    // bytes. Japanese shows the selection start, English the
    // caret offset.
    static std::string Position(bool english, int line, int column, int offset, int selectionStart);
    // Bytes below 1000 as they are, from 1000 on in KB with the first decimal
    // cut off, not rounded.
    static std::string Size(bool english, int bytes);
    static std::string InsertMode(bool english, bool insert);
    // The caret pane while the print preview shows.
    static std::string PreviewMode(bool english);
};

} // namespace tsk
