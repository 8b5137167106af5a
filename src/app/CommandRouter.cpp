/*
 * Keeps handlers in a map keyed by command and level; execute and state both work on the route
 * that find returns. Whether a command is enabled is computed on each request, not stored.
 */
#include "CommandRouter.h"

namespace tsk {

void CommandRouter::add(Level level, std::string_view key, Handler handler, UpdateRule rule) {
    // Adding the same key and level again replaces the earlier handler and rule.
    routes_[{std::string(key), level}] = Route{std::move(handler), std::move(rule)};
}

void CommandRouter::remove(Level level, std::string_view key) {
    routes_.erase({std::string(key), level});
}

const CommandRouter::Route* CommandRouter::find(std::string_view key) const {
    for (Level level : {Level::View, Level::Document, Level::Frame, Level::App}) {
        auto found = routes_.find(std::pair<std::string, Level>{std::string(key), level});
        if (found != routes_.end())
            return &found->second;
    }
    return nullptr;
}

bool CommandRouter::execute(std::string_view key) const {
    const Route* route = find(key);
    // A command disabled by its rule stops here; it is not offered to the next level.
    if (!route || !state(key).enabled)
        return false;
    route->handler();
    return true;
}

CommandState CommandRouter::state(std::string_view key) const {
    const Route* route = find(key);
    if (!route)
        return CommandState{false, false};
    CommandState state;
    if (route->rule)
        route->rule(state);
    return state;
}

} // namespace tsk
