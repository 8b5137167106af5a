#pragma once

#include <optional>
#include <string_view>

namespace tsk {

// Settings a calculation-mode document carries in its first line, e.g.
// "%TAB=8\tCOL=2\tFont=-13\tMargin=1\t". Each value ends at the next tab; a
// value without a tab after it, or one outside its choices, is left unset.
struct VudHeader {
    std::optional<int> tabWidth;        // "TAB=": 4, 8, 12, 16 or 20
    std::optional<int> columns;         // "COL=": 1 to 4
    std::optional<int> printFontHeight; // "Font=": any whole number
    std::optional<int> margin;          // "Margin=": 1 to 4
};

// Nothing is read unless the line starts with "%".
VudHeader ParseVudHeader(std::string_view firstLine);

} // namespace tsk
