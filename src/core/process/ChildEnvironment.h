#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tsk {

// Our own environment as "NAME=value" entries, with `extra` added; an extra
// entry replaces ours of the same name.
std::vector<std::string>
childEnvironment(const std::vector<std::pair<std::string, std::string>>& extra);

// The value of `name` in such a list, or nothing when it is not set.
std::optional<std::string> environmentValue(const std::vector<std::string>& environment,
                                            std::string_view name);

} // namespace tsk
