/*
 * Changes TeX source in an editing view by reading the selection, building the new text in a
 * string and writing it back with one replacement. Positions are byte offsets into the whole text,
 * so a caret set after a replacement is worked out from the start read before it.
 */
#include "tex/TexEditing.h"

#include "calc/CalcText.h"
#include "prompt/Prompter.h"

namespace tsk {

namespace {

constexpr std::string_view kMark = "%%";

std::string selectedText(const CalcText& text, int& start, int& end) {
    text.GetSel(start, end);
    return text.GetText().substr(static_cast<std::size_t>(start),
                                 static_cast<std::size_t>(end - start));
}

} // namespace

void TexEditing::CommentSelection(CalcText& text) {
    int start = 0;
    int end = 0;
    std::string selected = selectedText(text, start, end);
    if (start < end) {
        std::string marked(kMark);
        for (char c : selected) {
            marked += c;
            if (c == '\n')
                marked += kMark;
        }
        text.ReplaceSel(marked);
        return;
    }
    const std::string whole = text.GetText();
    // The search begins one byte before the caret, so a caret just after a line feed belongs to
    // the line that starts there. In "ab\r\ncd" with the caret at 5, the line feed at 3 gives line
    // start 4, and the caret ends at 7.
    std::size_t lineFeed = whole.rfind('\n', start > 0 ? std::size_t(start - 1) : 0);
    int lineStart = start == 0 || lineFeed == std::string::npos ? 0 : int(lineFeed) + 1;
    text.SetSel(lineStart, lineStart);
    text.ScrollCaret();
    text.ReplaceSel(kMark);
    text.SetSel(start + int(kMark.size()), start + int(kMark.size()));
    text.ScrollCaret();
}

void TexEditing::UncommentSelection(CalcText& text) {
    int start = 0;
    int end = 0;
    std::string selected = selectedText(text, start, end);
    std::string kept;
    kept.reserve(selected.size());
    for (std::size_t at = 0; at < selected.size();) {
        // Pairs are taken from the left without overlap, so "%%%" leaves one "%" and "%%%%" leaves
        // nothing.
        if (std::string_view(selected).substr(at, kMark.size()) == kMark) {
            at += kMark.size();
            continue;
        }
        kept += selected[at++];
    }
    text.ReplaceSel(kept);
}

int TexEditing::RemoveCommentLines(std::string& text) {
    int count = 0;
    std::size_t position = 0;
    while ((position = text.find("\r\n%", position)) != std::string::npos) {
        // Starting at position + 1 skips the break just matched. The break ending the comment line
        // stays and position does not move, so a comment line directly below matches next:
        // "a\r\n%b\r\n%c\r\nd" becomes "a\r\nd" with a count of 2.
        std::size_t lineEnd = text.find("\r\n", position + 1);
        text.erase(position, (lineEnd == std::string::npos ? text.size() : lineEnd) - position);
        ++count;
    }
    // The first line has no break before it, so the loop cannot match it. It goes last: removed
    // earlier, it would leave a comment line below it at the start of the text, without the break
    // the loop looks for.
    if (text.starts_with('%')) {
        std::size_t lineEnd = text.find("\r\n", 1);
        text.erase(0, lineEnd == std::string::npos ? text.size() : lineEnd + 2);
        ++count;
    }
    return count;
}

void TexEditing::RemoveAllCommentLines(CalcText& text, Prompter& prompter, bool english) {
    const char* question = english ? "Remove all comment lines (lines starting %)"
                                   : "コメント行（% で始まる行）を全て削除します。";
    if (prompter.message(question, MessageButtons::OkCancel) != Answer::Ok)
        return;
    std::string result = text.GetText();
    if (RemoveCommentLines(result) == 0)
        return;
    // Automatic recording is off only around SetText; the single explicit snapshot then stands for
    // the whole removal.
    text.SetAutoRecording(false);
    text.SetText(result);
    text.SetAutoRecording(true);
    text.RecordSnapshot();
}

void TexEditing::InsertTemplate(CalcText& text, std::string_view templateText, int caretOffset) {
    int start = 0;
    int end = 0;
    text.GetSel(start, end);
    text.ReplaceSel(templateText);
    text.SetSel(start + caretOffset, start + caretOffset);
    text.ScrollCaret();
}

} // namespace tsk
