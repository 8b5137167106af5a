/*
 * Describes the TeX input commands and says where they stand in the menus. The table holds
 * identifiers, labels, shortcuts and help texts for both languages, while the menu functions
 * return only kinds and keys. The two sides meet through the key text, so a key must be spelled
 * alike in both places.
 */
#include "assist/AssistMenus.h"
#include "commands/CommandSpec.h"
#include "frame/MenuLayout.h"

#include <array>

namespace tsk {

std::span<const CommandSpec> assistCommands() {
    // The table is static because the function hands out a span, which only refers to the entries.
    static const std::array<CommandSpec, 4> table{{
        {"InputAssist", 32906, 32907, "TeX 入力支援 (&T) \tEsc", "TeX Input (&T) \tEsc", "Esc",
         "Esc", "TeX コマンドの入力支援のリストを表示するかどうかを切り替えます。",
         "Turn the TeX command list on or off"},
        {"InputListOrder",
         32910,
         32911,
         "ﾘｽﾄ順序変更 [ABC]",
         "Input List Order [ABC]",
         {},
         {},
         "入力支援のリストを頻度順と ABC 順で切り替えます。",
         "Order the TeX command list by frequency or alphabetically"},
        {"InputMinimumLetters",
         32922,
         32923,
         "ﾘｽﾄ表示最小文字数",
         "Input Letter No.",
         {},
         {},
         "入力支援のリストに表示するコマンドの最低文字数を設定します。",
         "Set the shortest command shown in the TeX command list"},
        {"MakeInputFile",
         32908,
         32909,
         "入力支援ファイルの作成",
         "Make TeX Input file",
         {},
         {},
         "現在、開いている TeX ファイルから TeX 支援用補助ファイル \"input_tex.mme\" を作ります。",
         "Create TeX input file; \"input_tex.mme\" by the opened TeX file."},
    }};
    return table;
}

std::vector<MenuEntry> assistViewEntries(bool) {
    // The leading separator sets this group off from the entries before it. The language argument
    // is unused, since the keys are the same in both.
    return {{MenuEntry::Kind::Separator, {}},
            {MenuEntry::Kind::Command, "InputAssist"},
            {MenuEntry::Kind::Command, "InputListOrder"},
            {MenuEntry::Kind::Command, "InputMinimumLetters"}};
}

std::vector<MenuEntry> assistSettingsEntries(bool) {
    return {{MenuEntry::Kind::Command, "MakeInputFile"}};
}

} // namespace tsk
