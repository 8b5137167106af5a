#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tsk {

class NkfRunner;

// The round trip that tells whether a conversion into Shift_JIS dropped
// characters (nkf silently skips what Shift_JIS cannot hold, such as emoji).
// nkf turns the source and its converted form into UTF-8 with LF line ends;
// the two must agree once the characters that Unicode writes two ways and
// Shift_JIS one way (U+301C and U+FF5E, ...) are taken as equal.
class NkfLossCheck {
public:
    // The characters a conversion lost: how many, and the first of them (UTF-8).
    struct Loss {
        std::size_t count = 0;
        std::string first;
    };

    // `conversionOptions` are the options the source was converted with
    // (" -W8 -sx -Lw -c -O "); they give the input encoding and whether
    // half-width katakana were widened. Runs in `folder`. Nothing when nothing
    // was lost, or when nkf could not tell.
    static std::optional<Loss> LostCharacters(const NkfRunner& nkf, const std::string& folder,
                                              std::string_view conversionOptions,
                                              const std::string& source,
                                              const std::string& converted);

    // What `converted` lacks of `original` (both UTF-8): characters dropped,
    // or each replaced by one other character.
    static Loss Compare(std::string_view original, std::string_view converted);

    // UTF-8 text with each two-way character in one chosen form, without a
    // byte-order mark.
    static std::string FoldVariants(std::string_view utf8);
};

} // namespace tsk
