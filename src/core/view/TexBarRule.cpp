/*
 * Tests the extension in two spellings, so ".Tex" counts only with a TeX file registered.
 */
#include "view/TexBarRule.h"

#include "document/SplitPath.h"

namespace tsk {

bool TexBarRule::ShowTeXBar(const std::string& documentPath, const std::string& registeredTeXFile) {
    const std::string extension = SplitPath(documentPath).extension;
    return extension == ".TEX" || extension == ".tex" || !registeredTeXFile.empty();
}

} // namespace tsk
