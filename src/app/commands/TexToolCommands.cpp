/*
 * Supplies the commands for TeX helpers, spelling, comment marks, environment templates and
 * backups, and builds the menu parts that show them. The table holds the texts and identifiers;
 * the builders below refer to its rows by key and decide order, grouping and popup titles. The
 * main menu and the right-click menu share the template list, but use different keys where their
 * wording differs. Keys are plain strings that the compiler does not check against the table, so a
 * renamed row needs its builders changed too.
 */
#include "commands/CommandSpec.h"
#include "commands/TexToolMenus.h"
#include "frame/MenuLayout.h"

#include <array>

namespace tsk {

// The right-click menu shows some of these commands under other texts; those
// have a second key with the same identifiers and no shortcut.
std::span<const CommandSpec> texToolCommands() {
    // A right-click row stands after the row it repeats, so a search by identifier meets the main
    // one first: of WinTpic and WinTpicContext, both 32787 and 32793, findById reaches WinTpic,
    // which has the prompts. SpellDescription has no English identifier or texts and must stay out
    // of English menus. The template rows have no prompts, so prompt() is empty for them.
    static const std::array<CommandSpec, 27> table{{
        {"WinTpic",
         32787,
         32793,
         "WinTpic (&W)",
         "WinTpic (&W)",
         {},
         {},
         "TeX 用描画ソフト WinTpic を起動します。\nWinTpic",
         "Start WinTpic\nWinTpic"},
        {"WinTpicContext", 32787, 32793, "WinTpic \tCtrl+&W", "WinTpic \tCtrl+&W"},
        {"ISpell", 32789, 32795, "ISpell( &I ) \tCtrl+&I", "ISpell( &I ) \tCtrl+&I", "Ctrl+I",
         "Ctrl+I", "ISpell で英語のスペルチェックをします。\nISpell",
         "Check the spelling with ISpell\nISpell"},
        {"ISpellContext", 32789, 32795, "ISpell( &I ) \tCtrl+&I", "ISpell ( &I ) \tCtrl+&I"},
        {"SpellDictionary",
         32868,
         32869,
         "英語辞書の切替 （米<->英）",
         "US/UK-Dictionary",
         {},
         {},
         "ISpell の辞書を米語と英語で切り替えます。",
         "Switch the ISpell dictionary (US/UK)"},
        {"SpellDescription",
         32982,
         0,
         "ISpell の設定表示・非表示",
         {},
         {},
         {},
         "スペルチェックの前に ISpell の説明を表示するかどうかを切り替えます。"},
        {"CommandPrompt",
         32934,
         32941,
         "コマンドプロンプト",
         "Command Prompt",
         {},
         {},
         "コンパイルするファイルのフォルダでコマンドプロンプトを開きます。\nコマンドプロンプト",
         "Open a command prompt in the folder of the compiled file\nCommand Prompt"},
        {"SearchWeb", 33096, 33097, "Google で検索 (&G) \tCtrl+&G",
         "Serch in Google (&G) \tCtrl+&G", "Ctrl+G", "Ctrl+G", "選択範囲を Google で検索します。",
         "Search the selection in Google"},
        {"CommentSelection",
         32821,
         32833,
         "行頭に %% 付加",
         "Add %:%  Comment",
         {},
         {},
         "選択範囲の行頭に %% を付けてコメントにします。",
         "Comment out the selected lines"},
        {"CommentSelectionContext", 32821, 32833, "%% 付加", "Add %;%"},
        {"UncommentSelection",
         32822,
         32834,
         "選択範囲の %% 削除",
         "Remove %:%  Uncomment",
         {},
         {},
         "選択範囲の %% を削除します。",
         "Remove %% from the selection"},
        {"UncommentSelectionContext", 32822, 32834, "%% 削除", "Remove %;%"},
        {"RemoveCommentLines",
         33018,
         33019,
         "全コメント行削除",
         "Remove All Comment Lines",
         {},
         {},
         "% で始まるコメント行を全て削除します。",
         "Remove all lines starting with %"},
        {"TemplateEqnarrayStar", 33020, 33031, "equnarray* 式揃え・番号無し", "equnarray* "},
        {"TemplateEqnarray", 33021, 33033, "equnarray 式揃え・番号有り", "equnarray "},
        {"TemplateEquation", 33022, 33032, "equation 式番号有り", "equation "},
        {"TemplateEnumerate", 33028, 33034, "enumerate 箇条書き・番号有り", "enumerate"},
        {"TemplateItemize", 33029, 33035, "itemize 箇条書き・番号無し", "itemize"},
        {"TemplateArray", 33024, 33036, "array 表組み・式中", "array"},
        {"TemplateTabular", 33023, 33037, "tabular 表組み･文中", "tabular"},
        {"TemplateCenter", 33025, 33038, "center 中央揃え", "center"},
        {"TemplateFlushRight", 33026, 33039, "flushright 右揃え", "flushright"},
        {"TemplateFlushLeft", 33027, 33040, "flushleft 左揃え", "flushleft"},
        {"TemplateDocument", 33030, 33041, "document 本文", "document"},
        {"RegisterTeXFile",
         32814,
         32830,
         "別ファイル登録",
         "Regist Another File",
         {},
         {},
         "開いているファイルの代わりにコンパイルするファイルを登録します。\n別ファイル登録",
         "Register another file to compile instead of this one\nRegist Another File"},
        {"ReleaseTeXFile",
         32815,
         32831,
         "別ファイルの解除",
         "Unregist Another File",
         {},
         {},
         "登録した別ファイルを解除します。\n別ファイルの解除",
         "Release the registered file\nUnregist Another File"},
        {"DeleteBackups",
         32865,
         32866,
         "バックアップの削除",
         "Delete Backup",
         {},
         {},
         "フォルダにあるバックアップファイル (*.bak) を削除します。\nバックアップの削除",
         "Delete the backup files (*.bak) of the folder\nDelete Backup"},
    }};
    return table;
}

namespace {

// Kept in the unnamed namespace because EditCommands.cpp defines a helper of the same name and
// signature, and the two would otherwise clash at link time.
MenuEntry command(std::string_view key) {
    return {MenuEntry::Kind::Command, key};
}

MenuEntry separator() {
    return {MenuEntry::Kind::Separator, {}};
}

// Used by both the main and the right-click menu, so a template added here shows up in each at the
// same place.
std::vector<MenuEntry> templateEntries() {
    return commandEntries({"TemplateEqnarrayStar", "TemplateEqnarray", "TemplateEquation",
                           "TemplateEnumerate", "TemplateItemize", "TemplateArray",
                           "TemplateTabular", "TemplateCenter", "TemplateFlushRight",
                           "TemplateFlushLeft", "TemplateDocument"});
}

} // namespace

std::vector<MenuEntry> texToolMenuEntries(bool english) {
    // Built beforehand because its length depends on the language: two entries in English, three
    // in Japanese, where SpellDescription has a text.
    std::vector<MenuEntry> spell{command("ISpell"), command("SpellDictionary")};
    if (!english)
        spell.push_back(command("SpellDescription"));
    // The leading separator divides these entries from what the caller has put before them. The
    // popup titles are written here because popups have no command row. spell is moved into its
    // popup and must not be used afterwards.
    return {separator(),
            command("WinTpic"),
            {MenuEntry::Kind::Popup, "ISpell( &I )", std::move(spell)},
            separator(),
            {MenuEntry::Kind::Popup, english ? "TeX Commands: Enumerate" : "環境コマンド",
             templateEntries()},
            command("CommentSelection"),
            command("UncommentSelection"),
            command("RemoveCommentLines"),
            separator(),
            command("RegisterTeXFile"),
            command("ReleaseTeXFile")};
}

// The language is ignored, since the entry holds only a key and the command's own text() can give
// either wording.
std::vector<MenuEntry> texToolHelpEntries(bool) {
    return {command("CommandPrompt")};
}

std::vector<MenuEntry> texToolSettingsEntries(bool) {
    return {command("DeleteBackups")};
}

// Four entries use the Context rows for their right-click wording, rather than the contextText
// fields that Redo uses. RemoveCommentLines is shared with the main menu, and among these builders
// only this one offers SearchWeb.
std::vector<MenuEntry> texToolContextEntries(bool english) {
    return {separator(),
            {MenuEntry::Kind::Popup, english ? "TeX: Enumerate Commands" : "TeX 環境コマンド",
             templateEntries()},
            command("CommentSelectionContext"),
            command("UncommentSelectionContext"),
            command("RemoveCommentLines"),
            separator(),
            command("WinTpicContext"),
            command("ISpellContext"),
            command("SearchWeb")};
}

} // namespace tsk
