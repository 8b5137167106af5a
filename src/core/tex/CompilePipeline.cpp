#include "tex/CompilePipeline.h"

#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"
#include "tex/KanjiEncoding.h"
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
};

CompilePipeline::CompilePipeline(TexHost& host, TexTools& tools, Prompter& prompter,
                                 SettingsStore& settings)
    : host_(host), tools_(tools), prompter_(prompter), settings_(settings) {}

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
    tools_.setRunTarget(target, KanjiEncoding::forFile(target.path(), host_.encodingTag()));
    if (host_.isModified())
        return refreshLogPane(0);
    tools_.CompilerFromFirstLine(host_.documentText());
    if (!contains(tools_.values().tex, "latex")) {
        int exit = tools_.runCompiler();
        if (exit == -1)
            return tools_.FindTeXCompiler() && !tools_.stopped() ? 1 : 0;
        return tools_.stopped() ? 0 : 1;
    }
    return compileLatex();
}

int CompilePipeline::compileLatex() {
    Snapshot before;
    before.tocExists = readWholeFile(file(".toc"), before.tocText);
    before.auxExists = readWholeFile(file(".aux"), before.auxText);
    before.dviTime = modificationTime(file(".dvi"));
    before.idxTime = modificationTime(file(".idx"));

    int firstExit = tools_.runCompiler();
    if ((firstExit == -1 && !tools_.FindTeXCompiler()) || tools_.stopped())
        return 0;
    auto dviTime = modificationTime(file(".dvi"));
    if (!dviTime || (before.dviTime && *dviTime <= *before.dviTime))
        return refreshLogPane(0);
    if (userQuit())
        return 0;
    bool quit = false;
    bibliography(before, firstExit, quit);
    if (quit)
        return 0;
    index(before, quit);
    if (quit)
        return 0;
    int result = contentsAndLabels(before, firstExit, quit);
    if (quit)
        return 0;
    return refreshLogPane(result);
}

void CompilePipeline::bibliography(const Snapshot& before, int firstExit, bool& quit) {
    std::optional<int> rerun;
    if (contains(readLog(), "No file " + tools_.runTarget().base + ".bbl")) {
        if (tools_.RunBibTeX())
            rerun = tools_.runCompiler();
    } else {
        // A failed first run may have left a partial .aux; it counts as empty.
        std::string auxNow;
        if (firstExit == 0)
            readWholeFile(file(".aux"), auxNow);
        if (contains(auxNow, "\\bibdata")) {
            if (tools_.RunBibTeX())
                rerun = tools_.runCompiler();
        } else if (before.auxExists && before.auxText != auxNow) {
            rerun = tools_.runCompiler();
        }
    }
    quit = tools_.stopped() || (rerun && *rerun == 0 && userQuit());
}

void CompilePipeline::index(const Snapshot& before, bool& quit) {
    auto idxTime = modificationTime(file(".idx"));
    bool fresh = idxTime && (!before.idxTime || *idxTime > *before.idxTime);
    if (fresh && tools_.RunMakeIndex())
        quit = tools_.runCompiler() == 0 && userQuit();
    quit = quit || tools_.stopped();
}

int CompilePipeline::contentsAndLabels(Snapshot& before, int firstExit, bool& quit) {
    std::string tocAfter;
    bool tocNow = fileExists(file(".toc"));
    if (firstExit == 0 && tocNow)
        readWholeFile(file(".toc"), tocAfter);
    std::string log = readLog();
    bool warning = contains(log, "LaTeX Warning");
    bool labels = contains(log, "Label(s)");
    if (holdsQuit(log)) {
        quit = true;
        return 0;
    }
    bool changed = before.tocExists ? before.tocText != tocAfter : tocNow;
    bool neither = !before.tocExists && !tocNow;
    bool settling = !neither && labels;
    bool single = neither ? labels : !labels && changed;

    int last = 0;
    if (single) {
        last = tools_.runCompiler();
        warning = contains(readLog(), "LaTeX Warning");
    } else if (settling) {
        if (tools_.runCompiler() != 0) {
            last = 1;
        } else {
            readWholeFile(file(".toc"), before.tocText);
            warning = contains(readLog(), "LaTeX Warning");
            if (before.tocText != tocAfter) {
                last = tools_.runCompiler();
                warning = contains(readLog(), "LaTeX Warning");
            }
        }
    }
    if (tools_.stopped()) {
        quit = true;
        return 0;
    }
    if (last != 0)
        return 0;
    if (warning)
        prompter_.message(MessageRequest{texmsg::kLaTeXWarning.get(tools_.english()),
                                         texmsg::kWarningCaption, MessageButtons::Ok,
                                         MessageIcon::Exclamation});
    return 1;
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
