#pragma once

#include "text/TextEncoding.h"
#include "view/ByteRange.h"

#include <string>
#include <string_view>

namespace tsk {

class TextControl;

// Double-click selection of a word and the log pane's jump to a line.
class WordSelection {
public:
    using Range = ByteRange;

    // The word around `caret` within its logical line (the line end is not
    // part of the line). Plain files stop at blanks, backslashes and Japanese
    // punctuation; program and TeX files also at operators and brackets, and
    // on the left a command keeps its backslash: "\section" is one word.
    static Range DoubleClickRange(std::string_view text, int caret, bool programOrTeX,
                                  TextEncoding encoding = {});

    // ".cpp", ".h", ".tex" in lower or upper case.
    static bool IsProgramOrTeX(const std::string& extension);

    // The selected text as a decimal line number: leading white space and a
    // sign allowed, reading stops at the first non-digit, 0 without a digit.
    static int ReadLineNumber(std::string_view selected);

    // Line `lineNumber` of `otherText`, counted from 1 as a log quotes it,
    // from its start to the start of the next line. A line that does not
    // exist gives an empty range at the end of the text.
    static Range LogJumpRange(std::string_view otherText, int lineNumber);

    // A double-click in a read-only log pane jumps in the other, writable
    // pane, unless the document or its TeX target is a TeX file.
    static bool LogJumpApplies(const std::string& documentExtension,
                               const std::string& targetExtension, bool otherPaneExists,
                               bool otherPaneHasFocus, bool thisPaneReadOnly,
                               bool otherPaneReadOnly);
    // Selects line `lineNumber` in `other` and scrolls so that two rows of
    // context show around it. Nothing for line 0.
    static void JumpToLogLine(TextControl& other, int lineNumber);
};

} // namespace tsk
