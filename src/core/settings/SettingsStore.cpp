#include "settings/SettingsStore.h"

#include "settings/SettingsDefaults.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"

#include <cstdint>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tsk {

namespace {

using Json = nlohmann::ordered_json;
namespace text = settings_text;

// The stored key of the member named `name` (any ASCII case), or nullptr.
const std::string* findKey(const Json& object, const std::string& name) {
    if (!object.is_object())
        return nullptr;
    for (auto member = object.begin(); member != object.end(); ++member) {
        const std::string& key = member.key();
        const bool escaped = !key.empty() && key.front() == '\0';
        if (escaped ? text::sameName(text::decode(key), name) : text::sameName(key, name))
            return &key;
    }
    return nullptr;
}

const Json* findMember(const Json& object, const std::string& name) {
    const std::string* key = findKey(object, name);
    return key ? &object.at(*key) : nullptr;
}

// The section to write into, created (with the caller's spelling) when missing.
// A member of that name that is not an object is replaced.
Json& sectionForWrite(Json& root, const std::string& section) {
    const std::string* key = findKey(root, section);
    const std::string name = key ? *key : text::encode(section);
    Json& object = root[name];
    if (!object.is_object())
        object = Json::object();
    return object;
}

bool writeEntry(Json& root, const std::string& section, const std::string& entry, Json value) {
    Json& object = sectionForWrite(root, section);
    const std::string* key = findKey(object, entry);
    if (!key) {
        object[text::encode(entry)] = std::move(value);
        return true;
    }
    Json& current = object[*key];
    if (current == value && current.type() == value.type())
        return false;
    current = std::move(value);
    return true;
}

bool eraseMember(Json& object, const std::string& name) {
    const std::string* key = findKey(object, name);
    if (!key)
        return false;
    object.erase(std::string(*key));
    return true;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

} // namespace

SettingsStore::SettingsStore(std::string filePath)
    : filePath_(std::move(filePath)), file_(std::make_shared<SettingsFile>(filePath_)) {}

std::string SettingsStore::userFilePath() {
    const char* override = std::getenv("TSUMIKAGE_SETTINGS");
    if (override && *override)
        return override;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string base =
        config && *config == '/' ? std::string(config) : homeFolder() + "/.config";
    return base + "/Rinkado/Tsumikage.json";
}

std::optional<std::variant<int, std::string>>
SettingsStore::lookup(const std::string& section, const std::string& entry) const {
    const Json& root = file_->read();
    const Json* object = findMember(root, section);
    if (!object || !object->is_object())
        return std::nullopt;
    const Json* value = findMember(*object, entry);
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return text::decode(value->get_ref<const std::string&>());
    // Integers are 32-bit words: 4294967295 and -1 are the same value.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() <= UINT32_MAX)
        return static_cast<int>(static_cast<std::uint32_t>(value->get<std::uint64_t>()));
    if (value->is_number_integer() && !value->is_number_unsigned() &&
        value->get<std::int64_t>() >= INT32_MIN && value->get<std::int64_t>() <= UINT32_MAX)
        return static_cast<int>(static_cast<std::uint32_t>(value->get<std::int64_t>()));
    return std::nullopt;
}

int SettingsStore::GetProfileInt(const std::string& section, const std::string& entry,
                                 int defaultValue) const {
    const auto value = lookup(section, entry);
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : defaultValue;
}

std::string SettingsStore::GetProfileString(const std::string& section, const std::string& entry,
                                            const std::string& defaultValue) const {
    const auto value = lookup(section, entry);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                : defaultValue;
}

int SettingsStore::GetProfileInt(const std::string& section, const std::string& entry) const {
    return GetProfileInt(section, entry, SettingsDefaults::defaultInt(section, entry));
}

int SettingsStore::GetProfileInt(const std::string& section, const std::string& entry,
                                 ScreenSize screen) const {
    return GetProfileInt(section, entry, SettingsDefaults::defaultInt(section, entry, screen));
}

std::string SettingsStore::GetProfileStringWithTableDefault(const std::string& section,
                                                            const std::string& entry) const {
    return GetProfileString(section, entry, SettingsDefaults::defaultString(section, entry));
}

void SettingsStore::WriteProfileInt(const std::string& section, const std::string& entry,
                                    int value) {
    file_->update([&](Json& root) { return writeEntry(root, section, entry, Json(value)); });
}

void SettingsStore::WriteProfileString(const std::string& section, const std::string& entry,
                                       const std::optional<std::string>& text) {
    if (text) {
        file_->update([&](Json& root) {
            return writeEntry(root, section, entry, Json(text::encode(*text)));
        });
        return;
    }
    file_->update([&](Json& root) {
        const std::string* key = findKey(root, section);
        Json* object = key ? &root[*key] : nullptr;
        return object && object->is_object() && eraseMember(*object, entry);
    });
}

void SettingsStore::WriteProfileEntries(const std::vector<Entry>& entries) {
    file_->update([&](Json& root) {
        bool changed = false;
        for (const Entry& entry : entries) {
            Json value = std::holds_alternative<int>(entry.value)
                             ? Json(std::get<int>(entry.value))
                             : Json(text::encode(std::get<std::string>(entry.value)));
            changed = writeEntry(root, entry.section, entry.entry, std::move(value)) || changed;
        }
        return changed;
    });
}

void SettingsStore::DeleteSection(const std::string& section) {
    file_->update([&](Json& root) { return eraseMember(root, section); });
}

} // namespace tsk
