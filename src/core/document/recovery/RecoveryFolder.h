#pragma once

#include "document/recovery/RecoveryRecord.h"

#include <string>
#include <vector>

namespace tsk {

// The folder of recovery files. Each process keeps one file per document it
// holds modified: "<hash of the path>-<pid>.rec", or "untitled-<pid>.rec" for
// an unnamed document, so two windows never write over each other's copy.
class RecoveryFolder {
public:
    explicit RecoveryFolder(std::string folder);
    // $XDG_STATE_HOME/Rinkado/Tsumikage/recovery (~/.local/state when unset).
    static std::string defaultLocation();

    const std::string& path() const { return folder_; }
    std::string fileFor(const std::string& documentPath, int processId) const;

    // Writes through a temporary file in the folder (fsync, rename), so a
    // recovery file on disk is always whole. False when it could not be written.
    bool write(const RecoveryRecord& record) const;
    void remove(const std::string& documentPath, int processId) const;

    struct Offer {
        std::string file;
        RecoveryRecord record;
    };
    struct Scan {
        std::vector<Offer> offers;         // newest first
        std::vector<std::string> setAside; // damaged files, renamed to "<file>.corrupt"
    };
    // The copies of `documentPath` (of unnamed documents when it is empty)
    // left by processes that no longer run. Files of running processes are
    // left alone; damaged ones are renamed aside, never read half.
    Scan scan(const std::string& documentPath) const;

private:
    std::string folder_;
};

} // namespace tsk
