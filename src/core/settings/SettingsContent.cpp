#include "settings/SettingsContent.h"

#include "settings/SettingsText.h"

namespace tsk {

namespace text = settings_text;

namespace {

// A number read back from the file is unsigned when it is not negative; the
// same number written from an int is signed. Both are the same setting. A
// 1.0 or a "1" is not the 1 the program writes, so it is rewritten.
bool sameKind(const SettingsContent::Json& a, const SettingsContent::Json& b) {
    return a.type() == b.type() || (a.is_number_integer() && b.is_number_integer());
}

} // namespace

std::string SettingsContent::foldedKey(const std::string& key) {
    return text::foldName(text::decode(key));
}

bool SettingsContent::parse(std::string_view bytes) {
    clear();
    Json parsed = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return false;
    root_ = std::move(parsed);
    for (const auto& [key, value] : root_.items())
        indexSection(key);
    return true;
}

void SettingsContent::clear() {
    root_ = Json::object();
    sections_.clear();
}

// The first spelling of a name wins, as it does for lookups.
void SettingsContent::indexSection(const std::string& key) {
    auto [section, added] = sections_.try_emplace(foldedKey(key));
    if (!added)
        return;
    section->second.key = key;
    const Json& object = root_[key];
    if (!object.is_object())
        return;
    for (const auto& [entryKey, value] : object.items())
        section->second.entryKeys.try_emplace(foldedKey(entryKey), entryKey);
}

const SettingsContent::Section* SettingsContent::findSection(const std::string& section) const {
    auto found = sections_.find(text::foldName(section));
    return found == sections_.end() ? nullptr : &found->second;
}

const SettingsContent::Json* SettingsContent::find(const std::string& section,
                                                   const std::string& entry) const {
    const Section* found = findSection(section);
    if (!found)
        return nullptr;
    const Json& object = root_[found->key];
    auto key = found->entryKeys.find(text::foldName(entry));
    if (!object.is_object() || key == found->entryKeys.end())
        return nullptr;
    return &object[key->second];
}

bool SettingsContent::set(const std::string& section, const std::string& entry, Json value) {
    auto [found, added] = sections_.try_emplace(text::foldName(section));
    Section& index = found->second;
    if (added)
        index.key = text::encode(section);
    Json& object = root_[index.key];
    // A member of that name that is not an object gives way to the section.
    if (!object.is_object()) {
        object = Json::object();
        index.entryKeys.clear();
    }
    auto [key, newEntry] = index.entryKeys.try_emplace(text::foldName(entry));
    if (newEntry)
        key->second = text::encode(entry);
    Json& current = object[key->second];
    if (!newEntry && current == value && sameKind(current, value))
        return false;
    current = std::move(value);
    return true;
}

bool SettingsContent::erase(const std::string& section, const std::string& entry) {
    auto found = sections_.find(text::foldName(section));
    if (found == sections_.end())
        return false;
    Json& object = root_[found->second.key];
    auto key = found->second.entryKeys.find(text::foldName(entry));
    if (!object.is_object() || key == found->second.entryKeys.end())
        return false;
    object.erase(key->second);
    found->second.entryKeys.erase(key);
    return true;
}

bool SettingsContent::eraseSection(const std::string& section) {
    auto found = sections_.find(text::foldName(section));
    if (found == sections_.end())
        return false;
    root_.erase(found->second.key);
    sections_.erase(found);
    return true;
}

std::string SettingsContent::dump() const {
    return root_.dump(4) + "\n";
}

} // namespace tsk
