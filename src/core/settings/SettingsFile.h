#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace tsk {

// The JSON file behind a SettingsStore. Reads are cached as long as the file's
// identity, size and times stay the same. Writers serialise through an advisory
// lock on "<file>.lock" and replace the file atomically, so a reader never sees
// a half-written file and two writers never lose each other's entries.
class SettingsFile {
public:
    explicit SettingsFile(std::string path);

    // The content as it is now: an object of sections. A missing or unreadable
    // file reads as empty; one that is not a JSON object is moved aside to
    // "<file>.corrupt" and reads as empty.
    const nlohmann::ordered_json& read() { return readCurrent(false); }

    // Locks, re-reads, lets `change` edit the content and, when it reports a
    // change, replaces the file. Failures leave the file as it was.
    void update(const std::function<bool(nlohmann::ordered_json&)>& change);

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
    const nlohmann::ordered_json& readCurrent(bool locked);
    void load(int fd, const Stamp& stamp, bool locked);
    void moveAside(const Stamp& stamp, bool locked);
    bool replace(const std::string& text);

    std::string path_;
    nlohmann::ordered_json content_ = nlohmann::ordered_json::object();
    std::optional<Stamp> stamp_;
};

} // namespace tsk
