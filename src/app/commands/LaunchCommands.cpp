/*
 * Supplies the commands that open further windows, help texts and web pages, and the update check,
 * as one fixed table.
 */
#include "commands/CommandSpec.h"

#include <array>

namespace tsk {

std::span<const CommandSpec> launchCommands() {
    // Shortcut text and key binding are separate fields: OpenWindow shows Ctrl+W after the tab in
    // its menu text, and the accelerator fields repeat it in the form QKeySequence reads, so a
    // changed key needs both edited. HtmlManual carries 33015 and the same Japanese text for both
    // languages; its English prompt is empty, so prompt(true) returns an empty view.
    static const std::array<CommandSpec, 7> table{{
        {"NewWindow",
         32902,
         32903,
         "別窓で新規作成 (&U) \tCtrl+&U",
         "New Window (&U) \tCtrl+&U",
         {},
         {},
         "別の窓で新規にファイルを作成します。",
         "Create a new document in another window"},
        {"OpenWindow", 32875, 32876, "別窓で開く (&W) \tCtrl+&W", "Open Window (&W) \tCtrl+&W",
         "Ctrl+W", "Ctrl+W", "別の窓でファイルを開きます。", "Open a document in another window"},
        {"Description",
         32788,
         32794,
         "説明書表示 (&R)",
         "Description (&R)",
         {},
         {},
         "説明書を表示します。",
         "Show the description of this editor"},
        {"CalcHelp",
         32969,
         33095,
         "表計算の説明表示",
         "Show Calculation Help",
         {},
         {},
         "表計算モードの説明を表示します。",
         "Show the help of the calculation mode"},
        {"HtmlManual",
         33015,
         33015,
         "HTML 作成マニュアル表示",
         "HTML 作成マニュアル表示",
         {},
         {},
         "HTML 作成の説明を表示します。",
         {}},
        {"HomePage",
         32951,
         32952,
         "『積影』のホームページ",
         "Web page of Tsumikage",
         {},
         {},
         "『積影』のホームページを開きます。",
         "Open the web page of Tsumikage"},
        {"UpdateCheck",
         32949,
         32950,
         "更新の確認",
         "Check the renewal",
         {},
         {},
         "インターネットに接続していることを確認して下さい。",
         "Comfirm the connection to the internet. "},
    }};
    return table;
}

} // namespace tsk
