#pragma once

#include <string>
#include <string_view>

namespace tsk {

class CalcText;
class Prompter;

// Editing commands that know TeX's comment character, on the editing view's
// text. Each change is one undo step. "%" is never a byte of a two-byte
// Shift-JIS character, so the text is searched bytewise.
class TexEditing {
public:
    // With a selection: "%%" before it and after each of its line feeds (so a
    // selection that ends after a line feed also marks the following line).
    // Without: "%%" at the start of the caret's logical line, the caret
    // staying before the same character.
    static void CommentSelection(CalcText& text);
    // Deletes every "%%" in the selection, wherever it stands.
    static void UncommentSelection(CalcText& text);

    // Deletes the lines whose first character is "%" (with the line break
    // before each, or after it for the first line). Returns how many.
    static int RemoveCommentLines(std::string& text);
    // The command: asks (OK/Cancel), then removes them as one undo step.
    static void RemoveAllCommentLines(CalcText& text, Prompter& prompter, bool english);

    // Replaces the selection by `templateText` and puts the caret
    // `caretOffset` bytes into it.
    static void InsertTemplate(CalcText& text, std::string_view templateText, int caretOffset);
};

} // namespace tsk
