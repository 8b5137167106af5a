#pragma once

#include <string>
#include <vector>

namespace tsk {

// The installation folders searched, in order, when a TeX program cannot be
// started by its setting: TeX Live's own tree (newest year), then
// /usr/local/bin/ and /usr/bin/. Each ends in '/'.
class KnownTexFolders {
public:
    static std::vector<std::string> standard();

    // The newest "<year>/bin/<arch>/" folder under `texliveRoot`, or empty.
    static std::string newestTexLive(const std::string& texliveRoot);
};

} // namespace tsk
