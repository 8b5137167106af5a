#pragma once

#include "tex/CompileTarget.h"
#include "tex/KnownTexFolders.h"

#include <optional>
#include <string>
#include <vector>

namespace tsk {

class Prompter;
class ProcessRunner;
class SettingsStore;
class TexDialogs;
struct TexMessage;

// The tool settings as the view holds them in memory (section "Settings").
struct TexToolValues {
    std::string tex;        // "TeX": compiler, a program name or a full path
    std::string texInstDir; // "TeXInstDir": the compiler's folder with trailing '/'
    std::string dviPdf;     // "DviPdf"
    std::string bib;        // "Bib"
    std::string mkIdx;      // "MkIdx"
    std::string mkIdxOpt;   // "MkIdxOpt": options before the base name
    int mkIdxNvr = 0;       // "MkIdxNvr": 1 = no options dialog before each run
    std::string inputName;  // "inputname": the input-assist command file
};

// Where the TeX programs are and how they are chosen; runs BibTeX and
// MakeIndex with their fallbacks. Every program runs in the folder of the
// current run target, with the target's base name as last argument and
// PTEX_KANJI_ENC in its environment: that alone tells platex, uplatex,
// pbibtex, upbibtex and mendex how the files are encoded, "utf8" included.
class TexTools {
public:
    static constexpr const char* kDefaultTeX = "platex";
    static constexpr const char* kDefaultDviPdf = "dvipdfmx";
    static constexpr const char* kDefaultBib = "pbibtex";
    static constexpr const char* kDefaultMkIdx = "mendex";
    static constexpr const char* kDefaultMkIdxDialogOptions = "-s myindex";
    // What a run refused after a stop reports: a program ended by SIGTERM.
    static constexpr int kStoppedExit = 128 + 15;

    TexTools(SettingsStore& settings, Prompter& prompter, ProcessRunner& runner,
             TexDialogs& dialogs, bool english, std::string instDir,
             std::vector<std::string> knownFolders = KnownTexFolders::standard());

    const TexToolValues& values() const { return values_; }
    bool english() const { return english_; }

    void setRunTarget(const CompileTarget& target, const std::string& kanjiEncoding);
    const CompileTarget& runTarget() const { return target_; }

    // Runs the compiler on the target's base name; counts the runs that started.
    int runCompiler();
    // The program runCompiler starts: the one a document chose for this
    // compile, else the TeX value.
    std::string compiler() const {
        return programOverride_.empty() ? values_.tex : programOverride_;
    }
    // A program the document chose for this compile only; empty for none.
    void setProgramOverride(std::string program) { programOverride_ = std::move(program); }
    bool hasProgramOverride() const { return !programOverride_.empty(); }
    // True while the TeX value comes from the document's first line.
    bool compilerFromFirstLine() const { return fromFirstLine_; }
    // With synchronisation on, the compiler also writes the ".synctex.gz"
    // that links the PDF to the sources ("-synctex=1").
    void setSyncTex(bool on) { syncTex_ = on; }
    bool syncTex() const { return syncTex_; }
    int compilerRuns() const { return compilerRuns_; }
    void resetCompilerRuns() { compilerRuns_ = 0; }
    // True while an outside program runs: no TeX command may start then.
    bool isRunningProgram() const { return running_; }
    // True once the user stopped the command: it ends without another
    // program, message or dialog (see ProcessRunner::stopped).
    bool stopped() const;
    // Tells the console why the next program runs.
    void note(const std::string& line);

    void CompilerFromFirstLine(const std::string& text);
    bool FindTeXCompiler();
    bool RunBibTeX();
    bool RunMakeIndex();
    int FindDviPdf(const std::string& option);
    int RunDviPdf(const std::string& option);

    bool ChooseTeXCompiler();
    bool ChooseDviPdf();
    bool ChooseBibTeX();
    bool ChooseMakeIndex();

    // The commands of the settings menu.
    void ChangeTeXCompiler();
    void ChangeInputFile();
    // The options box; while no options are stored it offers the example
    // "-s myindex" only when `documentFolder` holds myindex.ist.
    bool MakeIndexOptions(const std::string& documentFolder);

private:
    struct AuxTool;

    int run(const std::string& program, const std::vector<std::string>& arguments);
    std::string baseArgument() const;
    std::vector<std::string> compilerArguments() const;
    std::vector<std::string> dviPdfArguments(const std::string& option) const;
    bool runAuxTool(const AuxTool& tool, const std::vector<std::string>& arguments);
    int runAux(const std::string& program, const std::vector<std::string>& arguments);
    std::string utf8Twin(const std::string& program) const;
    bool chooseProgram(const TexMessage& question, const char* key, const char* defaultValue,
                       std::string TexToolValues::*value);
    std::optional<std::string> chooseExecutable(const std::string& folder);
    void resetCompiler();
    void say(const TexMessage& message);
    void sayFailure(const AuxTool& tool, const TexMessage& otherwise);
    std::string missingIndexStyleText() const;
    void write(const char* key, const std::string& value);

    SettingsStore& settings_;
    Prompter& prompter_;
    ProcessRunner& runner_;
    TexDialogs& dialogs_;
    bool english_;
    std::string instDir_;
    std::vector<std::string> knownFolders_;
    TexToolValues values_;
    CompileTarget target_;
    std::string kanjiEncoding_ = "sjis";
    int compilerRuns_ = 0;
    bool running_ = false;
    bool syncTex_ = false;
    std::string programOverride_;
    bool fromFirstLine_ = false;
};

} // namespace tsk
