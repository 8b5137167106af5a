#pragma once

#include "text/TextEncoding.h"

#include <string>
#include <string_view>

namespace tsk {

struct CompileTarget;
class TexHost;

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

    // What a compile of `targetPath` runs with. A UTF-8 document is read as
    // UTF-8 when it is the target itself, and names the fallback for a target
    // whose bytes do not decide; a Shift_JIS document is as forFile.
    static std::string forCompile(const std::string& targetPath, const std::string& documentPath,
                                  TextEncoding document, const std::string& tag);
    // The same for the host's document.
    static std::string forCompile(const CompileTarget& target, const TexHost& host);
};

} // namespace tsk
