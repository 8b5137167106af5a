/*
 * Supplies the printing commands and the menu entries that show them. The table holds identifiers,
 * texts and prompts, while the entry builders name commands by key and set their order and
 * grouping. A key used in a builder must therefore match a table row exactly, or
 * CommandCatalog::find returns nullptr for it.
 */
#include "commands/CommandSpec.h"
#include "print/PrintMenus.h"

#include <array>

namespace tsk {

std::span<const CommandSpec> printCommands() {
    // No row has an accelerator, so the prompts come after two empty fields. PrintMargin1 has
    // separate identifiers, 33008 and 33013, while the other margins and the column choices share
    // one between the languages: id(true) and id(false) both give 33010 for PrintMargin2.
    static const std::array<CommandSpec, 12> table{{
        {"Print",
         57607,
         57608,
         "印刷 (&P)",
         "Print (&P)",
         {},
         {},
         "アクティブな文書を印刷します。\n印刷",
         "Print the active document\nPrint"},
        {"PrintPreview",
         57609,
         57610,
         "印刷ﾌﾟﾚﾋﾞｭｰ (&V)",
         "Print Preview (&V)",
         {},
         {},
         "印刷イメージをページ単位で表示します。\n印刷プレビュー",
         "Display full pages\nPrint Preview"},
        {"PrintSetup",
         57606,
         57613,
         "ﾌﾟﾘﾝﾀの設定 (&R)",
         "Print Seup (&R)",
         {},
         {},
         "用紙と印刷の設定を変更します。\n印刷設定",
         "Change the paper and printing options\nPrint Setup"},
        {"PrinterFont",
         32915,
         32916,
         "印刷用フォント設定",
         "Set Printer Font",
         {},
         {},
         "印刷に使うフォントを設定します。",
         "Choose the font of the printout"},
        {"PrintMargin1",
         33008,
         33013,
         "100 (論理単位)",
         "100 (pixel)",
         {},
         {},
         "左と上の印刷余白を 100 (ﾃﾞﾌｫﾙﾄ) に変更します。",
         "Set the left and top print margin to 100 (default)"},
        {"PrintMargin2",
         33010,
         33010,
         "200",
         "200",
         {},
         {},
         "左と上の印刷余白を 200 に変更します。",
         "Set the left and top print margin to 200"},
        {"PrintMargin3",
         33011,
         33011,
         "300",
         "300",
         {},
         {},
         "左と上の印刷余白を 300 に変更します。",
         "Set the left and top print margin to 300"},
        {"PrintMargin4",
         33012,
         33012,
         "400",
         "400",
         {},
         {},
         "左と上の印刷余白を 400 に変更します。",
         "Set the left and top print margin to 400"},
        {"PrintColumns1",
         32988,
         32988,
         "段組無し（ﾃﾞﾌｫﾙﾄ）",
         "1 (Default) ",
         {},
         {},
         "段組せずに印刷します。",
         "Print in one column"},
        {"PrintColumns2",
         32989,
         32989,
         "2段組",
         "2 Columns",
         {},
         {},
         "2 段組で印刷します。",
         "Print in two columns"},
        {"PrintColumns3",
         32990,
         32990,
         "3段組",
         "3 Columns",
         {},
         {},
         "3 段組で印刷します。",
         "Print in three columns"},
        {"PrintColumns4",
         32991,
         32991,
         "4段組",
         "4 Columns",
         {},
         {},
         "4 段組で印刷します。",
         "Print in four columns"},
    }};
    return table;
}

// Needs no language, since commands are given by key alone. The closing separator sets the group
// off from whatever the caller appends after it.
std::vector<MenuEntry> printFileEntries() {
    return {{MenuEntry::Kind::Command, "Print"},
            {MenuEntry::Kind::Command, "PrintPreview"},
            {MenuEntry::Kind::Command, "PrintSetup"},
            {MenuEntry::Kind::Separator, {}}};
}

std::vector<MenuEntry> printViewEntries(bool english) {
    // Builds one command entry per key, in the order given. The keys are string literals, so views
    // of them stay valid after the list is gone.
    auto commands = [](std::initializer_list<std::string_view> keys) {
        std::vector<MenuEntry> entries;
        for (std::string_view key : keys)
            entries.push_back({MenuEntry::Kind::Command, key});
        return entries;
    };
    // The popup titles are not commands and have no table row, which is why the language is passed
    // in.
    return {{MenuEntry::Kind::Command, "PrinterFont"},
            {MenuEntry::Kind::Popup, english ? "Change Print Margin" : "印刷余白の変更(上と左のみ)",
             commands({"PrintMargin1", "PrintMargin2", "PrintMargin3", "PrintMargin4"})},
            {MenuEntry::Kind::Popup, english ? "Set Print Column No." : "印刷の段組設定",
             commands({"PrintColumns1", "PrintColumns2", "PrintColumns3", "PrintColumns4"})}};
}

} // namespace tsk
