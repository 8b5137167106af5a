#include "MenuLayout.h"
#include "commands/CommandSpec.h"

namespace tsk {

std::span<const CommandSpec> calcCommands() { return {}; }

MenuEntry calcMenu(bool english) {
  return {MenuEntry::Kind::Popup, english ? "Calculation (&C)" : "表計算 (&C)"};
}

std::vector<MenuEntry> calcContextMenu(bool) { return {}; }

} // namespace tsk
