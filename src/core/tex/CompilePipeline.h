#pragma once

#include "tex/CompileChoice.h"

#include <string>
#include <vector>

namespace tsk {

class Prompter;
class SettingsStore;
class TexHost;
class TexTools;
struct TexMessage;

// Turns the compile target into a DVI file: saves the document, runs the
// compiler, then BibTeX, MakeIndex and reruns as the log and the auxiliary
// files ask, at most five compiler runs in all. The console is told why each
// rerun happens.
//
// Quick mode (setting "QuickCompile", on by default) decides by content: the
// compiler runs again after BibTeX only when the .bbl changed, MakeIndex runs
// only when the .idx differs from the text the .ind was made from (or the .ind
// is missing) and the compiler after it only when the .ind changed; one rerun
// serves BibTeX, a changed .aux and MakeIndex together. Off, every rerun
// follows the files' times and markers alone.
class CompilePipeline {
public:
    static constexpr int kMaxCompilerRuns = 5;
    static constexpr const char* kQuickCompileKey = "QuickCompile";

    CompilePipeline(TexHost& host, TexTools& tools, Prompter& prompter, SettingsStore& settings);

    // 1 on success, 0 on failure. Does nothing and fails while a TeX program
    // is already running, so that a compile never re-enters itself.
    int CompileDocument();

    // Compiler runs of the last compile.
    int lastCompilerRuns() const;

    // Sets the program of the next compiler runs from the document: its
    // "% !TeX program", else its first line (see TexTools). False, with the
    // program left as it was, when the magic comment names a program this
    // editor does not run.
    bool chooseProgram();
    // True when the chosen program writes the PDF itself (no DVI, no dvipdfmx).
    bool programMakesPdf();

    bool quickCompile() const { return quick_; }
    void toggleQuickCompile();

private:
    struct Snapshot;
    struct Ending;
    using Reasons = std::vector<const TexMessage*>;

    // The steps return true when the compile ends here without a word: the
    // user left TeX's prompt with x or stopped the command.
    int compileLatex();
    bool startTarget(const CompileTarget& target);
    bool findCompiler();
    bool bibliography(const Snapshot& before, int firstExit, Reasons& pending);
    bool index(Snapshot& before, Reasons& pending);
    bool decide(const TexMessage& reason, Reasons& pending);
    bool quitAfterRerun(const Reasons& reasons);
    int runAgain(const TexMessage& reason);
    bool refreshIndex(std::string& idxSeen);
    bool settleIndex(Snapshot& before, Ending& ending);
    bool contentsAndLabels(Snapshot& before, int firstExit, Ending& ending);
    int refreshLogPane(int result);
    bool userQuit() const;
    std::string readLog() const;
    std::string file(const char* extension) const;

    TexHost& host_;
    TexTools& tools_;
    Prompter& prompter_;
    SettingsStore& settings_;
    bool quick_;
    CompileChoice choice_;
};

} // namespace tsk
