#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tsk {

// The "% !TeX key = value" lines among the first lines of a document: "root"
// (the file to compile), "program" (the engine) and "encoding". Spacing and
// the case of "TeX" and of the key do not matter; the value keeps its bytes,
// without the blanks around it and without a CR before the line end. The
// first line for a key counts.
struct MagicComments {
    static constexpr int kLinesRead = 20;

    std::optional<std::string> root;
    std::optional<std::string> program;
    std::optional<std::string> encoding;

    static MagicComments read(std::string_view text);

    // The engines a document may choose; each runs by its bare name.
    static bool knownProgram(const std::string& name);
    // lualatex, pdflatex and xelatex write the PDF themselves.
    static bool programMakesPdf(const std::string& program);
    // "UTF-8", "Shift_JIS" or "EUC-JP" for the names a document may use
    // (any case, "-" or "_" or none between the parts); empty for others.
    static std::string encodingName(const std::string& value);
};

} // namespace tsk
