#pragma once

#include <string>

namespace tsk {

// A per-user base folder of the XDG layout: the folder the environment
// variable `variable` names when it is absolute, else `fallbackUnderHome`
// (such as "/.local/state") under the home folder ($HOME, or the password
// database's entry when that is unset).
std::string XdgBaseFolder(const char* variable, const char* fallbackUnderHome);

} // namespace tsk
