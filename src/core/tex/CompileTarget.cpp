#include "tex/CompileTarget.h"

#include "settings/SettingsStore.h"

namespace tsk {

CompileTarget CompileTarget::fromPath(const std::string& path) {
    CompileTarget target;
    auto slash = path.rfind('/');
    std::string name = path;
    if (slash != std::string::npos) {
        target.folder = path.substr(0, slash + 1);
        name = path.substr(slash + 1);
    }
    auto dot = name.rfind('.');
    if (dot == std::string::npos) {
        target.base = name;
    } else {
        target.base = name.substr(0, dot);
        target.extension = name.substr(dot);
    }
    return target;
}

CompileTarget CompileTarget::forDocument(const std::string& documentPath,
                                         const SettingsStore& settings) {
    std::string another;
    if (!documentPath.empty())
        another = settings.GetProfileString("TeXFile", documentPath, "");
    CompileTarget target = fromPath(another.empty() ? documentPath : another);
    target.anotherFile = another;
    return target;
}

} // namespace tsk
