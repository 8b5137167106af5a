#include "commands/CommandSpec.h"
#include "export/ExportMenus.h"
#include "frame/MenuLayout.h"

#include <array>

namespace tsk {

// The HTML commands exist in the Japanese interface only, so they carry no
// English identifier (0) or texts. The File and Help menus show the export
// under different texts; the Help entry shows the shortcut, which belongs to
// it alone so that Alt+H is not bound twice.
std::span<const CommandSpec> exportCommands() {
    static const std::array<CommandSpec, 3> table{{
        {"ExportHtml",
         33014,
         0,
         "HTML ファイルに変換 (&H)",
         {},
         {},
         {},
         "HTML ファイルに変換。特に表計算モードでの表を自動作成します。\nHTML変換",
         {}},
        {"ExportHtmlHelp",
         33014,
         0,
         "HTML への変換 (&H) \tAlt+&H",
         {},
         "Alt+H",
         {},
         "HTML ファイルに変換。特に表計算モードでの表を自動作成します。\nHTML変換",
         {}},
        {"ResetHtmlMessage",
         33016,
         0,
         "HTML作成後メッセージ表示",
         {},
         {},
         {},
         "HTML 作成後に変換ファイルを表示して、メッセージを出します。",
         {}},
    }};
    return table;
}

std::vector<MenuEntry> exportFileEntries(bool english) {
    if (english)
        return {};
    return {{MenuEntry::Kind::Command, "ExportHtml"}};
}

std::vector<MenuEntry> exportHelpEntries(bool english) {
    if (english)
        return {};
    return {{MenuEntry::Kind::Command, "ExportHtmlHelp"}};
}

std::vector<MenuEntry> exportSettingsEntries(bool english) {
    if (english)
        return {};
    return {{MenuEntry::Kind::Command, "ResetHtmlMessage"}};
}

} // namespace tsk
