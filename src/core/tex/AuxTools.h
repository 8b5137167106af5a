#pragma once

#include "text/TextEncoding.h"

#include <string>
#include <string_view>

namespace tsk {

class Document;
class ProcessRunner;
class Prompter;
class SettingsStore;

// The programs started next to the editor: the TeX drawing program WinTpic,
// the ISpell spell check (a shipped script with the US or UK dictionary, run
// in a terminal window, after which a changed file is reloaded), a terminal
// in the compile folder, and a web search of the selection.
class AuxTools {
public:
    // `editorProgram` is this program (for the description window);
    // `terminal` the terminal emulator to use (DefaultTerminal()).
    AuxTools(ProcessRunner& runner, Prompter& prompter, SettingsStore& settings,
             std::string instDir, std::string editorProgram, std::string terminal, bool english);

    // x-terminal-emulator when there is one, else xterm.
    static std::string DefaultTerminal();
    // The search address for a selection in the document's encoding: the
    // query is its UTF-8 form percent-encoded, so blanks, quotes, "&", "#" and
    // line breaks stay part of it.
    static std::string SearchUrl(std::string_view host, std::string_view query,
                                 TextEncoding encoding = TextEncoding::ShiftJis());

    void LaunchWinTpic(const std::string& documentFolder);
    void RunSpellCheck(Document& document);
    void OpenCommandPrompt(const std::string& compileFolder);
    void SearchWeb(std::string_view selection, TextEncoding encoding = TextEncoding::ShiftJis());

    bool usDictionary() const { return m_nSplDic == 1; }
    bool showsDescription() const { return m_nSpell == 1; }
    void ToggleDictionary();
    void ToggleDescription();

private:
    void showDescription();
    std::string spellScript() const;
    std::string personalDictionary() const;

    ProcessRunner& runner_;
    Prompter& prompter_;
    SettingsStore& settings_;
    std::string instDir_;
    std::string editorProgram_;
    std::string terminal_;
    bool english_;
    int m_nSplDic;
    int m_nSpell;
};

} // namespace tsk
