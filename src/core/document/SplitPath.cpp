/*
 * Cuts a path after its last slash, then the file name at its last dot, so joining the three parts
 * gives the path back.
 */
#include "document/SplitPath.h"

namespace tsk {

PathParts SplitPath(const std::string& path) {
    PathParts parts;
    std::size_t slash = path.rfind('/');
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    parts.folder = path.substr(0, nameStart);
    std::string fileName = path.substr(nameStart);
    std::size_t dot = fileName.rfind('.');
    // A dot in front belongs to the name: ".profile" has no extension, while "a.tar.gz" splits
    // into "a.tar" and ".gz".
    if (dot == std::string::npos || dot == 0) {
        parts.name = fileName;
    } else {
        parts.name = fileName.substr(0, dot);
        parts.extension = fileName.substr(dot);
    }
    return parts;
}

} // namespace tsk
