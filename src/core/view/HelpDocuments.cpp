/*
 * Recognises the two description files by exact path; the install folder may end in a slash or
 * not.
 */
#include "view/HelpDocuments.h"

namespace tsk {

bool HelpDocuments::IsDescription(const std::string& path, const std::string& installFolder) {
    if (installFolder.empty())
        return false;
    std::string folder = installFolder.back() == '/' ? installFolder : installFolder + "/";
    return path == folder + Description(false) || path == folder + Description(true);
}

} // namespace tsk
