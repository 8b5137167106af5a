#pragma once

#include "commands/CommandSpec.h"

#include <string_view>
#include <vector>

namespace tsk {

// Every command of the program, looked up by key or by either identifier.
class CommandCatalog {
public:
    static const std::vector<CommandSpec>& all();
    static const CommandSpec* find(std::string_view key);
    static const CommandSpec* findById(int id);
};

} // namespace tsk
