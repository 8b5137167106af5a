/*
 * Holds the rerun reasons in Japanese and English and joins those given into one line, in the
 * caller's order.
 */
#include "tex/RerunNote.h"

namespace tsk::rerun {

const TexMessage kBblChanged{".bbl が変わりました", ".bbl changed"};
const TexMessage kBibTeXRan{"BibTeX を実行しました", "BibTeX ran"};
const TexMessage kAuxChanged{".aux が変わりました", ".aux changed"};
const TexMessage kIndChanged{".ind が変わりました", ".ind changed"};
const TexMessage kMakeIndexRan{"MakeIndex を実行しました", "MakeIndex ran"};
const TexMessage kTocChanged{".toc が変わりました", ".toc changed"};
const TexMessage kLabelsChanged{"ラベルが変わった可能性があります", "Label(s) may have changed"};

std::string noteLine(const std::string& compiler, const std::vector<const TexMessage*>& reasons,
                     bool english) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so "platex" stays whole while
    // "/usr/bin/platex" is cut to "platex".
    std::string line = "→ " + compiler.substr(compiler.rfind('/') + 1) + ": ";
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        if (i > 0)
            line += english ? ", " : "、";
        line += reasons[i]->get(english);
    }
    return line;
}

} // namespace tsk::rerun
