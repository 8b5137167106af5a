#include "tex/NkfLossCheck.h"

#include "process/NkfRunner.h"

#include <array>
#include <utility>
#include <vector>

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

// UTF-8 text cut into its characters (a stray byte is one of its own).
std::vector<std::string_view> characters(std::string_view utf8) {
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at < utf8.size()) {
        std::size_t end = at + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        result.push_back(utf8.substr(at, end - at));
        at = end;
    }
    return result;
}

} // namespace

std::optional<NkfLossCheck::Loss> NkfLossCheck::LostCharacters(const NkfRunner& nkf,
                                                               const std::string& folder,
                                                               std::string_view conversionOptions,
                                                               const std::string& source,
                                                               const std::string& converted) {
    const std::string kana = kanaOption(conversionOptions);
    NkfResult original = nkf.RunNkfIn(
        folder, " " + inputOption(conversionOptions) + " " + kana + " -w -Lu ", source);
    if (!original.success)
        return std::nullopt;
    NkfResult back = nkf.RunNkfIn(folder, " -S " + kana + " -w -Lu ", converted);
    if (!back.success)
        return std::nullopt;
    const std::string before = FoldVariants(original.standardOutput);
    const std::string after = FoldVariants(back.standardOutput);
    if (before == after)
        return std::nullopt;
    Loss loss = Compare(before, after);
    // Text that differs without a character missing still counts as one.
    if (loss.count == 0)
        loss.count = 1;
    return loss;
}

NkfLossCheck::Loss NkfLossCheck::Compare(std::string_view original, std::string_view converted) {
    const std::vector<std::string_view> from = characters(original);
    const std::vector<std::string_view> to = characters(converted);
    Loss loss;
    std::size_t j = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (j < to.size() && from[i] == to[j]) {
            ++j;
            continue;
        }
        if (loss.count++ == 0)
            loss.first = from[i];
        // Dropped unless the next characters agree again one further on both sides.
        const bool dropped = j >= to.size() || (i + 1 < from.size() && from[i + 1] == to[j]);
        if (!dropped && i + 1 < from.size() && j + 1 < to.size() && from[i + 1] == to[j + 1])
            ++j;
    }
    return loss;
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
