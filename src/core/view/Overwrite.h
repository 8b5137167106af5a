#pragma once

#include "text/TextEncoding.h"
#include "view/ByteRange.h"

#include <optional>
#include <string_view>

namespace tsk {

// Overwrite mode on a text that only takes insertions: what has to go so that
// new text replaces the old instead of pushing it along. Line ends are never
// overwritten and a double-byte character goes whole or not at all.
class Overwrite {
public:
    using Range = ByteRange;

    // Bytes of the character at `caret` that a typed character replaces: 2
    // for a double-byte character, 1 for any other, 0 at a line end or the
    // end of the text.
    static int BytesToOverwrite(std::string_view text, int caret, TextEncoding encoding = {});

    // After an input-method commit that moved the caret from `overwriteBase`
    // to `caret`: as many columns behind the caret as the commit inserted
    // (in Shift_JIS a column is a byte), cut at the line end and widened to
    // keep a character whole.
    // Nothing when the caret is at the start of a line, at a line end, or
    // nothing was inserted.
    static std::optional<Range> CommitOverwriteRange(std::string_view text, int caret,
                                                     int overwriteBase, TextEncoding encoding = {});
};

} // namespace tsk
