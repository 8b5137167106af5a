#include "export/HtmlConverter.h"

#include "export/ExportText.h"
#include "export/SpanMarkup.h"
#include "export/TableMarkup.h"
#include "sjis/Cp932Codec.h"

#include <algorithm>
#include <cstdint>

namespace tsk {

using namespace exporttext;

namespace {

constexpr std::string_view kPlainBody = "<body>\r\n";
constexpr std::string_view kTitleCode = "\\title=";
constexpr std::string_view kBackgroundCode = "\\bgcolor=";
constexpr std::string_view kHeadingCode = "\\h";

constexpr std::string_view kDocType = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                      "\"http://www.w3.org/TR/html4/strict.dtd\">";
constexpr std::string_view kHeadStart =
    " \r\n <html>\r\n <head>\r\n   <meta content=\"text/html; charset=";
constexpr std::string_view kHeadAfterCharset = "\" http-equiv=\"content-type\">\r\n   <title>";
constexpr std::string_view kHeadEnd = "</title>\r\n </head>\r\n ";
constexpr std::string_view kPageEnd = "\r\n<br>\r\n </body></html>";

std::string_view backgroundBody(char letter) {
    switch (letter) {
    case 'r':
        return "<body style=\"background-color: rgb(255, 244, 234);\">\r\n";
    case 'g':
        return "<body style=\"background-color: rgb(234, 255, 195);\">\r\n";
    case 'b':
        return "<body style=\"background-color: rgb(234, 255, 255);\">\r\n";
    case 'y':
        return "<body style=\"background-color: rgb(255, 255, 214);\">\r\n";
    default:
        return kPlainBody;
    }
}

// The attribute and the end of the opening tag of a coloured heading; empty
// for a letter that names no colour.
std::string_view headingStyle(char letter) {
    switch (letter) {
    case 'r':
        return " style=\"color: rgb(252, 40, 104);\">\r\n";
    case 'g':
        return " style=\"color: rgb(51, 255,  51);\">\r\n";
    case 'b':
        return " style=\"color: rgb(102,  0, 204);\">\r\n";
    case 'v':
        return " style=\"color: rgb(204, 51, 204);\">\r\n";
    case 'y':
        return " style=\"color: rgb(255, 204,  0);\">\r\n";
    default:
        return {};
    }
}

std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

// A comment may not hold "--", which would end it early; a blank between two
// hyphens keeps the line readable and the comment whole.
std::string commentSafe(std::string_view line) {
    std::string out;
    for (char ch : line) {
        if (ch == '-' && !out.empty() && out.back() == '-')
            out += ' ';
        out += ch;
    }
    return out;
}

// Length of the UTF-8 sequence led by `lead`, 1 for a stray byte.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xf0 && lead < 0xf8)
        return 4;
    if (lead >= 0xe0)
        return lead < 0xf0 ? 3 : 1;
    return lead >= 0xc0 ? 2 : 1;
}

char32_t utf8CodePoint(std::string_view sequence) {
    auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return lead < 0x80 ? lead : U'\uFFFD';
    char32_t point = lead & (0x7f >> sequence.size());
    for (char ch : sequence.substr(1)) {
        auto byte = static_cast<unsigned char>(ch);
        if ((byte & 0xc0) != 0x80)
            return U'\uFFFD';
        point = (point << 6) | (byte & 0x3f);
    }
    return point;
}

// The file name as page-title markup: for a UTF-8 page the name itself,
// escaped; for Shift-JIS each character in its Shift-JIS form, escaped, or as
// a numeric reference when it has none.
std::string fileTitleMarkup(std::string_view utf8Name, TextEncoding encoding) {
    if (encoding.isUtf8())
        return escapeHtml(encoding.toUtf8(utf8Name));
    std::string out;
    for (std::size_t at = 0; at < utf8Name.size();) {
        std::size_t length =
            std::min(utf8Length(static_cast<unsigned char>(utf8Name[at])), utf8Name.size() - at);
        std::string_view sequence = utf8Name.substr(at, length);
        EncodedText encoded = Cp932Codec::instance().fromUtf8(sequence);
        if (encoded.ok() && !encoded.bytes.empty())
            out += escapeHtml(encoded.bytes);
        else
            out += "&#" + std::to_string(static_cast<std::uint32_t>(utf8CodePoint(sequence))) + ";";
        at += length;
    }
    return out;
}

} // namespace

HtmlConverter::HtmlConverter(std::string_view fileTitle, bool calcMode, TextEncoding encoding)
    : calcMode_(calcMode), encoding_(encoding), fileTitle_(fileTitle) {}

HtmlConversion HtmlConverter::convert(std::string_view documentText) {
    text_ = documentText;
    title_ = fileTitleMarkup(fileTitle_, encoding_);
    bodyOpening_ = kPlainBody;
    headComment_.clear();
    message_.reset();
    takeHeadComment();
    dropCommentLines();
    takeTitleLine();
    takeBackgroundLine();
    text_ = escapeHtml(text_);
    markBreaksAndRules();
    markHeadings();
    markSpans();
    if (calcMode_)
        markTables();
    return {page(), message_};
}

void HtmlConverter::takeHeadComment() {
    if (!text_.starts_with('%'))
        return;
    std::size_t end = lineEndFrom(text_, 1);
    headComment_ = "<!-- " + commentSafe(std::string_view(text_).substr(0, end)) + " -->\r\n";
}

// Every line but the first that begins with '%' goes, with the line end before it.
void HtmlConverter::dropCommentLines() {
    std::string_view text = text_;
    std::size_t end = lineEndFrom(text, 0);
    std::string out(text.substr(0, end));
    while (end < text.size()) {
        std::size_t lineStart = end + kLineEnd.size();
        std::size_t next = lineEndFrom(text, lineStart);
        if (lineStart >= text.size() || text[lineStart] != '%')
            out.append(text.substr(end, next - end));
        end = next;
    }
    text_ = std::move(out);
}

// The title line and everything before it leave the body. A title line
// without a line end after it (the last line) is taken all the same.
void HtmlConverter::takeTitleLine() {
    std::size_t at = findCode(text_, kTitleCode, 0, encoding_);
    if (at == std::string::npos)
        return;
    std::size_t start = at + kTitleCode.size();
    std::size_t end = lineEndFrom(text_, start);
    if (end > start)
        title_ = escapeHtml(std::string_view(text_).substr(start, end - start));
    text_.erase(0, std::min(end + kLineEnd.size(), text_.size()));
}

// The background line and everything before it leave the body; like the title
// line it may be the last line.
void HtmlConverter::takeBackgroundLine() {
    std::size_t at = findCode(text_, kBackgroundCode, 0, encoding_);
    if (at == std::string::npos)
        return;
    std::size_t letterAt = at + kBackgroundCode.size();
    bodyOpening_ = letterAt < text_.size() ? backgroundBody(text_[letterAt]) : kPlainBody;
    std::size_t end = lineEndFrom(text_, letterAt);
    text_.erase(0, std::min(end + kLineEnd.size(), text_.size()));
}

void HtmlConverter::markBreaksAndRules() {
    text_ = replaceCodes(text_, kLineEnd, "<br> \r\n", encoding_);
    text_ = replaceCodes(text_, "\\-", "<hr>", encoding_);
    // A rule on a line of its own needs no break after it.
    text_ = replaceCodes(text_, "<hr><br>", "<hr>", encoding_);
    text_ = replaceCodes(text_, "<hr> <br>", "<hr>", encoding_);
    text_ = replaceCodes(text_, "<hr>  <br>", "<hr>", encoding_);
}

// "\h" + level 1-6 + a blank or a colour letter opens a heading that ends with
// its line. Any other code, such as \hline or \hspace, is left as typed; so
// are codes inside a heading's own text.
void HtmlConverter::markHeadings() {
    std::string_view text = text_;
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t code = findCode(text, kHeadingCode, at, encoding_);
        if (code == std::string::npos || code + 4 > text.size()) {
            out.append(text.substr(at));
            break;
        }
        char level = text[code + 2];
        char kind = text[code + 3];
        std::string_view style = headingStyle(kind);
        out.append(text.substr(at, code - at));
        if (level < '1' || level > '6' || (kind != ' ' && style.empty())) {
            out.append(text.substr(code, 2));
            at = code + 2;
            continue;
        }
        std::size_t textAt = kind == ' ' ? code + 3 : code + 4; // the blank stays in the heading
        std::size_t end = lineEndFrom(text, textAt);
        out.append("<h").append(1, level).append(kind == ' ' ? ">" : style);
        out.append(text.substr(textAt, end - textAt));
        out.append("</h").append(1, level).append(">");
        at = end;
    }
    text_ = std::move(out);
}

void HtmlConverter::markSpans() {
    SpanMarkup spans(text_, encoding_);
    text_ = spans.apply();
    if (!spans.complete())
        message_ = "文字修飾 {\\・・・に対応する終わりの } がありません。修正して下さい。";
}

void HtmlConverter::markTables() {
    text_ = TableMarkup::apply(text_);
}

std::string HtmlConverter::page() const {
    std::string out;
    out.reserve(headComment_.size() + title_.size() + text_.size() + 400);
    out.append(headComment_).append(kDocType).append(kHeadStart);
    out.append(encoding_.isUtf8() ? "UTF-8" : "Shift-JIS").append(kHeadAfterCharset);
    out.append(title_).append(".html").append(kHeadEnd);
    out.append(bodyOpening_).append(text_).append(kPageEnd);
    return out;
}

} // namespace tsk
