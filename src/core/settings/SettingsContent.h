#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tsk {

// The sections and entries of the settings file, with an index by folded name
// beside the JSON, so that a lookup or a change costs the same however many
// entries a section holds (the "TeXFile" and "Caret" sections grow with every
// document ever opened). Names are compared as SettingsText folds them; the
// JSON keys keep the spelling first written. Members that are not sections, and
// entries of other types, are kept as they are.
class SettingsContent {
public:
    using Json = nlohmann::json;

    // Takes a JSON object; false (and empty content) for anything else.
    bool parse(std::string_view bytes);
    void clear();

    // The value of an entry, or nullptr when the section or entry is missing.
    const Json* find(const std::string& section, const std::string& entry) const;
    // Each returns whether the content changed.
    bool set(const std::string& section, const std::string& entry, Json value);
    bool erase(const std::string& section, const std::string& entry);
    bool eraseSection(const std::string& section);

    // The file's text; throws nlohmann::json::exception when it cannot be written.
    std::string dump() const;

private:
    struct Section {
        std::string key;
        // Folded entry name -> JSON key.
        std::unordered_map<std::string, std::string> entryKeys;
    };

    static std::string foldedKey(const std::string& key);
    void indexSection(const std::string& key);
    const Section* findSection(const std::string& section) const;

    Json root_ = Json::object();
    // Folded section name -> section.
    std::unordered_map<std::string, Section> sections_;
};

} // namespace tsk
