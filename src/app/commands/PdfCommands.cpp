/*
 * Supplies the two PDF preview commands, bound to Ctrl+5 and Ctrl+6 in both languages.
 */
#include "commands/CommandSpec.h"

#include <array>

namespace tsk {

std::span<const CommandSpec> pdfCommands() {
    static const std::array<CommandSpec, 2> table{{
        {"PdfPreview", 33301, 33302, "PDF プレビュー\tCtrl+5", "PDF Preview\tCtrl+5", "Ctrl+5",
         "Ctrl+5",
         "PDF をテキストの横に表示します。PDF の表示はこの中で更新されます。\nPDF プレビュー",
         "Show the PDF beside the text; the PDF commands refresh it there\nPDF Preview"},
        {"ShowInPdf", 33303, 33304, "PDF の対応位置へ\tCtrl+6", "Show in PDF\tCtrl+6", "Ctrl+6",
         "Ctrl+6", "カレットのある行を PDF プレビューで示します。\nPDF の対応位置へ",
         "Show the caret's line in the PDF preview\nShow in PDF"},
    }};
    // The span stays valid after the return because the array is static and lives until the
    // program ends.
    return table;
}

} // namespace tsk
