#pragma once

#include "text/TextControl.h"

#include <string>
#include <vector>

namespace tsk {

// A line number and the row (0 = the top row of the client area) it stands on.
struct GutterNumber {
    int row = 0;
    int number = 0;
    bool operator==(const GutterNumber&) const = default;
};

// The line-number modes of the gutter.
enum LineNumberMode { kNoLineNumbers = 0, kPhysicalNumbers = 1, kLogicalNumbers = 2 };

// The numbers of the gutter for the whole client area. Physical numbering
// (and logical numbering without word wrap) numbers every row, also rows
// below the end of the text; logical numbering under word wrap numbers only
// the first row of each line. With the calculation ruler the top row is the
// ruler's and the numbering starts one row lower.
std::vector<GutterNumber> GutterNumbers(const TextControl& control, int mode, bool calcRuler);

// The template whose width (plus the line height) is the gutter's width: the
// row count in physical mode (at least the rows of the client area), the
// line count otherwise.
std::string GutterTemplate(const TextControl& control, int mode);

} // namespace tsk
