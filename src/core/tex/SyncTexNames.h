#pragma once

#include <string>

namespace tsk {

// File names as a TeX engine records them for synchronisation are bytes in
// the engine's own encoding: pTeX writes the name it was given in its
// internal code (EUC-JP on Unix) after a folder in the file system's bytes.
// These helpers find the file on disk that such a name stands for.
class SyncTexNames {
public:
    // The file `recorded` stands for: relative names start in `folder`
    // (ending with '/'); "." and ".." are taken away; each part of the path is
    // taken as written or, when no such entry exists, as EUC-JP or Shift-JIS
    // text in UTF-8. Empty when no such file exists.
    static std::string resolve(const std::string& recorded, const std::string& folder);

    // True when both paths name the same file on disk.
    static bool sameFile(const std::string& first, const std::string& second);
};

} // namespace tsk
