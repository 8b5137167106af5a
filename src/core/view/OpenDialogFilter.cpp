/*
 * Picks one of three fixed filter lists from the document's extension and its registered TeX file.
 * The TeX rule is asked first, so a ".vud" document with a TeX file registered gets the TeX list.
 */
#include "view/OpenDialogFilter.h"

#include "document/SplitPath.h"
#include "view/TexBarRule.h"

namespace tsk {

std::string OpenDialogFilter::For(const std::string& documentPath,
                                  const std::string& registeredTeXFile) {
    if (TexBarRule::ShowTeXBar(documentPath, registeredTeXFile))
        return "TeX files (*.tex);;TeX/Text files (*.tex *.txt);;Log/MME/Backup files (*log *.mme "
               "*.bak);;Vud files (*.vud );;All files (*)";
    std::string extension = SplitPath(documentPath).extension;
    // Only these two spellings match; ".Vud" gets the joined list.
    if (extension == ".vud" || extension == ".VUD")
        return "Vud files (*.vud );;TeX/Text files (*.tex *.txt);;Log/MME/Backup files (*.log "
               "*.mme *.bak);;All files (*)";
    return "Text/TeX/Log/MME/Backup/Vud files (*.txt *.tex *.log *.mme *.bak *.vud);;All files (*)";
}

} // namespace tsk
