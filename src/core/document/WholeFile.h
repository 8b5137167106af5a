#pragma once

#include <optional>
#include <string>

namespace tsk {

// Every byte of the file at `path` in one read; nothing when it cannot be
// opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

} // namespace tsk
