#include "MenuLayout.h"
#include "commands/CommandSpec.h"

namespace tsk {

std::span<const CommandSpec> editCommands() {
    return {};
}

MenuEntry editMenu(bool english) {
    return {MenuEntry::Kind::Popup, english ? "Edit (&E)" : "編集 (&E)"};
}

} // namespace tsk
