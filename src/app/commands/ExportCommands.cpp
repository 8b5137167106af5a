#include "MenuLayout.h"
#include "commands/CommandSpec.h"

namespace tsk {

std::span<const CommandSpec> exportCommands() {
    return {};
}

std::vector<MenuEntry> exportFileEntries(bool) {
    return {};
}

} // namespace tsk
