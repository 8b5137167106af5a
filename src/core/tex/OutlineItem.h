#pragma once

#include <string>
#include <vector>

namespace tsk {

// One line of a document's outline.
struct OutlineItem {
    enum class Kind {
        Part,
        Chapter,
        Section,
        Subsection,
        Subsubsection,
        Paragraph,
        Label,
        Figure,
        Table
    };

    Kind kind = Kind::Section;
    int level =
        0; // indentation: \part 0 ... \paragraph 5; labels and floats one below their heading
    std::string title; // UTF-8
    std::string file;  // full path
    int line = 1;      // from 1

    bool isHeading() const { return kind <= Kind::Paragraph; }
    bool operator==(const OutlineItem&) const = default;
};

using Outline = std::vector<OutlineItem>;

} // namespace tsk
