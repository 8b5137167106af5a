/*
 * Points compilation at a file the user picks, or back at the document. Registering stores the
 * choice under the document's path and returns the matching target; releasing writes nullopt there
 * instead.
 */
#include "tex/AnotherFile.h"

#include "document/SplitPath.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"

namespace tsk {

namespace {

constexpr const char* kSection = "TeXFile";

} // namespace

std::optional<CompileTarget> AnotherFile::Register(Prompter& prompter, SettingsStore& settings,
                                                   const std::string& documentPath, bool english) {
    FileDialogRequest request{english ? "Open" : "開く", "TeX files (*.tex)",
                              SplitPath(documentPath).folder, true};
    std::optional<std::string> chosen = prompter.chooseOpenFile(request);
    // An empty path counts as a cancelled dialog, and an earlier registration stays.
    if (!chosen || chosen->empty())
        return std::nullopt;
    CompileTarget target = CompileTarget::fromPath(*chosen);
    target.anotherFile = *chosen;
    // A document without a path has no key to store under, so the choice lives only in the
    // returned target.
    if (!documentPath.empty())
        settings.WriteProfileString(kSection, documentPath, *chosen);
    return target;
}

CompileTarget AnotherFile::Release(SettingsStore& settings, const std::string& documentPath) {
    if (!documentPath.empty())
        settings.WriteProfileString(kSection, documentPath, std::nullopt);
    return CompileTarget::fromPath(documentPath);
}

} // namespace tsk
