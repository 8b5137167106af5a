#pragma once

#include <string>

namespace tsk {

// Where nkf works for one conversion: a folder of our own inside the temp
// folder (TEMP, else TMPDIR, else /tmp, taken as an absolute path), made on
// first use with owner-only access and removed with this object. A fixed name
// directly in a shared temp folder could be a link planted by another user,
// and two editors would overwrite each other's result. The folder's name
// carries our process id, so that the folders of an editor that was killed
// can be told and swept away.
class NkfWorkFolder {
public:
    explicit NkfWorkFolder(const std::string& tempFolder);
    ~NkfWorkFolder();
    NkfWorkFolder(const NkfWorkFolder&) = delete;
    NkfWorkFolder& operator=(const NkfWorkFolder&) = delete;

    // The folder, made if need be; empty when it cannot be made.
    const std::string& folder();
    // folder() + "/nkf.out" (where "-O" writes); empty when there is no folder.
    std::string outputFile();
    // folder() + "/" + `name`; empty when there is no folder.
    std::string file(const std::string& name);
    // Deletes "nkf.out" if it is there.
    void removeOutput();

    // Removes the work folders in `tempFolder` that belong to processes of
    // ours that no longer run.
    static void SweepStale(const std::string& tempFolder);
    // `folder` as an absolute path.
    static std::string Absolute(const std::string& folder);

private:
    std::string tempFolder_;
    std::string folder_;
};

} // namespace tsk
