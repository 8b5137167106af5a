#pragma once

#include <string>
#include <vector>

namespace tsk {

// The paper sizes of the PDF conversion, by dialog index (0-13).
class PaperSizes {
public:
    static constexpr int kCount = 14;

    // The option text placed before the base name on dvipdfmx's command line;
    // empty for A4 and any index outside the table.
    static std::string option(int index);
    static const char* buttonText(int index);
};

// Splits at blanks, dropping empty pieces: " -p  b5" gives "-p" and "b5".
std::vector<std::string> splitAtBlanks(const std::string& text);

} // namespace tsk
