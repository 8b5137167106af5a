#pragma once

#include "settings/SettingsContent.h"

#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace tsk {

// The JSON file behind a SettingsStore. Reads are cached as long as the file's
// identity, size and times stay the same. Writers serialise through an advisory
// lock on "<file>.lock" and replace the file atomically, so a reader never sees
// a half-written file and two writers never lose each other's entries.
// A file that exists but cannot be read (no permission, not a regular file) or
// that is read-only is never written: replacing it would lose what it holds
// or what its owner chose.
class SettingsFile {
public:
    explicit SettingsFile(std::string path);

    // The content as it is now. A missing or unreadable file reads as empty;
    // one that is not a JSON object is moved aside to "<file>.corrupt" and
    // reads as empty.
    const SettingsContent& read() { return readCurrent(false); }

    // Whether the file exists but could not be read at the last read.
    bool unreadable() const { return unreadable_; }

    // Locks, re-reads, lets `change` edit the content and, when it reports a
    // change, replaces the file. Failures leave the file as it was.
    void update(const std::function<bool(SettingsContent&)>& change);

private:
    struct Stamp {
        unsigned long device = 0;
        unsigned long inode = 0;
        long long size = 0;
        long long modified = 0;
        long long changed = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const struct ::stat& info);

    // `locked`: the caller holds the writers' lock already (flock does not nest
    // across descriptors, taking it again would wait forever).
    const SettingsContent& readCurrent(bool locked);
    void load(int fd, const Stamp& stamp, bool locked);
    void moveAside(const Stamp& stamp, bool locked);
    bool replace(const std::string& text);
    void forget();

    std::string path_;
    SettingsContent content_;
    std::optional<Stamp> stamp_;
    bool unreadable_ = false;
};

} // namespace tsk
