#pragma once

#include "tex/TexMessages.h"

#include <string>
#include <vector>

namespace tsk {

// Why the compile runs the compiler once more, for the console line that
// tells the user what was decided.
namespace rerun {

extern const TexMessage kBblChanged;
extern const TexMessage kBibTeXRan;
extern const TexMessage kAuxChanged;
extern const TexMessage kIndChanged;
extern const TexMessage kMakeIndexRan;
extern const TexMessage kTocChanged;
extern const TexMessage kLabelsChanged;

// "→ platex: .bbl changed, .ind changed": the compiler's file name, then the
// reasons in the interface language.
std::string noteLine(const std::string& compiler, const std::vector<const TexMessage*>& reasons,
                     bool english);

} // namespace rerun
} // namespace tsk
