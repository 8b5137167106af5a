#pragma once

#include <string>

namespace tsk {

// Where nkf's "-O" writes its "nkf.out": a folder of our own inside the temp
// folder (TEMP, else TMPDIR, else /tmp), made on first use with owner-only
// access and removed with this object. A fixed name directly in a shared temp
// folder could be a link planted by another user, and two editors would
// overwrite each other's result.
class NkfWorkFolder {
public:
    explicit NkfWorkFolder(std::string tempFolder);
    ~NkfWorkFolder();
    NkfWorkFolder(const NkfWorkFolder&) = delete;
    NkfWorkFolder& operator=(const NkfWorkFolder&) = delete;

    // The folder, made if need be; empty when it cannot be made.
    const std::string& folder();
    // folder() + "/nkf.out"; empty when there is no folder.
    std::string outputFile();
    // Deletes "nkf.out" if it is there.
    void removeOutput();

private:
    std::string tempFolder_;
    std::string folder_;
};

} // namespace tsk
