/*
 * Builds the environment a child program starts with, ours with changes laid over it, and looks up
 * single values in such a list. Both functions match names through the same test.
 */
#include "process/ChildEnvironment.h"

#include <algorithm>
#include <unistd.h>

extern char** environ;

namespace tsk {

namespace {

bool hasName(std::string_view entry, std::string_view name) {
    // The '=' right after the name keeps PATH from matching PATHEXT=x; the size check comes first
    // so that entry[name.size()] exists.
    return entry.size() > name.size() && entry.substr(0, name.size()) == name &&
           entry[name.size()] == '=';
}

} // namespace

std::vector<std::string>
childEnvironment(const std::vector<std::pair<std::string, std::string>>& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry)
        entries.emplace_back(*entry);
    // Not a structured binding: clang before 16 cannot capture one.
    for (const auto& variable : extra) {
        const std::string& name = variable.first;
        // Erasing before appending leaves one entry for this name, and when extra repeats a name
        // its last value wins.
        std::erase_if(entries, [&](const std::string& entry) { return hasName(entry, name); });
        entries.push_back(name + "=" + variable.second);
    }
    return entries;
}

std::optional<std::string> environmentValue(const std::vector<std::string>& environment,
                                            std::string_view name) {
    auto found = std::find_if(environment.begin(), environment.end(),
                              [&](const std::string& entry) { return hasName(entry, name); });
    if (found == environment.end())
        return std::nullopt;
    return found->substr(name.size() + 1);
}

} // namespace tsk
