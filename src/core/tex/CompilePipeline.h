#pragma once

#include <string>

namespace tsk {

class Prompter;
class SettingsStore;
class TexHost;
class TexTools;

// Turns the compile target into a DVI file: saves the document, runs the
// compiler, then BibTeX, MakeIndex and reruns as the log and the auxiliary
// files ask, at most five compiler runs in all.
class CompilePipeline {
public:
    static constexpr int kMaxCompilerRuns = 5;

    CompilePipeline(TexHost& host, TexTools& tools, Prompter& prompter, SettingsStore& settings);

    // 1 on success, 0 on failure. Does nothing and fails while a TeX program
    // is already running, so that a compile never re-enters itself.
    int CompileDocument();

    // Compiler runs of the last compile.
    int lastCompilerRuns() const;

private:
    struct Snapshot;

    int compileLatex();
    void bibliography(const Snapshot& before, int firstExit, bool& quit);
    void index(const Snapshot& before, bool& quit);
    int contentsAndLabels(Snapshot& before, int firstExit, bool& quit);
    int refreshLogPane(int result);
    bool userQuit() const;
    std::string readLog() const;
    std::string file(const char* extension) const;

    TexHost& host_;
    TexTools& tools_;
    Prompter& prompter_;
    SettingsStore& settings_;
};

} // namespace tsk
