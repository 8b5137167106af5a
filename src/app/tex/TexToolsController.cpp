/*
 * Registers the editing and auxiliary tool commands, whose handlers all pass through add() so that
 * the text pane and the title are brought up to date afterwards. Text edits work on a temporary
 * CalcText tied to the view's undo store, while outside programs use the TeX controller's runner.
 * The master file name on the menu bar is worked out again after a set-up, a new-document hint and
 * a registration.
 */
#include "tex/TexToolsController.h"

#include "document/Document.h"
#include "document/SplitPath.h"
#include "edit/EditFeatures.h"
#include "edit/UndoStore.h"
#include "frame/MainFrame.h"
#include "frame/MenuIndicators.h"
#include "settings/InstallFolder.h"
#include "settings/SettingsStore.h"
#include "tex/AnotherFile.h"
#include "tex/TexController.h"
#include "tex/TexEditing.h"
#include "tex/TexTemplates.h"
#include "view/EditorView.h"

#include <QCoreApplication>
#include <QFile>

namespace tsk {

namespace {

// The path leaves Qt in the file system's own byte encoding, because the tools take byte strings.
std::string editorProgram() {
    QByteArray path = QFile::encodeName(QCoreApplication::applicationFilePath());
    return std::string(path.constData(), std::size_t(path.size()));
}

} // namespace

// tex must be fully built before this runs, since its runner is taken in the initializer list.
TexToolsController::TexToolsController(MainFrame& frame, TexController& tex)
    : QObject(&frame), frame_(frame), tex_(tex),
      aux_(tex.runner(), frame.prompter(), frame.settings(), InstallFolder::current(),
           editorProgram(), AuxTools::DefaultTerminal(), frame.english()),
      backups_(frame.prompter(), frame.english()) {
    setObjectName(QStringLiteral("TexToolsController"));
    registerEditingCommands();
    registerToolCommands();
    connect(&frame.view(), &EditorView::initialUpdateDone, this,
            &TexToolsController::showMasterFile);
    // EditorView emits this at the end of OnUpdate. A rename needs no case of its own: it repeats
    // the initial set-up, which emits initialUpdateDone.
    connect(&frame.view(), &EditorView::hintReceived, this, [this](int hint) {
        if (hint == hint::kNewDocument)
            showMasterFile();
    });
}

// The handler must finish its work before it returns, as the refresh and the title update follow
// at once, whether or not anything changed.
void TexToolsController::add(std::string_view key, std::function<void()> handler,
                             std::function<void(CommandState&)> rule) {
    frame_.router().add(
        CommandRouter::Level::View, key,
        [this, handler = std::move(handler)] {
            handler();
            frame_.textView().refresh();
            frame_.updateTitle();
        },
        std::move(rule));
}

// The CalcText lives only for this call, so an edit must not keep the reference. The undo
// callbacks are set before the edit runs because the edit may use them.
void TexToolsController::editText(const std::function<void(CalcText&)>& edit) {
    ControlCalcText text(frame_.textView(), frame_.document(), frame_.prompter());
    text.setAutoRecording = [this](bool on) { viewUndo(frame_).SetAutoRecording(on); };
    text.recordSnapshot = [this] { viewUndo(frame_).RecordSnapshot(); };
    edit(text);
}

// A bare caret has equal ends, so 5 to 5 gives false and 5 to 8 gives true.
bool TexToolsController::hasSelection() const {
    TextSelection selection = frame_.activeView().control().GetSel();
    return selection.start < selection.end;
}

// Taken from the path at each call, so a save under a new name counts at once. The command prompt
// uses the compile target's folder instead.
std::string TexToolsController::documentFolder() const {
    return SplitPath(frame_.document().GetPathName()).folder;
}

void TexToolsController::registerEditingCommands() {
    auto selection = [this](CommandState& state) { state.enabled = hasSelection(); };
    // Each plain key and its Context twin share one handler. Commenting is registered without a
    // rule and so can be called without a selection; uncommenting asks for one.
    for (const char* key : {"CommentSelection", "CommentSelectionContext"})
        add(key, [this] { editText(&TexEditing::CommentSelection); });
    for (const char* key : {"UncommentSelection", "UncommentSelectionContext"})
        add(
            key, [this] { editText(&TexEditing::UncommentSelection); }, selection);
    add("RemoveCommentLines", [this] {
        editText([this](CalcText& text) {
            TexEditing::RemoveAllCommentLines(text, frame_.prompter(), frame_.english());
        });
    });
    // The outer lambda copies the entry because it outlives the loop. The inner one may hold a
    // reference, since editText runs it before returning.
    for (const TexTemplate& entry : TexTemplates::environments())
        add(entry.key, [this, entry] {
            editText([&entry](CalcText& text) {
                TexEditing::InsertTemplate(text, entry.text, entry.caretOffset);
            });
        });
    // The template is picked when the command runs, not when it is registered, because the
    // document's encoding can differ by then.
    add("TemplateDocument", [this] {
        const TexTemplate& document =
            TexTemplates::document(frame_.english(), frame_.document().textEncoding());
        editText([&document](CalcText& text) {
            TexEditing::InsertTemplate(text, document.text, document.caretOffset);
        });
    });
    add("RegisterTeXFile", [this] { registerAnotherFile(); });
    add(
        "ReleaseTeXFile", [this] { releaseAnotherFile(); },
        [this](CommandState& state) {
            // Registrations are stored under the document's full path, and an empty entry counts
            // as none.
            state.enabled = !frame_.settings()
                                 .GetProfileString("TeXFile", frame_.document().GetPathName(), "")
                                 .empty();
        });
    add(
        "DeleteBackups", [this] { backups_.DeleteBackups(documentFolder()); },
        [this](CommandState& state) {
            state.enabled = backupPresence_.HasBackups(documentFolder());
        });
}

void TexToolsController::registerToolCommands() {
    auto notEmpty = [this](CommandState& state) {
        state.enabled = frame_.activeView().control().GetWindowTextLength() > 0;
    };
    for (const char* key : {"WinTpic", "WinTpicContext"})
        add(key, [this] { aux_.LaunchWinTpic(documentFolder()); });
    for (const char* key : {"ISpell", "ISpellContext"})
        add(
            key, [this] { runSpellCheck(); }, notEmpty);
    add(
        "SpellDictionary", [this] { aux_.ToggleDictionary(); },
        [this](CommandState& state) { state.checked = aux_.usDictionary(); });
    add(
        "SpellDescription", [this] { aux_.ToggleDescription(); },
        [this](CommandState& state) { state.checked = aux_.showsDescription(); });
    add("CommandPrompt", [this] {
        aux_.OpenCommandPrompt(
            CompileTarget::forDocument(frame_.document().GetPathName(), frame_.settings()).folder);
    });
    add(
        "SearchWeb",
        [this] {
            TextControl& control = frame_.activeView().control();
            // The selection is bytes, so the encoding goes along to say how they are to be read.
            aux_.SearchWeb(control.GetSelText(), control.encoding());
        },
        [this](CommandState& state) { state.enabled = hasSelection(); });
}

// This command does not pass through TexController::run, which calls resume() for the commands
// there, so it is called here.
void TexToolsController::runSpellCheck() {
    aux_.RunSpellCheck(frame_.document());
    tex_.runner().resume();
}

void TexToolsController::registerAnotherFile() {
    AnotherFile::Register(frame_.prompter(), frame_.settings(), frame_.document().GetPathName(),
                          frame_.english());
    // Called directly because the kCommon hint below does not update the menu bar; only
    // kNewDocument does.
    showMasterFile();
    // A registered TeX file makes the document's colouring TeX-aware at once.
    frame_.document().UpdateAllViews(nullptr, hint::kCommon);
}

// No direct call to showMasterFile is needed: the kNewDocument hint comes back through
// hintReceived and clears the name.
void TexToolsController::releaseAnotherFile() {
    AnotherFile::Release(frame_.settings(), frame_.document().GetPathName());
    frame_.document().UpdateAllViews(nullptr, hint::kNewDocument);
}

void TexToolsController::showMasterFile() {
    CompileTarget target =
        CompileTarget::forDocument(frame_.document().GetPathName(), frame_.settings());
    // Only the file name is shown, without its folder: base "book" and extension ".tex" give
    // "book.tex". With no registered file the empty string clears the indicator.
    QString name = target.anotherFile.empty()
                       ? QString()
                       : QFile::decodeName((target.base + target.extension).c_str());
    MenuIndicators::of(frame_).setText(MenuIndicators::kMasterFile, name);
}

} // namespace tsk
