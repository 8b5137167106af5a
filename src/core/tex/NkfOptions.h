#pragma once

#include <array>
#include <string_view>

namespace tsk {

// nkf's option texts as the encoding commands pass them; each begins and
// ends with a blank.

// Guessing the encoding of a file.
inline constexpr std::string_view kNkfGuess = " -gO ";

// Reopening the document as a named encoding.
struct NkfReopen {
    std::string_view key;
    std::string_view options;
};
inline constexpr std::array<NkfReopen, 6> kNkfReopens{{
    {"ReopenSjis", " -S -sX -Lw -c -O "},
    {"ReopenJis", " -J -sx -Lw -c -O "},
    {"ReopenEuc", " -E -sx -Lw -c -O "},
    {"ReopenUtf16Le", " -W16L -sx -Lw -c -O "},
    {"ReopenUtf16Be", " -W16B -sx -Lw -c -O "},
    {"ReopenUtf8", " -W8 -sx -Lw -c -O "},
}};

// Writing the editor's text in another encoding, and the tag the document
// then carries.
struct NkfRewrite {
    std::string_view key;
    std::string_view options;
    std::string_view tag;
};
inline constexpr std::array<NkfRewrite, 6> kNkfRewrites{{
    {"Utf8", " -w8 -d ", "UTF-8"},
    {"Sjis", " -sX -c ", "Shift_JIS"},
    {"Jis", " -j -d ", "ISO-2022-JP"},
    {"Euc", " -e -d ", "EUC-JP"},
    {"Utf16Le", " -w16L -d ", "UTF-16"},
    {"Utf16Be", " -w16B -d ", "UTF-16"},
}};

} // namespace tsk
