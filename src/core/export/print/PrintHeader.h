#pragma once

#include "text/TextEncoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace tsk {

// The settings line a calculation-mode document carries at its top when it is
// printed, and the text that goes to the printer.
class PrintHeader {
public:
    // "% TAB=<tab width>\tFont=<printer font height>\tCOL=<columns>\t
    // Margin=<margin choice>\t..." with its Japanese note and CR LF, in the
    // document's encoding, the same in both interface languages.
    static std::string SettingsLine(int tabWidth, int fontHeight, int columns, int margin,
                                    TextEncoding encoding = {});

    // The text with `settingsLine` on top: an older settings line (a first
    // line that begins with "%" and holds "TAB=") is replaced, any other first
    // line stays below it. Nothing when the first line is `settingsLine`.
    static std::optional<std::string> WithSettingsLine(std::string_view text,
                                                       std::string_view settingsLine);

    // What a calculation-mode document prints: its text without the comment
    // lines (those beginning with "%", the settings line among them).
    static std::string PrintedText(std::string text, bool calcMode);
};

} // namespace tsk
