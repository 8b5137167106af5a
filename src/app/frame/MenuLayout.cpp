/*
 * Builds the menu bar and the editing right-click menu as trees of MenuEntry values, in Japanese
 * or English. Small helpers make single entries, append joins in the lists that the feature
 * modules contribute, and menuBar puts the popups in order. mainMenu keeps one finished bar per
 * language, while editingContextMenu makes its list anew on each call.
 */
#include "frame/MenuLayout.h"

#include "assist/AssistMenus.h"
#include "commands/TexToolMenus.h"
#include "export/ExportMenus.h"
#include "launch/LaunchMenus.h"
#include "print/PrintMenus.h"

namespace tsk {

namespace {

// The entry holds only a view of the key, so the characters must outlive it; the string literals
// passed here do.
MenuEntry command(std::string_view key) {
    return {MenuEntry::Kind::Command, key};
}
MenuEntry separator() {
    return {MenuEntry::Kind::Separator, {}};
}
// A place mark without text: the finished bar is kept for good, so it can't hold the file names
// themselves.
MenuEntry recentFiles() {
    return {MenuEntry::Kind::RecentFiles, {}};
}
MenuEntry popup(std::string_view title, std::vector<MenuEntry> children) {
    return {MenuEntry::Kind::Popup, title, std::move(children)};
}

// Takes the list by value, so what a module returns is moved in, not copied. Order is kept, and an
// empty list adds nothing.
void append(std::vector<MenuEntry>& entries, std::vector<MenuEntry> more) {
    for (MenuEntry& entry : more)
        entries.push_back(std::move(entry));
}

MenuEntry withEntries(MenuEntry menu, std::vector<MenuEntry> more) {
    append(menu.children, std::move(more));
    return menu;
}

std::vector<MenuEntry> fileMenu(bool english) {
    std::vector<MenuEntry> entries{command("FileNew"), command("FileNewUtf8"), command("FileOpen")};
    append(entries, launchFileEntries());
    append(entries, {command("FileSave"), command("FileSaveAs"), separator()});
    append(entries, encodingFileEntries(english));
    append(entries, exportFileEntries(english));
    append(entries, printFileEntries());
    append(entries, {command("BackupMode"), command("Utf8Native"), command("NewEncodingUtf8"),
                     separator(), recentFiles(), separator(), command("AppExit")});
    return entries;
}

std::vector<MenuEntry> helpMenu(bool english) {
    std::vector<MenuEntry> entries = launchHelpEntries(english);
    append(entries, exportHelpEntries(english));
    append(entries, texToolHelpEntries(english));
    std::vector<MenuEntry> settings = texSettingsEntries(english);
    append(settings, exportSettingsEntries(english));
    append(settings, texToolSettingsEntries(english));
    append(settings, assistSettingsEntries(english));
    // Gathered before the popup is made, so that no empty Settings popup appears when no module
    // contributes.
    if (!settings.empty())
        entries.push_back(popup(english ? "Settings" : "設定", std::move(settings)));
    if (!entries.empty())
        entries.push_back(separator());
    entries.push_back(command("AppAbout"));
    return entries;
}

std::vector<MenuEntry> menuBar(bool english) {
    std::vector<MenuEntry> bar{
        popup(english ? "File (&F)" : "ファイル (&F)", fileMenu(english)),
        editMenu(english),
        viewMenu(english),
        withEntries(texMenu(english), texToolMenuEntries(english)),
        calcMenu(english),
        popup("Language", {command("Language")}),
        popup(english ? "Help (&H)" : "ﾍﾙﾌﾟ (&H)", helpMenu(english)),
    };
    // A popup left without children is dropped: if only calcMenu came back empty, the bar would
    // have six popups, not seven.
    std::erase_if(bar, [](const MenuEntry& entry) { return entry.children.empty(); });
    return bar;
}

} // namespace

std::vector<MenuEntry> editingContextMenu(bool english) {
    std::vector<MenuEntry> entries{
        command("Undo"),
        command("Redo"),
        separator(),
        command("Cut"),
        command("Copy"),
        command("Paste"),
        command("SelectAll"),
        separator(),
        command("TexPdfShow"),
        command("TexPdf"),
        command("ShowPdf"),
        popup(english ? "&TeX Compile, Viewer" : "&TeX コンパイル・表示関係",
              {command("TexCompile"), command("ShowDvi"), command("MakePdf")}),
        separator(),
        command("ToHead"),
        command("ToEnd"),
        command("LineJump"),
        separator(),
        command("CalcMode")};
    append(entries, texToolContextEntries(english));
    return entries;
}

// The first call builds both bars, whichever language is asked for. Later calls return the same
// objects, so callers may keep the reference.
const std::vector<MenuEntry>& mainMenu(bool english) {
    static const std::vector<MenuEntry> japanese = menuBar(false);
    static const std::vector<MenuEntry> englishMenu = menuBar(true);
    return english ? englishMenu : japanese;
}

} // namespace tsk
