/*
 * Describes the menus as plain trees of entries that name commands by key, without making any
 * widgets. Small helpers build the four kinds of entry; the main menu is kept in one tree per
 * language, while the context menu is built anew for each call.
 */
#include "MenuLayout.h"

#include "export/ExportMenus.h"

namespace tsk {

namespace {

// The entry holds a view of the key, not a copy, so the text must outlive it, as the string
// literals used here do.
MenuEntry command(std::string_view key) {
    return {MenuEntry::Kind::Command, key};
}
MenuEntry separator() {
    return {MenuEntry::Kind::Separator, {}};
}
MenuEntry recentFiles() {
    return {MenuEntry::Kind::RecentFiles, {}};
}
MenuEntry popup(std::string_view title, std::vector<MenuEntry> children) {
    return {MenuEntry::Kind::Popup, title, std::move(children)};
}

std::vector<MenuEntry> fileMenu() {
    return {command("FileNew"), command("FileOpen"),   command("FileSave"), command("FileSaveAs"),
            separator(),        command("BackupMode"), separator(),         recentFiles(),
            separator(),        command("AppExit")};
}

} // namespace

std::vector<MenuEntry> editingContextMenu(bool) {
    return {command("Undo"),       command("Redo"),   separator(),          command("Cut"),
            command("Copy"),       command("Paste"),  command("SelectAll"), separator(),
            command("TexPdfShow"), command("TexPdf"), command("ShowPdf"),   separator(),
            command("ToHead"),     command("ToEnd"),  separator(),          command("CalcMode")};
}

// Both trees are built on the first call and live until the program ends, so the returned
// reference stays valid.
const std::vector<MenuEntry>& mainMenu(bool english) {
    static const std::vector<MenuEntry> japanese{
        popup("ファイル (&F)", fileMenu()),
        popup("Language", {command("Language")}),
        popup("ﾍﾙﾌﾟ (&H)", {command("AppAbout")}),
    };
    static const std::vector<MenuEntry> englishMenu{
        popup("File (&F)", fileMenu()),
        popup("Language", {command("Language")}),
        popup("Help (&H)", {command("AppAbout")}),
    };
    return english ? englishMenu : japanese;
}

} // namespace tsk
