#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tsk::logtext {

// The lines of a program's log, without their line ends (LF or CR LF).
std::vector<std::string> splitLines(const std::string& text);

bool startsWith(const std::string& text, std::string_view head);

// The decimal number at `at`; 0 when no digit stands there.
int numberAt(const std::string& text, std::size_t at);

} // namespace tsk::logtext
