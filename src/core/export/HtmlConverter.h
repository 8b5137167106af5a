#pragma once

#include "text/TextEncoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace tsk {

// The HTML file made from a document, and what to tell the user about it.
struct HtmlConversion {
    std::string page;                   // the whole file in the document's encoding
    std::optional<std::string> message; // UTF-8; set when a span code lacks its "}"
};

// Turns the document's text and its few line-oriented markup codes (title and
// background lines, rules, headings, decorated spans and, in calculation mode,
// tab-separated tables) into an HTML 4.01 Strict page in the document's
// encoding (Shift_JIS or UTF-8), which its charset names. Pure: the caller
// shows the message and writes the page.
//
// Document text is HTML-escaped before any markup is added, so whatever the
// document holds shows as typed and cannot break the page.
class HtmlConverter {
public:
    // `fileTitle`: the document's file name without extension, as the file
    // system holds it (UTF-8); the page title unless a title line gives
    // another. In a Shift_JIS page its characters without a Shift_JIS form
    // become numeric character references.
    HtmlConverter(std::string_view fileTitle, bool calcMode, TextEncoding encoding = {});

    HtmlConversion convert(std::string_view documentText);

private:
    void takeHeadComment();
    void dropCommentLines();
    void takeTitleLine();
    void takeBackgroundLine();
    void markBreaksAndRules();
    void markHeadings();
    void markSpans();
    void markTables();
    std::string page() const;

    bool calcMode_;
    TextEncoding encoding_;
    std::string fileTitle_;
    std::string text_;
    std::string title_;
    std::string bodyOpening_;
    std::string headComment_;
    std::optional<std::string> message_;
};

} // namespace tsk
