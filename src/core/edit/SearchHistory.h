#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tsk {

class SettingsStore;

// The drop-down list of recent texts of one search or replacement field,
// newest first, at most 16 entries, in their stored form (StoredSearchText.h).
class SearchHistory {
public:
    static constexpr std::size_t kMaxEntries = 16;

    const std::vector<std::string>& entries() const { return entries_; }

    // Find bar: the entry equal to `text` without regard to case gives way.
    void AddCaseless(const std::string& text);
    // Replace bar: the first entry equal without regard to case gives way
    // when it is exactly `text`; otherwise the next such entry after it does,
    // so that texts differing only in case may both stay.
    void AddCaseAware(const std::string& text);

    // Entries "List0", "List1", ... of `section`, up to the first empty one.
    void Load(const SettingsStore& settings, const std::string& section);
    // Writes the list in order and deletes the numbered entries after it.
    void Save(SettingsStore& settings, const std::string& section) const;

private:
    // Index of the first entry at or after `from` equal to `text` without
    // regard to case, or the list size.
    std::size_t FindCaseless(const std::string& text, std::size_t from) const;
    void InsertAtTop(const std::string& text);

    std::vector<std::string> entries_;
};

} // namespace tsk
