#pragma once

#include "tex/OutlineItem.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tsk {

// The headings (\part to \paragraph, starred too), labels and figure and
// table environments with their captions of a document and of the files it
// reads with \input and \include, in reading order. Comments are skipped.
// Texts that are not UTF-8 are read as Shift-JIS.
class DocumentOutline {
public:
    // The bytes of a file, or nothing when it cannot be read.
    using ReadFile = std::function<std::optional<std::string>(const std::string& path)>;

    explicit DocumentOutline(ReadFile readFile = {});

    // `text` is the document's own text (as edited, perhaps not saved);
    // `path` its full path, whose folder \input names are taken from.
    Outline build(const std::string& path, std::string_view text) const;

    // The heading the caret is under: the last heading of `path` at or above
    // `line`; nothing when there is none.
    static std::optional<std::size_t> currentHeading(const Outline& outline,
                                                     const std::string& path, int line);

private:
    struct Reader;

    void read(Reader& reader, const std::string& path, std::string_view text) const;
    std::optional<std::string> readFile(const std::string& path) const;

    ReadFile readFile_;
};

} // namespace tsk
