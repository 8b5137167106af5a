#pragma once

#include <span>
#include <string_view>

namespace tsk {

// One command of both interface languages: its identifier in each resource
// set, the menu text (a tab separates the shown shortcut), the accelerators in
// QKeySequence's portable form ("; " between several keys) and the status-bar
// prompt. Editing keys (Home, Page Down, ...) are the editor's own: they work
// only while the text has the focus.
struct CommandSpec {
    std::string_view key;
    int idJa;
    int idEn;
    std::string_view textJa;
    std::string_view textEn;
    std::string_view acceleratorJa = {};
    std::string_view acceleratorEn = {};
    std::string_view promptJa = {};
    std::string_view promptEn = {};
    bool editorKey = false;
    // The right-click menus' own text, where it differs from the main menu's.
    std::string_view contextTextJa = {};
    std::string_view contextTextEn = {};

    std::string_view text(bool english) const { return english ? textEn : textJa; }
    std::string_view accelerator(bool english) const {
        return english ? acceleratorEn : acceleratorJa;
    }
    std::string_view contextText(bool english) const {
        std::string_view own = english ? contextTextEn : contextTextJa;
        return own.empty() ? text(english) : own;
    }
    std::string_view prompt(bool english) const { return english ? promptEn : promptJa; }
    int id(bool english) const { return english ? idEn : idJa; }
};

// Each module of commands lists its own table; the catalog joins them.
std::span<const CommandSpec> fileCommands();
std::span<const CommandSpec> appCommands();
std::span<const CommandSpec> editCommands();
std::span<const CommandSpec> texCommands();
std::span<const CommandSpec> exportCommands();
std::span<const CommandSpec> calcCommands();
std::span<const CommandSpec> viewCommands();
std::span<const CommandSpec> encodingCommands();
std::span<const CommandSpec> texToolCommands();
std::span<const CommandSpec> assistCommands();
std::span<const CommandSpec> launchCommands();
std::span<const CommandSpec> recoveryCommands();
std::span<const CommandSpec> paneCommands();
std::span<const CommandSpec> printCommands();
std::span<const CommandSpec> pdfCommands();

} // namespace tsk
