/*
 * Supplies the commands for splitting the window, showing the log and jumping to a line, as one
 * fixed table.
 */
#include "commands/CommandSpec.h"

#include <array>

namespace tsk {

std::span<const CommandSpec> paneCommands() {
    // Each prompt holds a sentence, a newline and a short name, as in "Show the log file above the
    // text\nLog Row"; code that shows only one part has to split at the newline.
    static const std::array<CommandSpec, 5> table{{
        {"SplitRow", 32771, 32781, "分割・横 ( &1 ) \tCtrl+&1", "Split Row ( &1 ) \tCtrl+&1",
         "Ctrl+1", "Ctrl+1", "ウィンドウを上下に分割します。\n分割・横",
         "Split the window into rows\nSplit Row"},
        {"SplitColumn", 32772, 32782, "分割・縦 ( &2 ) \tCtrl+&2", "Split Column ( &2 ) \tCtrl+&2",
         "Ctrl+2", "Ctrl+2", "ウィンドウを左右に分割します。\n分割・縦",
         "Split the window into columns\nSplit Column"},
        {"LogRow", 32778, 32790, "Log 横 (&L) \tCtrl+&L", "Log Row (&L) \tCtrl+&L", "Ctrl+L",
         "Ctrl+L", "ログファイルを上に表示します。\nLog 横",
         "Show the log file above the text\nLog Row"},
        {"LogColumn", 32777, 32786, "Log 縦 (&K) \tCtrl+&K", "Log Column (&K) \tCtrl+&K", "Ctrl+K",
         "Ctrl+K", "ログファイルを左に表示します。\nLog 縦",
         "Show the log file beside the text\nLog Column"},
        {"LineJump", 32779, 32791, "指定行ジャンプ (&J) \tCtrl+&J", "Line Jump (&J) \tCtrl+&J",
         "Ctrl+J", "Ctrl+J", "指定した行へ移動します。\n指定行ジャンプ",
         "Jump to the line given\nLine Jump"},
    }};
    return table;
}

} // namespace tsk
