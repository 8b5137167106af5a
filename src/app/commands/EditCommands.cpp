/*
 * Supplies the editing commands as a table and the Edit popup, which refers to them by key, so a
 * key must be spelled the same in both places.
 */
#include "commands/CommandSpec.h"
#include "frame/MenuLayout.h"

#include <array>

namespace tsk {

std::span<const CommandSpec> editCommands() {
    // Static, since the returned span only points at the array. Redo alone sets its own
    // right-click text, and only in English: contextText(false) finds the Japanese one empty and
    // falls back to textJa.
    static const std::array<CommandSpec, 9> table{{
        {"Undo", 32992, 32994, "元に戻す (&Z) \tCtrl+&Z", "Undo (&Z) \tCtrl+&Z", "Ctrl+Z",
         "Ctrl+Z"},
        {"Redo",
         32996,
         32995,
         "先へ戻す (&Y) \tCtrl+&Y",
         "Undo Forward (&Y) \tCtrl+&Y",
         "Ctrl+Y",
         "Ctrl+Y",
         {},
         {},
         false,
         {},
         "Undo Foward (&Y) \tCtrl+&Y"},
        {"Cut", 57635, 57638, "切り取り (&X) \tCtrl+&X", "Cut (&X) \tCtrl+&X", "Ctrl+X", "Ctrl+X"},
        {"Copy", 57634, 57639, "ｺﾋﾟｰ (&C) \tCtrl+&C", "Copy (&C) \tCtrl+&C", "Ctrl+C", "Ctrl+C"},
        {"Paste", 57637, 57648, "貼り付け (&V) \tCtrl+&V", "Paste (&V) \tCtrl+&V", "Ctrl+V",
         "Ctrl+V"},
        {"SelectAll", 57642, 57642, "すべて選択 (&A)", "Select All (&A)"},
        {"Find", 32853, 32854, "検索 (&F) \tF1/Ctrl+&F", "Find (&F) \tF1/Ctrl+&F", "F1; Ctrl+F",
         "F1; Ctrl+F"},
        {"Replace", 32845, 32858, "置換 (&R) \tF2/Ctrl+&R", "Replace (&R) \tF2/Ctrl+&R",
         "F2; Ctrl+R", "F2; Ctrl+R"},
        {"RepeatFind", 32859, 32860, "再検索・再置換", "Re-Find/Replace"},
    }};
    return table;
}

namespace {

MenuEntry command(std::string_view key) {
    return {MenuEntry::Kind::Command, key};
}

MenuEntry separator() {
    return {MenuEntry::Kind::Separator, {}};
}

} // namespace

// SelectAll is in the table but not in this popup. Only the title depends on the language here;
// the entries carry keys.
MenuEntry editMenu(bool english) {
    return {MenuEntry::Kind::Popup,
            english ? "Edit (&E)" : "編集 (&E)",
            {command("Undo"), command("Redo"), separator(), command("Cut"), command("Copy"),
             command("Paste"), separator(), command("Find"), command("Replace"),
             command("RepeatFind")}};
}

} // namespace tsk
