/*
 * Starts outside programs for the editor and tells the user when WinTpic, the description or the
 * spell script cannot be used. The spell check waits for its terminal, because it has to decide
 * afterwards whether to reload the document; the other launches are detached and the editor
 * carries on. The order of a spell check matters: description window, save, run, comparison of
 * backup times, reload. Two flags read from the settings at construction steer it, and the toggles
 * change flag and setting together.
 */
#include "tex/AuxTools.h"

#include "document/Document.h"
#include "document/SplitPath.h"
#include "process/ProcessRunner.h"
#include "process/ProgramSearch.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace tsk {

namespace {

// SearchWeb counts a shellOpen result as success only above this value, so 32 itself already leads
// to the next browser.
constexpr int kShellOpenFailed = 32;

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Percent-encodes every byte but the unreserved characters of a URI.
std::string percentEncoded(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // Reading each byte as unsigned char keeps values from 0x80 up positive, so both halves index
    // kHex within 0 to 15. A blank (0x20) becomes "%20" and the byte 0xE3 becomes "%E3".
    for (unsigned char byte : bytes) {
        bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                          byte == '.' || byte == '~';
        if (unreserved) {
            encoded += char(byte);
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

} // namespace

AuxTools::AuxTools(ProcessRunner& runner, Prompter& prompter, SettingsStore& settings,
                   std::string instDir, std::string editorProgram, std::string terminal,
                   bool english)
    : runner_(runner), prompter_(prompter), settings_(settings), instDir_(std::move(instDir)),
      editorProgram_(std::move(editorProgram)), terminal_(std::move(terminal)), english_(english),
      m_nSplDic(settings.GetProfileInt("Settings", "SplDic", 1)),
      m_nSpell(settings.GetProfileInt("Settings", "Spell", 1)) {}

std::string AuxTools::DefaultTerminal() {
    const char* path = std::getenv("PATH");
    std::string searchPath = path ? path : defaultSearchPath();
    std::error_code error;
    std::string here = std::filesystem::current_path(error).string();
    for (const char* candidate : {"x-terminal-emulator", "xterm"}) {
        std::string found = findOnSearchPath(candidate, searchPath, here);
        if (!found.empty())
            return found;
    }
    // With neither program found the bare name is returned, so the caller still gets a non-empty
    // command.
    return "xterm";
}

std::string AuxTools::SearchUrl(std::string_view host, std::string_view query,
                                TextEncoding encoding) {
    // Conversion to UTF-8 comes before the encoding because percentEncoded works on bytes; the
    // host goes in just as it is given.
    return "https://" + std::string(host) + "/search?q=" + percentEncoded(encoding.toUtf8(query));
}

void AuxTools::LaunchWinTpic(const std::string& documentFolder) {
    const std::string program = instDir_ + "/WinTpic/wtpic";
    // A missing program and a failed start end in the same message, since the start is not even
    // tried when the file is not executable.
    if (isExecutableFile(program) && runner_.startDetached({program, {}, documentFolder, {}}))
        return;
    prompter_.message(english_
                          ? "Failed to find WinTpic (wtpic) !\n Please install as [" + program + "]"
                          : "TeX 用描画ソフト WinTpic がありません！\n " + program +
                                " にインストールして下さい。");
}

void AuxTools::showDescription() {
    const std::string description = instDir_ + "/HelpSpl.log";
    if (m_nSpell != 1 || !fileExists(description))
        return;
    WaitCursor wait(prompter_);
    if (!runner_.startDetached({editorProgram_, {"-w0", "-m0", description}, instDir_, {}}))
        prompter_.message("Failed to show the description");
}

// Where ispell keeps the words the user adds: $WORDLIST, else a file named
// after the dictionary in the home folder.
std::string AuxTools::personalDictionary() const {
    const char* wordList = std::getenv("WORDLIST");
    // A WORDLIST that is set but empty counts as unset.
    if (wordList && *wordList)
        return wordList;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") +
           (m_nSplDic == 1 ? "/.ispell_american" : "/.ispell_british");
}

std::string AuxTools::spellScript() const {
    return instDir_ + (m_nSplDic == 1 ? "/ISpell/ispell_us.sh" : "/ISpell/ispell_uk.sh");
}

void AuxTools::RunSpellCheck(Document& document) {
    showDescription();
    if (document.IsModified()) {
        document.SaveModified();
        // Still modified after SaveModified means that the file on disk lacks edits shown in the
        // editor. ISpell works on the disk file, so the check stops here.
        if (document.IsModified())
            return;
    }
    document.RefreshDocumentFileTime();
    const std::string path = document.GetPathName();
    const std::string script = spellScript();
    int result = -1;
    if (!fileExists(script)) {
        prompter_.message(english_ ? "Not find ispell_us.sh or ispell_uk.sh!\n Please set the "
                                     "ISpell directry as \n" +
                                         instDir_ + "/ISpell !!"
                                   : "ispell_us.sh (米) または ispell_uk.sh (英) "
                                     "ファイルが見つかりません！\nISpell のフォルダを " +
                                         instDir_ + " に置いて下さい！！");
    } else {
        const std::string backup = path + ".bak";
        // The backup's time is taken before and after the run, since a newer backup is the sign
        // that ISpell rewrote the file. No backup before and one after counts as changed; equal
        // times, or no backup afterwards, do not.
        std::optional<std::int64_t> backupBefore = DocumentFile::modificationTime(backup);
        PathParts parts = SplitPath(path);
        // The script gets the bare file name, so the terminal has to start in the document's
        // folder.
        result =
            runner_.runAndWait({terminal_, {"-e", script, parts.fileName()}, parts.folder, {}});
        std::optional<std::int64_t> backupAfter = DocumentFile::modificationTime(backup);
        bool changed = backupAfter && (!backupBefore || *backupAfter > *backupBefore);
        if (result == 0 && changed) {
            PathParts dictionary = SplitPath(personalDictionary());
            prompter_.message(english_ ? "The original file is saved as *.bak by ISpell. "
                                         "\nPersonal dictionary is in " +
                                             dictionary.folder + " as " + dictionary.fileName()
                                       : "ISpell により、更新前のファイルは *.bak "
                                         "という名前で保存されてます。\n個人辞書は " +
                                             dictionary.folder + " に " + dictionary.fileName() +
                                             " として作られます。");
            WaitCursor wait(prompter_);
            document.OnOpenDocument(path);
        }
    }
    // Reached even when the script was missing or nothing was changed.
    document.UpdateAllViews(nullptr, 0);
}

void AuxTools::OpenCommandPrompt(const std::string& compileFolder) {
    runner_.startDetached({terminal_, {}, compileFolder, {}});
}

void AuxTools::SearchWeb(std::string_view selection, TextEncoding encoding) {
    const std::string url =
        SearchUrl(settings_.GetProfileString("Settings", "SearchHost", "www.google.com"), selection,
                  encoding);
    // Each further browser is tried only when the one before it failed to start; the result of the
    // last attempt is not looked at.
    if (runner_.shellOpen(url) > kShellOpenFailed)
        return;
    if (runner_.startDetached({"firefox", {url}, {}, {}}))
        return;
    runner_.startDetached({"sensible-browser", {url}, {}, {}});
}

void AuxTools::ToggleDictionary() {
    // Subtracting from 1 swaps 0 and 1. Writing the result back lets the next AuxTools begin with
    // the same dictionary.
    m_nSplDic = 1 - m_nSplDic;
    settings_.WriteProfileInt("Settings", "SplDic", m_nSplDic);
}

void AuxTools::ToggleDescription() {
    m_nSpell = 1 - m_nSpell;
    settings_.WriteProfileInt("Settings", "Spell", m_nSpell);
}

} // namespace tsk
