#include "tex/NkfLossCheck.h"

#include "process/NkfRunner.h"

#include <array>
#include <utility>

namespace tsk {

namespace {

// Unicode pairs that Shift_JIS (CP932) stores as one character: nkf may hand
// either back.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kVariants{{
    {"\xEF\xBD\x9E", "\xE3\x80\x9C"}, // FULLWIDTH TILDE -> WAVE DASH
    {"\xE2\x88\xA5", "\xE2\x80\x96"}, // PARALLEL TO -> DOUBLE VERTICAL LINE
    {"\xEF\xBC\x8D", "\xE2\x88\x92"}, // FULLWIDTH HYPHEN-MINUS -> MINUS SIGN
    {"\xEF\xBF\xA0", "\xC2\xA2"},     // FULLWIDTH CENT SIGN -> CENT SIGN
    {"\xEF\xBF\xA1", "\xC2\xA3"},     // FULLWIDTH POUND SIGN -> POUND SIGN
    {"\xEF\xBF\xA2", "\xC2\xAC"},     // FULLWIDTH NOT SIGN -> NOT SIGN
    {"\xEF\xBF\xA4", "\xC2\xA6"},     // FULLWIDTH BROKEN BAR -> BROKEN BAR
    {"\xE2\x80\x95", "\xE2\x80\x94"}, // HORIZONTAL BAR -> EM DASH
}};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The input-encoding option of a conversion (" -W8 -sx ..." -> "-W8"), or
// empty when nkf guessed the input.
std::string inputOption(std::string_view options) {
    for (const std::string& word : NkfRunner::splitOptions(std::string(options))) {
        if (word.size() >= 2 && word[0] == '-' &&
            std::string_view("JESW").find(word[1]) != std::string_view::npos)
            return word;
    }
    return {};
}

std::string kanaOption(std::string_view options) {
    return options.find("-sX") != std::string_view::npos ? "-X" : "-x";
}

} // namespace

bool NkfLossCheck::LosesCharacters(const NkfRunner& nkf, const std::string& folder,
                                   std::string_view conversionOptions, const std::string& source,
                                   const std::string& converted) {
    const std::string kana = kanaOption(conversionOptions);
    NkfResult original = nkf.RunNkfIn(
        folder, " " + inputOption(conversionOptions) + " " + kana + " -w -Lu ", source);
    if (!original.success)
        return false;
    NkfResult back = nkf.RunNkfIn(folder, " -S " + kana + " -w -Lu ", converted);
    if (!back.success)
        return false;
    return FoldVariants(original.standardOutput) != FoldVariants(back.standardOutput);
}

std::string NkfLossCheck::FoldVariants(std::string_view utf8) {
    if (utf8.starts_with(kByteOrderMark))
        utf8.remove_prefix(kByteOrderMark.size());
    std::string folded;
    folded.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        bool replaced = false;
        for (const auto& [from, to] : kVariants) {
            if (utf8.substr(at, from.size()) == from) {
                folded += to;
                at += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            folded += utf8[at++];
    }
    return folded;
}

} // namespace tsk
