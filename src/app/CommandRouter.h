#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tsk {

struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// Delivers commands to their handlers in the order view, document, frame,
// application: the first level that handles a command takes it. A command
// nobody handles is disabled.
class CommandRouter {
public:
    enum class Level { View, Document, Frame, App };
    using Handler = std::function<void()>;
    using UpdateRule = std::function<void(CommandState&)>;

    void add(Level level, std::string_view key, Handler handler, UpdateRule rule = {});
    void remove(Level level, std::string_view key);

    bool execute(std::string_view key) const;
    CommandState state(std::string_view key) const;
    bool handles(std::string_view key) const { return find(key) != nullptr; }

private:
    struct Route {
        Handler handler;
        UpdateRule rule;
    };
    const Route* find(std::string_view key) const;

    std::map<std::pair<std::string, Level>, Route, std::less<>> routes_;
};

} // namespace tsk
