#pragma once

#include <string>
#include <string_view>

namespace tsk {

// Calculation-mode tables: each run of consecutive lines holding a tab becomes
// one table, each line a row and each tab-separated part a cell. Works on the
// text after line breaks were marked, so a row's trailing "<br> " is dropped.
class TableMarkup {
public:
    static std::string apply(std::string_view text);
};

} // namespace tsk
