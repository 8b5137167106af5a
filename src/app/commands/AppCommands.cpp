/*
 * Supplies the table of application-wide commands: language switch, about box and calculator. The
 * table is static, so the returned span stays valid after the call.
 */
#include "commands/CommandSpec.h"

#include <array>

namespace tsk {

std::span<const CommandSpec> appCommands() {
    // The language labels are each written in the language switched to or from: the Japanese
    // interface offers "To English", the English one "To Japanese".
    static const std::array<CommandSpec, 3> table{{
        {"Language",
         32825,
         32838,
         "To English",
         "To Japanese",
         {},
         {},
         "Change to English Version; Available from the next time 英語版に替えます。再起動後有効",
         "Change to Japanese Version; Available from the next time"},
        {"AppAbout",
         57664,
         57666,
         "ﾊﾞｰｼﾞｮﾝ情報 (&A)",
         "About Tsumikage (&A)",
         {},
         {},
         "プログラムの情報、バージョン、著作権を表示します。",
         "Display program information, version number and copyright"},
        {"Calculator",
         33113,
         33114,
         "電卓",
         "Calculator",
         {},
         {},
         "電卓を起動します。",
         "Start the calculator"},
    }};
    return table;
}

} // namespace tsk
