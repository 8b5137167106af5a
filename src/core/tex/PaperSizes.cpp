/*
 * Maps the paper dialog's index to a dvipdfmx option and a button text through one table, and cuts
 * option texts into separate words.
 */
#include "tex/PaperSizes.h"

#include <array>

namespace tsk {

namespace {

struct PaperSize {
    const char* button;
    const char* option;
};

// The position is the index that is saved as "PdfSizeNo", so moving a row changes what stored
// settings mean: 1 gives A4 with no option, 7 gives B5.
constexpr std::array<PaperSize, PaperSizes::kCount> kSizes = {{
    {"A3", " -p a3 "},
    {"A4", ""},
    {"A5", " -p a5 "},
    {"A6", " -p a6 "},
    {"Landscape", " -l "},
    {"B3", " -p b3 "},
    {"B4", " -p b4 "},
    {"B5", " -p  b5"},
    {"B6", " -p b6 "},
    {"B5var", " -p b5var "},
    {"Letter", " -p letter "},
    {"Legal", " -p legal "},
    {"Ledger", " -p ledger "},
    {"Tabloid", " -p tabloid "},
}};

} // namespace

std::string PaperSizes::option(int index) {
    if (index < 0 || index >= kCount)
        return {};
    return kSizes[static_cast<std::size_t>(index)].option;
}

const char* PaperSizes::buttonText(int index) {
    if (index < 0 || index >= kCount)
        return "";
    return kSizes[static_cast<std::size_t>(index)].button;
}

std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!piece.empty())
                pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last piece has no blank after it to push it, as "b5" in " -p  b5".
    if (!piece.empty())
        pieces.push_back(piece);
    return pieces;
}

} // namespace tsk
