/*
 * Rewrites the text line by line, opening a table at a line with a tab and closing it at the next
 * line without one. A flag carries the open table from line to line. The tag constants are cut in
 * mid-cell, so the row's text goes straight between two of them.
 */
#include "export/TableMarkup.h"

#include "export/ExportText.h"

namespace tsk {

using namespace exporttext;

namespace {

constexpr std::string_view kTableOpen =
    "<table border=\"1\" cellpadding=\"2\" cellspacing=\"2\">\r\n <tbody>\r\n  <tr>\r\n   <td>";
constexpr std::string_view kNextRow = "</td>\r\n    </tr>\r\n    <tr>\r\n      <td>";
constexpr std::string_view kTableClose = "</td>\r\n    </tr>\r\n   </tbody>\r\n </table>\r\n <br>";
constexpr std::string_view kNextCell = "</td>\r\n     <td>";
constexpr std::string_view kBreakMark = "<br> ";

// The first cell is already open and the last is left open for the next constant to close.
// "a\t\tb" gives three cells, the middle one empty.
void appendCells(std::string& out, std::string_view row) {
    std::size_t start = 0;
    for (std::size_t tab = row.find('\t'); tab != std::string_view::npos;
         tab = row.find('\t', start)) {
        out.append(row.substr(start, tab - start)).append(kNextCell);
        start = tab + 1;
    }
    out.append(row.substr(start));
}

} // namespace

std::string TableMarkup::apply(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    bool inTable = false;
    std::size_t lineStart = 0;
    // With <=, a text that ends in a line end yields one more, empty line, which closes a table
    // still open.
    while (lineStart <= text.size()) {
        std::size_t lineEnd = lineEndFrom(text, lineStart);
        bool hasLineEnd = lineEnd < text.size();
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        if (line.find('\t') != std::string_view::npos) {
            out.append(inTable ? kNextRow : kTableOpen);
            inTable = true;
            // Only a break mark ends the row's text; a line that ends in other
            // markup (a heading's closing tag) keeps all of it.
            if (hasLineEnd && line.ends_with(kBreakMark))
                line.remove_suffix(kBreakMark.size());
            appendCells(out, line);
        } else {
            if (inTable)
                out.append(kTableClose);
            inTable = false;
            out.append(line);
            if (hasLineEnd)
                out.append(kLineEnd);
        }
        if (!hasLineEnd)
            break;
        lineStart = lineEnd + kLineEnd.size();
    }
    // A table is still open here only when the last line holds a tab and has no line end.
    if (inTable)
        out.append(kTableClose);
    return out;
}

} // namespace tsk
