#include "commands/CommandCatalog.h"

namespace tsk {

const std::vector<CommandSpec>& CommandCatalog::all() {
    static const std::vector<CommandSpec> commands = [] {
        std::vector<CommandSpec> joined;
        for (auto table : {fileCommands(), appCommands(), editCommands(), texCommands(),
                           exportCommands(), calcCommands(), viewCommands()})
            joined.insert(joined.end(), table.begin(), table.end());
        return joined;
    }();
    return commands;
}

const CommandSpec* CommandCatalog::find(std::string_view key) {
    for (const CommandSpec& spec : all()) {
        if (spec.key == key)
            return &spec;
    }
    return nullptr;
}

const CommandSpec* CommandCatalog::findById(int id) {
    for (const CommandSpec& spec : all()) {
        if (spec.idJa == id || spec.idEn == id)
            return &spec;
    }
    return nullptr;
}

} // namespace tsk
