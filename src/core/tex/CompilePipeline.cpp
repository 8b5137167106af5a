#include "tex/CompilePipeline.h"

#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"
#include "tex/KanjiEncoding.h"
#include "tex/MagicComments.h"
#include "tex/RerunNote.h"
#include "tex/TexHost.h"
#include "tex/TexMessages.h"
#include "tex/TexTools.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>

namespace tsk {

namespace {

using FileTime = std::filesystem::file_time_type;

// Reads the whole file into `text`; a missing file leaves `text` as it was.
bool readWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Full precision: a rerun within the same second must still count as newer.
std::optional<FileTime> modificationTime(const std::string& path) {
    std::error_code error;
    auto time = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    return time;
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool holdsQuit(const std::string& log) {
    return contains(log, "\n? x") || contains(log, "\n? X");
}

} // namespace

struct CompilePipeline::Snapshot {
    bool tocExists = false;
    std::string tocText;
    bool auxExists = false;
    std::string auxText;
    std::optional<FileTime> dviTime;
    std::optional<FileTime> idxTime;
    // Quick mode: the .idx text the .ind was last made from (at first, the
    // text before the first run).
    std::string idxText;
};

// How the last compiler run of a compile ended, before the warning is told.
struct CompilePipeline::Ending {
    int last = 0;
    bool warning = false;
};

CompilePipeline::CompilePipeline(TexHost& host, TexTools& tools, Prompter& prompter,
                                 SettingsStore& settings)
    : host_(host), tools_(tools), prompter_(prompter), settings_(settings),
      quick_(settings_.GetProfileInt("Settings", kQuickCompileKey, 1) != 0) {}

void CompilePipeline::toggleQuickCompile() {
    quick_ = !quick_;
    settings_.WriteProfileInt("Settings", kQuickCompileKey, quick_ ? 1 : 0);
}

int CompilePipeline::lastCompilerRuns() const {
    return tools_.compilerRuns();
}

std::string CompilePipeline::file(const char* extension) const {
    return tools_.runTarget().file(extension);
}

std::string CompilePipeline::readLog() const {
    std::string log;
    readWholeFile(file(".log"), log);
    return log;
}

// Leaving TeX's error prompt with x and stopping the command in the console
// end the compile alike: failure, no message, no log pane refresh.
bool CompilePipeline::userQuit() const {
    return tools_.stopped() || holdsQuit(readLog());
}

int CompilePipeline::CompileDocument() {
    if (tools_.isRunningProgram())
        return 0;
    tools_.resetCompilerRuns();
    if (host_.isModified()) {
        host_.saveModified();
        struct stat status {};
        std::string path = host_.documentPath();
        if (!path.empty() && stat(path.c_str(), &status) == 0)
            host_.setDocumentFileTime(static_cast<std::int64_t>(status.st_mtime));
    }
    CompileTarget target = host_.compileTarget();
    tools_.setRunTarget(target, KanjiEncoding::forCompile(target, host_));
    if (host_.isModified())
        return refreshLogPane(0);
    if (!startTarget(target))
        return 0;
    if (!contains(tools_.compiler(), "latex")) {
        int exit = tools_.runCompiler();
        if (exit == -1)
            return findCompiler() && !tools_.stopped() ? 1 : 0;
        return tools_.stopped() ? 0 : 1;
    }
    return compileLatex();
}

bool CompilePipeline::chooseProgram() {
    std::string text = host_.documentText();
    tools_.CompilerFromFirstLine(text);
    auto program = MagicComments::read(text).program;
    if (program && !MagicComments::knownProgram(*program))
        return false;
    tools_.setProgramOverride(program ? tools_.values().texInstDir + *program : std::string());
    choice_.program = tools_.compiler();
    choice_.programRule = program ? CompileChoice::ProgramRule::MagicProgram
                          : tools_.compilerFromFirstLine() ? CompileChoice::ProgramRule::FirstLine
                                                           : CompileChoice::ProgramRule::Settings;
    return true;
}

bool CompilePipeline::programMakesPdf() {
    return chooseProgram() && MagicComments::programMakesPdf(tools_.compiler());
}

// Chooses the program, tells the console which rules chose the target and
// the program, and refuses a target or program the document names wrongly.
bool CompilePipeline::startTarget(const CompileTarget& target) {
    bool english = tools_.english();
    if (!chooseProgram()) {
        std::string program = MagicComments::read(host_.documentText()).program.value_or("");
        prompter_.message(formatTexMessage(choicemsg::kProgramUnknown.get(english), program));
        return false;
    }
    if (target.rule == CompileTarget::Rule::MagicRoot && !fileExists(target.path())) {
        prompter_.message(formatTexMessage(choicemsg::kRootMissing.get(english), target.path()));
        return false;
    }
    choice_.targetRule = target.rule;
    tools_.note(choice_.consoleLine(target, english));
    return true;
}

// A program the document chose is not searched for in other folders: the
// user learns that it cannot be started, and no setting changes.
bool CompilePipeline::findCompiler() {
    if (!tools_.hasProgramOverride())
        return tools_.FindTeXCompiler();
    prompter_.message(
        formatTexMessage(choicemsg::kProgramCannotStart.get(tools_.english()), tools_.compiler()));
    return false;
}

// In quick mode the reruns that BibTeX, a changed .aux and MakeIndex ask for
// wait until both have had their say, so that one run serves them all.
int CompilePipeline::compileLatex() {
    Snapshot before;
    before.tocExists = readWholeFile(file(".toc"), before.tocText);
    before.auxExists = readWholeFile(file(".aux"), before.auxText);
    const char* output = MagicComments::programMakesPdf(tools_.compiler()) ? ".pdf" : ".dvi";
    before.dviTime = modificationTime(file(output));
    before.idxTime = modificationTime(file(".idx"));
    readWholeFile(file(".idx"), before.idxText);

    int firstExit = tools_.runCompiler();
    if ((firstExit == -1 && !findCompiler()) || tools_.stopped())
        return 0;
    auto dviTime = modificationTime(file(output));
    if (!dviTime || (before.dviTime && *dviTime <= *before.dviTime))
        return refreshLogPane(0);
    if (userQuit())
        return 0;
    Reasons pending;
    bool quit = bibliography(before, firstExit, pending) || index(before, pending);
    if (!quit && !pending.empty())
        quit = quitAfterRerun(pending);
    if (quit)
        return 0;
    Ending ending;
    if (contentsAndLabels(before, firstExit, ending))
        return 0;
    if (quick_ && ending.last == 0 && settleIndex(before, ending))
        return 0;
    if (ending.last != 0)
        return refreshLogPane(0);
    if (ending.warning)
        prompter_.message(MessageRequest{texmsg::kLaTeXWarning.get(tools_.english()),
                                         texmsg::kWarningCaption, MessageButtons::Ok,
                                         MessageIcon::Exclamation});
    return refreshLogPane(1);
}

bool CompilePipeline::quitAfterRerun(const Reasons& reasons) {
    tools_.note(rerun::noteLine(tools_.compiler(), reasons, tools_.english()));
    return tools_.runCompiler() == 0 ? userQuit() : tools_.stopped();
}

int CompilePipeline::runAgain(const TexMessage& reason) {
    tools_.note(rerun::noteLine(tools_.compiler(), {&reason}, tools_.english()));
    return tools_.runCompiler();
}

// Quick mode adds the reason to `pending`; otherwise the rerun happens here.
bool CompilePipeline::decide(const TexMessage& reason, Reasons& pending) {
    if (quick_) {
        pending.push_back(&reason);
        return tools_.stopped();
    }
    return quitAfterRerun(Reasons{&reason});
}

bool CompilePipeline::bibliography(const Snapshot& before, int firstExit, Reasons& pending) {
    bool bibTeX = contains(readLog(), "No file " + tools_.runTarget().base + ".bbl");
    // A failed first run may have left a partial .aux; it counts as empty.
    std::string auxNow;
    if (!bibTeX) {
        if (firstExit == 0)
            readWholeFile(file(".aux"), auxNow);
        bibTeX = contains(auxNow, "\\bibdata");
    }
    if (!bibTeX) {
        if (before.auxExists && before.auxText != auxNow)
            return decide(rerun::kAuxChanged, pending);
        return false;
    }
    std::string bblBefore, bblNow;
    bool existed = readWholeFile(file(".bbl"), bblBefore);
    if (!tools_.RunBibTeX())
        return tools_.stopped();
    if (!quick_)
        return decide(rerun::kBibTeXRan, pending);
    bool exists = readWholeFile(file(".bbl"), bblNow);
    if (exists && (!existed || bblNow != bblBefore))
        pending.push_back(&rerun::kBblChanged);
    return false;
}

bool CompilePipeline::index(Snapshot& before, Reasons& pending) {
    if (quick_) {
        if (refreshIndex(before.idxText))
            pending.push_back(&rerun::kIndChanged);
        return tools_.stopped();
    }
    auto idxTime = modificationTime(file(".idx"));
    bool fresh = idxTime && (!before.idxTime || *idxTime > *before.idxTime);
    if (fresh && tools_.RunMakeIndex())
        return decide(rerun::kMakeIndexRan, pending);
    return tools_.stopped();
}

// MakeIndex runs when the .idx differs from the text the .ind was made from,
// or the .ind is missing; true when it changed the .ind.
bool CompilePipeline::refreshIndex(std::string& idxSeen) {
    std::string idx, indBefore, indNow;
    if (!readWholeFile(file(".idx"), idx))
        return false;
    bool indExisted = readWholeFile(file(".ind"), indBefore);
    if (indExisted && idx == idxSeen)
        return false;
    if (!tools_.RunMakeIndex())
        return false;
    idxSeen = idx;
    bool indExists = readWholeFile(file(".ind"), indNow);
    return indExists && (!indExisted || indNow != indBefore);
}

// Quick mode: the reruns for the table of contents and labels may move
// indexed text to other pages; the index then follows, within the limit.
bool CompilePipeline::settleIndex(Snapshot& before, Ending& ending) {
    if (tools_.compilerRuns() >= kMaxCompilerRuns || !refreshIndex(before.idxText))
        return tools_.stopped();
    ending.last = runAgain(rerun::kIndChanged);
    ending.warning = contains(readLog(), "LaTeX Warning");
    return tools_.stopped();
}

bool CompilePipeline::contentsAndLabels(Snapshot& before, int firstExit, Ending& ending) {
    std::string tocAfter;
    bool tocNow = fileExists(file(".toc"));
    if (firstExit == 0 && tocNow)
        readWholeFile(file(".toc"), tocAfter);
    std::string log = readLog();
    ending.warning = contains(log, "LaTeX Warning");
    bool labels = contains(log, "Label(s)");
    if (holdsQuit(log))
        return true;
    bool changed = before.tocExists ? before.tocText != tocAfter : tocNow;
    bool neither = !before.tocExists && !tocNow;
    bool settling = !neither && labels;
    bool single = neither ? labels : !labels && changed;

    if (single) {
        ending.last = runAgain(labels ? rerun::kLabelsChanged : rerun::kTocChanged);
        ending.warning = contains(readLog(), "LaTeX Warning");
    } else if (settling) {
        if (runAgain(rerun::kLabelsChanged) != 0) {
            ending.last = 1;
        } else {
            readWholeFile(file(".toc"), before.tocText);
            ending.warning = contains(readLog(), "LaTeX Warning");
            if (before.tocText != tocAfter) {
                ending.last = runAgain(rerun::kTocChanged);
                ending.warning = contains(readLog(), "LaTeX Warning");
            }
        }
    }
    return tools_.stopped();
}

int CompilePipeline::refreshLogPane(int result) {
    if (host_.hasLogPane()) {
        host_.setLogPaneText(readLog());
        host_.updateAllViews(kHintLogRefresh);
        host_.scrollLogPaneToEnd();
    }
    if (settings_.GetProfileInt("Settings", "Line", 0) != 0)
        host_.focusEditingView();
    return result;
}

} // namespace tsk
