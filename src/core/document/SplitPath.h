#pragma once

#include <string>

namespace tsk {

// A path taken apart: folder keeps its trailing '/', name has no extension,
// extension keeps its dot ("/a/b.tex" -> "/a/", "b", ".tex").
struct PathParts {
    std::string folder;
    std::string name;
    std::string extension;

    std::string fileName() const { return name + extension; }
};

PathParts SplitPath(const std::string& path);

} // namespace tsk
