#pragma once

#include <string>
#include <string_view>

namespace tsk {

// The value for PTEX_KANJI_ENC ("sjis", "euc", "jis" or "utf8") that tells the
// TeX programs how the source and the auxiliary files they write are encoded.
// Without it platex guesses per file and misreads short Shift-JIS .aux/.toc files.
class KanjiEncoding {
public:
    // From the bytes alone; empty when they do not decide (plain ASCII).
    static std::string detect(std::string_view bytes);

    // From an encoding tag such as "EUC-JP"; empty when it names none of the four.
    static std::string fromTag(const std::string& tag);

    // The file's bytes decide; plain ASCII falls back to the tag, then to "sjis",
    // the editor's own encoding.
    static std::string forFile(const std::string& path, const std::string& tag);
};

} // namespace tsk
