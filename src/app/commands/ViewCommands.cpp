/*
 * Supplies the table of view, caret-movement and window commands and assembles the View menu. The
 * two are tied together by key strings alone: a menu entry carries a key such as "Font", while
 * labels, shortcuts and descriptions sit in the table row of that name. The menu also reaches
 * beyond this table, since keys such as Recovery and PdfPreview have no row here. The table is
 * constant, and viewMenu() builds a fresh menu on each call.
 */
#include "assist/AssistMenus.h"
#include "commands/CommandSpec.h"
#include "frame/MenuLayout.h"
#include "print/PrintMenus.h"

#include <array>

namespace tsk {

// The span points into static storage, so it stays valid after the call and the caller owns
// nothing.
std::span<const CommandSpec> viewCommands() {
    // The array size has to follow the number of rows: one row too many does not compile. Japanese
    // texts and shortcuts stand before their English counterparts. A shortcut shown after the tab
    // in a label is written again in the shortcut fields, so changing Ctrl+B for TeXBar means four
    // edits in its row. Semicolons separate alternative shortcuts, as in "Home; Alt+Up". The six
    // caret-movement rows, ToHead to PageUp, are the only ones that set the trailing flag.
    static const std::array<CommandSpec, 21> table{{
        {"TeXBar", 32855, 32857, "TeX バーの表示 (&B)\tCtrl+B", "TeX Bar (&B) \tCtrl+B", "Ctrl+B",
         "Ctrl+B", "TeX ツールバーの表示と非表示を切り替えます。\nTeX バー",
         "Show or hide the TeX toolbar\nTeX Bar"},
        {"RestoreWindow",
         32873,
         32874,
         "ウィンドウ復元",
         "Restore Window",
         {},
         {},
         "ウィンドウを復元用の位置と大きさに戻します。\nウィンドウ復元",
         "Move the window to the restore placement\nRestore Window"},
        {"SetWindow",
         32878,
         32882,
         "復元ウィンドウの設定",
         "Set Window",
         {},
         {},
         "現在のウィンドウの位置と大きさを復元用に設定します。",
         "Store the present placement for Restore Window"},
        {"InsertKey", 32987, 32987, "挿入/上書", "Insert/Overwrite", "Ins", "Ins",
         "挿入モードと上書きモードを切り替えます。", "Toggle insert and overwrite mode"},
        {"Font",
         32780,
         32792,
         "フォント (&F)",
         "Font (&F)",
         {},
         {},
         "表示フォントを変更します。",
         "Change the font of the text"},
        {"WordWrap",
         32861,
         32862,
         "ワードラップ(&W)",
         "WordWrap(&W)",
         {},
         {},
         "ウィンドウの幅で行を折り返します。",
         "Wrap lines at the window's width"},
        {"TabStops",
         32802,
         32817,
         "タブ幅の変更 (&S)",
         "Tab Stops (&S)",
         {},
         {},
         "タブ幅を 8 文字と 4 文字で切り替えます。",
         "Switch the tab width between 8 and 4"},
        {"ReadOnly",
         32801,
         32816,
         "閲覧モード",
         "Read-Write",
         {},
         {},
         "閲覧モード（読取専用モード）の切替。\n読取り切替",
         "Change Read-Write mode\nRead-Write"},
        {"ToHead", 32806, 32820, "先頭へ", "To Head", "Home; Alt+Up", "Home; Alt+Up",
         "文書の先頭へ移動します。", "Move to the head of the text", true},
        {"ToEnd", 32807, 32824, "末尾へ", "To End", "End; Alt+Down", "End; Alt+Down",
         "文書の末尾へ移動します。", "Move to the end of the text", true},
        {"ToLineHead", 32809, 32826, "行頭へ", "To Line Head", "Ctrl+Left; Alt+Left",
         "Ctrl+Left; Alt+Left", "行の先頭へ移動します。", "Move to the head of the line", true},
        {"ToLineEnd", 32810, 32827, "行末へ", "To Line End", "Ctrl+Right; Alt+Right",
         "Ctrl+Right; Alt+Right", "行の末尾へ移動します。", "Move to the end of the line", true},
        {"PageDown", 32813, 32829, "次ページ", "Page Down", "PgDown; Ctrl+Down",
         "PgDown; Ctrl+Down", "1 画面下へ移動します。", "Move one page down", true},
        {"PageUp", 32812, 32828, "前ページ", "Page Up", "PgUp; Ctrl+Up", "PgUp; Ctrl+Up",
         "1 画面上へ移動します。", "Move one page up", true},
        {"CaretPosition",
         32926,
         32927,
         "カレット列位置維持",
         "Caret Position",
         {},
         {},
         "上下移動でカレットの列位置を保ちます。",
         "Keep the caret column on vertical moves"},
        {"Coloring",
         32798,
         32799,
         "色分け表示 (&C)",
         "Coloring (&C)",
         {},
         {},
         "TeX の特殊文字や改行・タブなどを色分けして表示します。",
         "Show TeX characters, line ends and tabs in colours"},
        {"PhysicalLineNo", 32883, 32885, "物理行番号表示 (&P)\tCtrl+3",
         "Physical Line No. (&P)\tCtrl+3", "Ctrl+3", "Ctrl+3", "画面の行ごとに行番号を表示します。",
         "Number every row of the screen"},
        {"LogicalLineNo", 32884, 32887, "論理行番号表示 (&L)\tCtrl+4",
         "Logical Line No. (&L)\tCtrl+4", "Ctrl+4", "Ctrl+4", "改行ごとに行番号を表示します。",
         "Number the lines between line feeds"},
        {"SetColor",
         32920,
         32921,
         "色の設定",
         "Set Color",
         {},
         {},
         "テキスト・背景・文字の色を設定します。",
         "Set colors of text, backgorund and characters."},
        {"RightClickMenu",
         32811,
         32811,
         "右ｸﾘｯｸメニュー変更 (&R)",
         "右ｸﾘｯｸメニュー変更 (&R)",
         {},
         {},
         "右クリックメニューを編集用と標準とで切り替えます。",
         {}},
        {"Outline", 33317, 33318, "アウトライン\tCtrl+7", "Outline\tCtrl+7", "Ctrl+7", "Ctrl+7",
         "見出し・ラベル・図表の一覧を表示します。\nアウトライン",
         "Show the headings, labels, figures and tables\nOutline"},
    }};
    return table;
}

// The language decides the popup title and whether RightClickMenu appears, and it is passed on to
// the print and assist helpers. The other entries are bare keys and the same in both languages.
MenuEntry viewMenu(bool english) {
    std::vector<MenuEntry> entries{
        {MenuEntry::Kind::Command, "Font"},
        {MenuEntry::Kind::Command, "WordWrap"},
        {MenuEntry::Kind::Command, "TabStops"},
        {MenuEntry::Kind::Command, "CaretPosition"},
        {MenuEntry::Kind::Separator, {}},
        {MenuEntry::Kind::Command, "Coloring"},
        {MenuEntry::Kind::Command, "SetColor"},
        {MenuEntry::Kind::Command, "PhysicalLineNo"},
        {MenuEntry::Kind::Command, "LogicalLineNo"},
        {MenuEntry::Kind::Command, "Recovery"},
        {MenuEntry::Kind::Separator, {}},
        {MenuEntry::Kind::Command, "TeXBar"},
        {MenuEntry::Kind::Command, "RestoreWindow"},
        {MenuEntry::Kind::Command, "SetWindow"},
    };
    std::vector<MenuEntry> printing = printViewEntries(english);
    // The position is counted from the top: begin() + 1 lies between Font and WordWrap, so print
    // entries P and Q give Font, P, Q, WordWrap. Putting another entry ahead of Font would move
    // the group, and an empty list changes nothing.
    entries.insert(entries.begin() + 1, printing.begin(), printing.end());
    // Left out of the English menu; the command's table row has no English description either.
    if (!english)
        entries.push_back({MenuEntry::Kind::Command, "RightClickMenu"});
    entries.push_back({MenuEntry::Kind::Separator, {}});
    for (const char* pane : {"SplitRow", "SplitColumn", "LogRow", "LogColumn", "LineJump"})
        entries.push_back({MenuEntry::Kind::Command, pane});
    entries.push_back({MenuEntry::Kind::Separator, {}});
    for (const char* pdf : {"PdfPreview", "ShowInPdf", "Outline"})
        entries.push_back({MenuEntry::Kind::Command, pdf});
    // These follow Outline directly, as no separator is added here; one that is wanted has to come
    // with the assist entries themselves.
    for (MenuEntry& entry : assistViewEntries(english))
        entries.push_back(std::move(entry));
    return {MenuEntry::Kind::Popup, english ? "View (&V)" : "表示 (&V)", entries};
}

} // namespace tsk
