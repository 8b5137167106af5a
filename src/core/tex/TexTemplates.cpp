/*
 * Supplies ready-made LaTeX text with a caret position for each piece. The environments are one
 * constant table for both languages; the document template is chosen by interface language and,
 * for Japanese, by encoding. The returned references, pointers and spans refer to static storage,
 * so callers need not free or copy them.
 */
#include "tex/TexTemplates.h"

#include "sjis/Cp932Codec.h"

#include <array>
#include <string>

namespace tsk {

namespace {

// Each offset counts bytes, with CR LF as two, so editing text before the caret means recounting.
// For "TemplateEquation", the 16 bytes of the \begin line plus 2 give 18, the start of the blank
// line. The texts are pure ASCII and therefore the same bytes in Shift-JIS and UTF-8.
constexpr std::array<TexTemplate, 10> kEnvironments{{
    {"TemplateEqnarrayStar", "\\begin{eqnarray*}\r\n\r\n\\\\\r\n&&\r\n\\end{eqnarray*}\r\n", 19},
    {"TemplateEqnarray", "\\begin{eqnarray}\r\n\r\n\\\\\r\n&&\r\n\\end{eqnarray}\r\n", 18},
    {"TemplateEquation", "\\begin{equation}\r\n\r\n\\end{equation}\r\n", 18},
    {"TemplateEnumerate",
     "\\begin{enumerate}\r\n\\item \r\n\r\n\\item \r\n\r\n\\end{enumerate}\r\n", 27},
    {"TemplateItemize", "\\begin{itemize}\r\n\\item \r\n\r\n\\item \r\n\r\n\\end{itemize}\r\n", 25},
    {"TemplateArray", "\\begin{array}{cc}\r\n & \r\n\\\\\r\n & \r\n\\end{array}\r\n", 19},
    {"TemplateTabular", "\\begin{tabular}{cc}\r\n & \r\n\\\\\r\n & \r\n\\end{tabular}\r\n", 21},
    {"TemplateCenter", "\\begin{center}\r\n\r\n\\end{center}\r\n", 16},
    {"TemplateFlushRight", "\\begin{flushright}\r\n\r\n\\end{flushright}\r\n", 20},
    {"TemplateFlushLeft", "\\begin{flushleft}\r\n\r\n\\end{flushleft}\r\n", 19},
}};

// Written here in UTF-8, the form a UTF-8 document takes as it is.
constexpr std::string_view kDocumentJaUtf8 =
    "\\documentclass[a4j]{jarticle} % 基本はこれ, 10pt 文字\r\n"
    "%\\documentclass[a4j,12pt]{jarticle} % 12pt 文字\r\n"
    "%\\documentclass[a4paper]{jarticle} % \r\n"
    "\\begin{document}\r\n\\title{\r\n}\r\n\\author{\r\n}\r\n\\date{\r\n}\r\n"
    "%\\date{\\today} % compile した日付にしたいとき\r\n"
    "\r\n\\maketitle\r\n\\section{\r\n}\r\n\r\n\r\n\\end{document}\r\n";

constexpr TexTemplate kDocumentEn{
    "TemplateDocument",
    "\\documentclass{article} % 10pt \r\n"
    "%\\documentclass[12pt]{article} % 12pt \r\n"
    "\\begin{document}\r\n\\title{\r\n}\r\n\\author{\r\n}\r\n\\date{\r\n}\r\n"
    "%\\date{\\today} \r\n"
    "\r\n\\maketitle\r\n\\section{\r\n}\r\n\r\n\r\n\\end{document}\r\n",
    18};

} // namespace

std::span<const TexTemplate> TexTemplates::environments() {
    return kEnvironments;
}

const TexTemplate& TexTemplates::document(bool english, TextEncoding encoding) {
    // The template only views its text, so the converted string must be static and must be
    // initialised before the template that refers to it. The conversion runs once, on the first
    // call.
    static const std::string japaneseText = Cp932Codec::instance().fromUtf8(kDocumentJaUtf8).bytes;
    static const TexTemplate japanese{"TemplateDocument", japaneseText, 18};
    static const TexTemplate japaneseUtf8{"TemplateDocument", kDocumentJaUtf8, 18};
    if (english)
        return kDocumentEn;
    return encoding.isUtf8() ? japaneseUtf8 : japanese;
}

const TexTemplate* TexTemplates::find(std::string_view key, bool english) {
    // The document templates share this key. The call uses the default encoding, so with the
    // Japanese interface the result holds Shift-JIS bytes; UTF-8 text comes from calling
    // document() with that encoding.
    if (key == kDocumentEn.key)
        return &document(english);
    for (const TexTemplate& entry : kEnvironments) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

} // namespace tsk
