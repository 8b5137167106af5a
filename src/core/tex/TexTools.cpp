/*
 * Starts the outside programs of a TeX build and looks after the settings that say where they are.
 * Programs are started through run(), which gives -1 for one that could not start and otherwise
 * its exit code. On -1 the searching methods try the known folders and then ask the user, and a
 * path found that way goes both into values_ and into the settings store. setRunTarget() has to
 * come before a run, because the working folder, the base name and the encoding are taken from
 * what it stored.
 */
#include "tex/TexTools.h"

#include "assist/CommandFileLocation.h"
#include "process/ProcessRunner.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"
#include "tex/IndexStyle.h"
#include "tex/PaperSizes.h"
#include "tex/TexDialogs.h"
#include "tex/TexMessages.h"

namespace tsk {

namespace {

constexpr const char* kSection = "Settings";
// Linux programs carry no extension, so the chooser lists every file.
constexpr const char* kExecutableFilter = "Exe files (*)";
constexpr const char* kMmeFilter = "Mme files (*.mme)";

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The slash stays on the folder so that a file name can be appended directly: "/usr/bin/platex"
// gives "/usr/bin/", and a bare "platex" gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Works because folderOf() returns a prefix of the path, slash included; without a slash that
// prefix is empty and the whole text is the name.
std::string fileNameOf(const std::string& path) {
    return path.substr(folderOf(path).size());
}

} // namespace

// What differs between the BibTeX and the MakeIndex runs.
struct TexTools::AuxTool {
    const char* key;
    // A member pointer, so that runAuxTool() can read the setting and also replace it in values_.
    std::string TexToolValues::*value;
    // Both fallbacks are bare program names; runAuxTool() puts each known folder in front of them.
    const char* platexFallback;
    const char* otherFallback;
    // Has to store its choice in the member that `value` points to, because the retry after it
    // reads that member again.
    bool (TexTools::*chooser)();
    const TexMessage& error;
    const TexMessage& cannotStart;
    const TexMessage& choose;
    // A failure's own cause, when the tool can tell it; empty otherwise.
    std::string (TexTools::*explainFailure)() const;
};

// The body reads instDir_ and not the parameter, which the initialiser list has already moved
// from.
TexTools::TexTools(SettingsStore& settings, Prompter& prompter, ProcessRunner& runner,
                   TexDialogs& dialogs, bool english, std::string instDir,
                   std::vector<std::string> knownFolders)
    : settings_(settings), prompter_(prompter), runner_(runner), dialogs_(dialogs),
      english_(english), instDir_(std::move(instDir)), knownFolders_(std::move(knownFolders)) {
    values_.tex = settings_.GetProfileString(kSection, "TeX", kDefaultTeX);
    values_.texInstDir = settings_.GetProfileString(kSection, "TeXInstDir", "");
    values_.dviPdf = settings_.GetProfileString(kSection, "DviPdf", kDefaultDviPdf);
    values_.bib = settings_.GetProfileString(kSection, "Bib", kDefaultBib);
    values_.mkIdx = settings_.GetProfileString(kSection, "MkIdx", kDefaultMkIdx);
    values_.mkIdxOpt = settings_.GetProfileString(kSection, "MkIdxOpt", "");
    values_.mkIdxNvr = settings_.GetProfileInt(kSection, "MkIdxNvr", 0);
    values_.inputName = settings_.GetProfileString(kSection, "inputname",
                                                   CommandFileLocation::DefaultPath(instDir_));
}

void TexTools::setRunTarget(const CompileTarget& target, const std::string& kanjiEncoding) {
    target_ = target;
    kanjiEncoding_ = kanjiEncoding;
}

// Once the user stopped the command nothing more starts; the exit code reads
// as a program ended by SIGTERM.
int TexTools::run(const std::string& program, const std::vector<std::string>& arguments) {
    // kStoppedExit is 143 and not -1, so a caller does not take a refused run for a missing
    // program and go on to search for it.
    if (stopped())
        return kStoppedExit;
    ProcessSpec launch;
    launch.program = program;
    launch.arguments = arguments;
    launch.workingFolder = target_.folder;
    launch.environment = {{"PTEX_KANJI_ENC", kanjiEncoding_}};
    // Set around the blocking wait, so that isRunningProgram() answers true to code that is called
    // while the program runs.
    running_ = true;
    int result = runner_.runAndWait(launch);
    running_ = false;
    return result;
}

bool TexTools::stopped() const {
    return runner_.stopped();
}

void TexTools::note(const std::string& line) {
    runner_.note(line);
}

// A name starting with "-" would be read as an option by every TeX program.
std::string TexTools::baseArgument() const {
    // So "-doc" is passed as "./-doc", which names the same file in the working folder.
    return target_.base.starts_with('-') ? "./" + target_.base : target_.base;
}

std::vector<std::string> TexTools::compilerArguments() const {
    if (syncTex_)
        return {"-synctex=1", baseArgument()};
    return {baseArgument()};
}

int TexTools::runCompiler() {
    int result = run(compiler(), compilerArguments());
    // -1 means that the compiler did not start, so it does not count as a run; a compile that
    // ended with errors does.
    if (result != -1)
        ++compilerRuns_;
    return result;
}

void TexTools::say(const TexMessage& message) {
    prompter_.message(message.get(english_));
}

void TexTools::write(const char* key, const std::string& value) {
    settings_.WriteProfileString(kSection, key, value);
}

// Takes the compiler from a first line such as "% uplatex.exe": the word before ".exe" is put
// behind texInstDir, giving texInstDir + "uplatex". Only the value in memory changes. The stored
// "TeX" entry stays as it was, which is what lets a later call go back to it.
void TexTools::CompilerFromFirstLine(const std::string& text) {
    auto lineFeed = text.find('\n');
    std::string line = lineFeed == std::string::npos ? text : text.substr(0, lineFeed + 1);
    if (line.empty() || line.front() != '%')
        return;
    auto exe = line.find(".exe");
    if (exe == std::string::npos) {
        // A comment line that names no program ends an earlier choice by first line, so the user's
        // own compiler is read back from the store.
        values_.tex = settings_.GetProfileString(kSection, "TeX", kDefaultTeX);
        fromFirstLine_ = false;
        return;
    }
    fromFirstLine_ = true;
    std::string head = line.substr(0, exe);
    auto cut = head.rfind(' ');
    // For "%platex.exe" there is no blank to cut at. The line is known to start with '%', which
    // lies before ".exe", so this search finds one and cut + 1 is a valid start.
    if (cut == std::string::npos)
        cut = head.rfind('%');
    values_.tex = values_.texInstDir + head.substr(cut + 1);
}

// The store is given nullopt and not the default's name, so the default is not recorded as if the
// user had picked it.
void TexTools::resetCompiler() {
    values_.tex = kDefaultTeX;
    settings_.WriteProfileString(kSection, "TeX", std::nullopt);
}

// Each trial is a real compile of the run target, not a mere look for the file. True therefore
// means that a compiler has already run, with whatever exit code, and the caller need not start it
// again.
bool TexTools::FindTeXCompiler() {
    // A copy, because resetCompiler() and ChooseTeXCompiler() overwrite values_.tex while the
    // messages below still have to name the compiler that was missing.
    const std::string held = values_.tex;
    for (const auto& folder : knownFolders_) {
        // Joined without a separator, so the known folders must end in '/'.
        std::string candidate = folder + held;
        if (run(candidate, compilerArguments()) == -1)
            continue;
        // The trial calls run() directly and so bypasses the counting in runCompiler().
        ++compilerRuns_;
        values_.tex = candidate;
        values_.texInstDir = folder;
        write("TeXInstDir", folder);
        write("TeX", candidate);
        return true;
    }
    auto answer = prompter_.message(formatTexMessage(texmsg::kCompilerLong.get(english_), held),
                                    MessageButtons::OkCancel);
    // Declining the search also gives up the compiler that could not be found: the default takes
    // its place.
    if (answer != Answer::Ok) {
        resetCompiler();
        say(texmsg::kCompilerMenuHint);
        return false;
    }
    // ChooseTeXCompiler() has already gone back to the default when the user cancels, so only the
    // hint is left to show.
    if (!ChooseTeXCompiler()) {
        say(texmsg::kCompilerMenuHint);
        return false;
    }
    if (runCompiler() != -1)
        return true;
    prompter_.message(formatTexMessage(texmsg::kCompilerStillNotStartable.get(english_), held));
    return false;
}

// pBibTeX holds Japanese in EUC-JP: what JIS X 0208 lacks (𠮷, 髙, ①) comes
// out as ^^ bytes or is dropped. A UTF-8 run of upLaTeX takes upBibTeX from
// the same folder instead; empty when the program has no such twin.
std::string TexTools::utf8Twin(const std::string& program) const {
    // All three conditions must hold: UTF-8 files, a compiler whose file name begins with "up",
    // and exactly "pbibtex" as the program. A user's choice of another BibTeX is thus left alone.
    if (kanjiEncoding_ != "utf8" || !fileNameOf(compiler()).starts_with("up") ||
        fileNameOf(program) != "pbibtex")
        return {};
    // "/usr/bin/pbibtex" becomes "/usr/bin/upbibtex", and a bare "pbibtex" becomes "upbibtex".
    return folderOf(program) + "upbibtex";
}

// The twin when it starts, else the program itself; the settings keep the
// program.
int TexTools::runAux(const std::string& program, const std::vector<std::string>& arguments) {
    std::string twin = utf8Twin(program);
    if (!twin.empty()) {
        int result = run(twin, arguments);
        // Only a twin that cannot start leads on to the program itself. One that ran and failed
        // has given its answer, and its exit code is returned.
        if (result != -1)
            return result;
    }
    return run(program, arguments);
}

// Tries the configured program, then the fallback name in each known folder, then a program the
// user picks. The search goes on only while nothing starts; a program that ran and failed ends it
// with a message. True means exit code 0.
bool TexTools::runAuxTool(const AuxTool& tool, const std::vector<std::string>& arguments) {
    // A reference into values_, so the assignments below and the chooser's change the setting
    // itself.
    std::string& value = values_.*tool.value;
    int result = runAux(value, arguments);
    if (result == 0)
        return true;
    // A stopped run also ends with a nonzero code, so this test must come before the messages:
    // after a stop the user is to see none.
    if (stopped())
        return false;
    if (result != -1) {
        sayFailure(tool, tool.error);
        return false;
    }
    // "uplatex" contains "platex" too, so both get the Japanese tools, while "pdflatex" does not
    // and gets the other fallback.
    value = contains(values_.tex, "platex") ? tool.platexFallback : tool.otherFallback;
    for (std::size_t i = 0; i < knownFolders_.size(); ++i) {
        std::string candidate = knownFolders_[i] + value;
        result = runAux(candidate, arguments);
        if (result == -1)
            continue;
        if (result == 0) {
            // Stored only after exit code 0, so a program that started but failed does not replace
            // the user's setting.
            value = candidate;
            write(tool.key, candidate);
            return true;
        }
        if (stopped())
            return false;
        // The first candidate that starts decides, even when it fails. The message depends on
        // whether further known folders follow it in the list.
        sayFailure(tool, i + 1 < knownFolders_.size() ? tool.choose : tool.error);
        return false;
    }
    say(tool.cannotStart);
    // The chooser writes to the member that `value` refers to, so this run already uses the new
    // path. When the user cancels, runAux() is not reached.
    if ((this->*tool.chooser)() && runAux(value, arguments) == 0)
        return true;
    if (!stopped())
        sayFailure(tool, tool.error);
    return false;
}

void TexTools::sayFailure(const AuxTool& tool, const TexMessage& otherwise) {
    // The pointer is null for a tool that cannot tell its causes, and an empty text means that
    // none was found; both lead to the general message.
    std::string cause = tool.explainFailure ? (this->*tool.explainFailure)() : std::string();
    if (cause.empty())
        say(otherwise);
    else
        prompter_.message(cause);
}

std::string TexTools::missingIndexStyleText() const {
    std::string style = IndexStyle::MissingStyle(values_.mkIdxOpt, target_.folder, runner_);
    if (style.empty())
        return {};
    return formatTexMessage(texmsg::kIndexStyleMissing.get(english_), style);
}

bool TexTools::RunBibTeX() {
    // Holds only literals, member pointers and references to messages, nothing of one object, so a
    // single static copy serves every TexTools.
    static const AuxTool bibTeX{"Bib",
                                &TexToolValues::bib,
                                "pbibtex",
                                "bibtex",
                                &TexTools::ChooseBibTeX,
                                texmsg::kBibTeXError,
                                texmsg::kBibTeXCannotStart,
                                texmsg::kBibTeXChoose,
                                nullptr};
    return runAuxTool(bibTeX, {baseArgument()});
}

bool TexTools::RunMakeIndex() {
    static const AuxTool makeIndex{"MkIdx",
                                   &TexToolValues::mkIdx,
                                   "mendex",
                                   "makeindex",
                                   &TexTools::ChooseMakeIndex,
                                   texmsg::kMakeIndexError,
                                   texmsg::kMakeIndexCannotStart,
                                   texmsg::kMakeIndexChoose,
                                   &TexTools::missingIndexStyleText};
    // Checked here as well as in run(), because the options dialog would otherwise still open
    // after a stop.
    if (stopped())
        return false;
    // The result is not needed: a cancelled dialog leaves mkIdxOpt unchanged, and the run goes on
    // with the options held so far.
    if (values_.mkIdxNvr == 0)
        MakeIndexOptions(target_.folder);
    // mendex names its output after the text before the argument's last
    // dot, so "./-doc" or "a.b" would give ".ind" or "a.ind": name the file.
    auto arguments = splitAtBlanks(values_.mkIdxOpt);
    arguments.push_back(baseArgument() + ".idx");
    return runAuxTool(makeIndex, arguments);
}

int TexTools::RunDviPdf(const std::string& option) {
    return run(values_.dviPdf, dviPdfArguments(option));
}

std::vector<std::string> TexTools::dviPdfArguments(const std::string& option) const {
    auto arguments = splitAtBlanks(option);
    arguments.push_back(baseArgument());
    return arguments;
}

// Runs the converter as configured and searches the known folders only if it did not start. The
// return value is the converter's exit code, or -1 when none ran.
int TexTools::FindDviPdf(const std::string& option) {
    int result = RunDviPdf(option);
    if (result != -1 || stopped())
        return result;
    auto arguments = dviPdfArguments(option);
    for (const auto& folder : knownFolders_) {
        std::string candidate = folder + values_.dviPdf;
        result = run(candidate, arguments);
        if (result == -1)
            continue;
        // What counts here is that the program started; its exit code is left for the caller to
        // judge.
        values_.dviPdf = candidate;
        write("DviPdf", candidate);
        return result;
    }
    // The choice is kept for the next call and not started now, so -1 still tells the caller that
    // no conversion took place.
    ChooseDviPdf();
    return -1;
}

std::optional<std::string> TexTools::chooseExecutable(const std::string& folder) {
    FileDialogRequest request;
    request.filter = kExecutableFilter;
    request.initialPath = folder;
    request.mustExist = true;
    return prompter_.chooseOpenFile(request);
}

// Picking a compiler also moves the companion programs to its folder. With "/usr/bin/platex" they
// become dvipdfmx, pbibtex and mendex in "/usr/bin/"; with "/usr/bin/pdflatex" the last two are
// bibtex and makeindex.
bool TexTools::ChooseTeXCompiler() {
    auto chosen = chooseExecutable(values_.texInstDir);
    if (!chosen) {
        resetCompiler();
        return false;
    }
    values_.tex = *chosen;
    write("TeX", values_.tex);
    std::string folder = folderOf(values_.tex);
    if (folder != values_.texInstDir) {
        values_.texInstDir = folder;
        write("TeXInstDir", folder);
    }
    // A compiler without "latex" in its path says nothing about its companions, so their settings
    // stay.
    if (!contains(values_.tex, "latex"))
        return true;
    bool japanese = contains(values_.tex, "platex");
    // The three paths are put together from the folder, not tested for existence.
    values_.dviPdf = folder + "dvipdfmx";
    values_.bib = folder + (japanese ? "pbibtex" : "bibtex");
    values_.mkIdx = folder + (japanese ? "mendex" : "makeindex");
    write("DviPdf", values_.dviPdf);
    write("Bib", values_.bib);
    write("MkIdx", values_.mkIdx);
    return true;
}

// Declining the question and cancelling the file dialog end alike: the default returns to memory,
// nullopt goes to the store, and the result is false.
bool TexTools::chooseProgram(const TexMessage& question, const char* key, const char* defaultValue,
                             std::string TexToolValues::*value) {
    std::optional<std::string> chosen;
    if (prompter_.message(question.get(english_), MessageButtons::OkCancel) == Answer::Ok)
        chosen = chooseExecutable({});
    if (!chosen) {
        values_.*value = defaultValue;
        settings_.WriteProfileString(kSection, key, std::nullopt);
        return false;
    }
    values_.*value = *chosen;
    write(key, *chosen);
    return true;
}

bool TexTools::ChooseDviPdf() {
    return chooseProgram(texmsg::kChooseDviPdf, "DviPdf", kDefaultDviPdf, &TexToolValues::dviPdf);
}

bool TexTools::ChooseBibTeX() {
    return chooseProgram(texmsg::kChooseBibTeX, "Bib", kDefaultBib, &TexToolValues::bib);
}

bool TexTools::ChooseMakeIndex() {
    return chooseProgram(texmsg::kChooseMakeIndex, "MkIdx", kDefaultMkIdx, &TexToolValues::mkIdx);
}

void TexTools::ChangeTeXCompiler() {
    if (prompter_.message(texmsg::kChangeCompiler.get(english_), MessageButtons::OkCancel) ==
        Answer::Ok)
        ChooseTeXCompiler();
    else
        resetCompiler();
}

void TexTools::ChangeInputFile() {
    // The inner call fills in the installation folder and its result is the pattern for the outer
    // one, which adds the default path; swapping the calls would swap the two texts.
    std::string question =
        formatTexMessage(formatTexMessage(texmsg::kChangeInputFile.get(english_), instDir_),
                         CommandFileLocation::DefaultPath(instDir_));
    // Declining means going back to the default command file, whereas cancelling the file dialog
    // further down changes nothing.
    if (prompter_.message(question, MessageButtons::OkCancel) != Answer::Ok) {
        values_.inputName = CommandFileLocation::DefaultPath(instDir_);
        settings_.WriteProfileString(kSection, "inputname", std::nullopt);
        return;
    }
    FileDialogRequest request;
    request.filter = kMmeFilter;
    request.mustExist = true;
    auto chosen = prompter_.chooseOpenFile(request);
    if (!chosen)
        return;
    values_.inputName = *chosen;
    write("inputname", *chosen);
}

bool TexTools::MakeIndexOptions(const std::string& documentFolder) {
    MakeIndexOptionsData data;
    // The offered options are only the default for a missing entry, so options stored earlier win
    // over them.
    data.options = settings_.GetProfileString(kSection, "MkIdxOpt",
                                              IndexStyle::OfferedOptions(documentFolder));
    data.never = settings_.GetProfileInt(kSection, "MkIdxNvr", 0);
    // The dialog works on a local copy; on cancel neither values_ nor the store has been touched.
    if (!dialogs_.makeIndexOptions(data))
        return false;
    // Memory is updated along with the store because RunMakeIndex() reads values_.mkIdxOpt right
    // after this call.
    values_.mkIdxOpt = data.options;
    values_.mkIdxNvr = data.never;
    write("MkIdxOpt", data.options);
    settings_.WriteProfileInt(kSection, "MkIdxNvr", data.never);
    return true;
}

} // namespace tsk
