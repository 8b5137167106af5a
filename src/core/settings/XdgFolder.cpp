/*
 * Finds a per-user base folder from the environment, with a path under the home folder as
 * fallback.
 */
#include "settings/XdgFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tsk {

namespace {

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

} // namespace

std::string XdgBaseFolder(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // An empty value fails here too, since its first character is the terminator.
    if (value && *value == '/')
        return value;
    return homeFolder() + fallbackUnderHome;
}

} // namespace tsk
