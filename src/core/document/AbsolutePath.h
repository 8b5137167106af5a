#pragma once

#include <string>

namespace tsk {

// `path` made absolute against the current folder, as it is typed: symbolic
// links are not resolved and ".." stays (it may lead out of a link), only "."
// parts and doubled slashes go. An empty path stays empty.
std::string AbsolutePath(const std::string& path);

} // namespace tsk
