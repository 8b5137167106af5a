/*
 * Builds the settings line, puts it on top of a text and strips comment lines for printing. The
 * line is compared byte for byte, so it must be in the same encoding as the text it is put on.
 */
#include "export/print/PrintHeader.h"

#include "tex/TexEditing.h"

namespace tsk {

std::string PrintHeader::SettingsLine(int tabWidth, int fontHeight, int columns, int margin,
                                      TextEncoding encoding) {
    std::string line = "% TAB=" + std::to_string(tabWidth) +
                       "\tFont=" + std::to_string(fontHeight) + "\tCOL=" + std::to_string(columns) +
                       "\tMargin=" + std::to_string(margin) +
                       "\t印刷設定：表幅・フォント・段組・余白\t% 行は印刷されません。\r\n";
    return encoding.fromUtf8(line).bytes;
}

std::optional<std::string> PrintHeader::WithSettingsLine(std::string_view text,
                                                         std::string_view settingsLine) {
    const std::size_t lineFeed = text.find("\r\n");
    const std::string_view firstLine =
        lineFeed == std::string_view::npos ? text : text.substr(0, lineFeed + 2);
    // Both sides include the CR LF, so a matching line without one counts as different. Testing
    // before the replacement lets the caller see that nothing changed.
    if (firstLine == settingsLine)
        return std::nullopt;
    std::string_view rest = text;
    if (firstLine.starts_with('%') && firstLine.find("TAB=") != std::string_view::npos) {
        const std::size_t end = text.find("\r\n", 1);
        // Without a line end the old settings line is the whole text, so nothing of it is kept.
        rest = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    }
    std::string result(settingsLine);
    result += rest;
    return result;
}

std::string PrintHeader::PrintedText(std::string text, bool calcMode) {
    if (calcMode)
        TexEditing::RemoveCommentLines(text);
    return text;
}

} // namespace tsk
