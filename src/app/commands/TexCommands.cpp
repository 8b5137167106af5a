/*
 * Supplies an empty command table, which adds nothing to CommandCatalog::all(), and the TeX popup.
 */
#include "MenuLayout.h"
#include "commands/CommandSpec.h"

namespace tsk {

std::span<const CommandSpec> texCommands() {
    return {};
}

MenuEntry texMenu(bool english) {
    return {MenuEntry::Kind::Popup, english ? "TeX (&T)" : "TeX (&T)"};
}

} // namespace tsk
