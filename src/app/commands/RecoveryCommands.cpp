/*
 * Supplies the single command for automatic recovery copies.
 */
#include "commands/CommandSpec.h"

#include <array>

namespace tsk {

std::span<const CommandSpec> recoveryCommands() {
    // Adjacent literals join into one string, so the English prompt ends in "Recovery Copies"
    // after its newline.
    static const std::array<CommandSpec, 1> table{{
        {"Recovery",
         33901,
         33902,
         "変更の自動退避 (&K)",
         "Keep Recovery Copies (&K)",
         {},
         {},
         "保存していない変更を数秒ごとに退避し、異常終了の後の起動で復元できるようにします。\n"
         "変更の自動退避",
         "Copy unsaved changes every few seconds, to be recovered after a crash\nRecovery "
         "Copies"},
    }};
    return table;
}

} // namespace tsk
