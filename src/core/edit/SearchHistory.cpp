/*
 * Keeps recent texts in order and stores them as numbered settings entries. Both Add methods
 * remove at most one older entry, then insert the new text in front and let the oldest drop out
 * beyond kMaxEntries. The text passed in must not refer to an entry of the list, since the erase
 * could change or destroy it before it is inserted.
 */
#include "edit/SearchHistory.h"

#include "edit/StoredSearchText.h"
#include "settings/SettingsStore.h"

namespace tsk {

namespace {

std::string entryName(std::size_t index) {
    return "List" + std::to_string(index);
}

} // namespace

std::size_t SearchHistory::FindCaseless(const std::string& text, std::size_t from) const {
    for (std::size_t i = from; i < entries_.size(); ++i) {
        if (stored_search_text::equalsIgnoringCase(entries_[i], text))
            return i;
    }
    return entries_.size();
}

void SearchHistory::InsertAtTop(const std::string& text) {
    entries_.insert(entries_.begin(), text);
    if (entries_.size() > kMaxEntries)
        entries_.resize(kMaxEntries);
}

void SearchHistory::AddCaseless(const std::string& text) {
    std::size_t found = FindCaseless(text, 0);
    if (found < entries_.size())
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(found));
    InsertAtTop(text);
}

// With "Foo" and "foo" in the list, adding "foo" removes the second and gives "foo", "Foo". With
// "foo" alone, adding "Foo" removes nothing.
void SearchHistory::AddCaseAware(const std::string& text) {
    std::size_t found = FindCaseless(text, 0);
    if (found < entries_.size() && entries_[found] != text)
        found = FindCaseless(text, found + 1);
    if (found < entries_.size())
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(found));
    InsertAtTop(text);
}

void SearchHistory::Load(const SettingsStore& settings, const std::string& section) {
    entries_.clear();
    for (std::size_t i = 0; i < kMaxEntries; ++i) {
        std::string text = settings.GetProfileString(section, entryName(i));
        if (text.empty())
            break;
        entries_.push_back(std::move(text));
    }
}

void SearchHistory::Save(SettingsStore& settings, const std::string& section) const {
    // Load reads on until an empty entry, so leftovers have to go: saving 3 texts over 5 deletes
    // List3 and List4.
    for (std::size_t i = 0; i < kMaxEntries; ++i) {
        if (i < entries_.size())
            settings.WriteProfileString(section, entryName(i), entries_[i]);
        else if (!settings.GetProfileString(section, entryName(i)).empty())
            settings.WriteProfileString(section, entryName(i), std::nullopt);
    }
}

} // namespace tsk
