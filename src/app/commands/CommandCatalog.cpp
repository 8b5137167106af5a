/*
 * Joins the modules' command tables into one list on first use and searches it from front to back,
 * so returned pointers stay valid for the program's life.
 */
#include "commands/CommandCatalog.h"

namespace tsk {

const std::vector<CommandSpec>& CommandCatalog::all() {
    static const std::vector<CommandSpec> commands = [] {
        std::vector<CommandSpec> joined;
        for (auto table : {fileCommands(), appCommands(), editCommands(), texCommands(),
                           exportCommands(), calcCommands(), viewCommands(), assistCommands(),
                           encodingCommands(), texToolCommands(), launchCommands(),
                           recoveryCommands(), paneCommands(), printCommands(), pdfCommands()})
            joined.insert(joined.end(), table.begin(), table.end());
        return joined;
    }();
    return commands;
}

const CommandSpec* CommandCatalog::find(std::string_view key) {
    for (const CommandSpec& command : all()) {
        if (command.key == key)
            return &command;
    }
    return nullptr;
}

// Either language's identifier matches. Rows may share one: of ExportHtml and ExportHtmlHelp, both
// 33014, the scan meets ExportHtml first because its row stands earlier.
const CommandSpec* CommandCatalog::findById(int id) {
    for (const CommandSpec& command : all()) {
        if (command.idJa == id || command.idEn == id)
            return &command;
    }
    return nullptr;
}

} // namespace tsk
