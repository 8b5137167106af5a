/*
 * Moves a document's text between the encoding of its file and the editor's Shift_JIS by running
 * nkf in private work folders. On opening, the encoding is declared or guessed, the file is
 * converted and loaded, and file_ and filePath_ record its form. On saving, the document calls
 * back into encodeForSave, which picks the bytes to write from prepared_, saving_ or file_, in
 * that order, and keeps them in written_. After a converting save, written_ is converted back and
 * compared with the editor's text. saving_ and prepared_ are set just before a save and cleared
 * right after it, so a later plain save does not see them.
 */
#include "tex/EncodingConverter.h"

#include "document/Document.h"
#include "document/SplitPath.h"
#include "document/WholeFile.h"
#include "process/NkfRunner.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"
#include "tex/NkfGuessAhead.h"
#include "tex/NkfLossCheck.h"
#include "tex/NkfOptions.h"
#include "tex/NkfWorkFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tsk {

namespace {

// The most bytes of nkf's first output line that guessName keeps.
constexpr std::size_t kGuessLineLimit = 259;

// userAcceptsLoss puts the count of lost characters in %1 and the first of them in %2; both
// languages must keep both marks.
constexpr const char* kLossQuestionJa =
    "この文書には Shift_JIS で表せない文字（絵文字など）が含まれています。\n"
    "変換すると、%1 文字が失われます（最初の文字: %2）。\n変換しますか？\n"
    "「いいえ」を選ぶと、変換せずにそのまま表示します。";
constexpr const char* kLossQuestionEn =
    "This document holds characters that Shift_JIS cannot hold (such as emoji).\n"
    "Converting it loses %1 characters (the first: %2).\nDo you want to convert it?\n"
    "If you choose \"No\", it is shown as it is, unconverted.";

// Shown by ConvertToUtf8 before anything has been changed or saved.
constexpr const char* kStrayBytesJa =
    "この文書には Shift_JIS の文字になっていないバイトが含まれているため、UTF-8 "
    "に変換できません。";
constexpr const char* kStrayBytesEn =
    "This document holds bytes that are no Shift_JIS character, so it cannot be converted to "
    "UTF-8.";

constexpr const char* kSaveFailed = "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。";

// nkf's options making Shift_JIS of the editor's UTF-8 text.
constexpr std::string_view kUtf8ToEditor = " -W8 -sx -Lw -c -O ";

// openingEncoding puts the declared name in both places where %1 stands.
constexpr const char* kMisfitJa =
    "この文書は「% !TeX encoding = %1」と指定していますが、内容は %1 として正しく読めません。\n"
    "指定を使わず、文字コードを自動判別して開きます。";
constexpr const char* kMisfitEn =
    "This document says \"% !TeX encoding = %1\", but its contents are not valid %1.\n"
    "The setting is not used; the encoding is detected from the contents.";

// nkf runs in the work folder, so a relative path must not stay relative.
std::string absolutePath(const std::string& path) {
    std::error_code error;
    // The error_code overload reports failure through `error` instead of throwing; the path is
    // then used as it was given.
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

// An unreadable file gives the same result as an empty one: no mark, no line ends and no non-ASCII
// bytes for the callers to see.
std::string readFile(const std::string& path) {
    return ReadWholeFile(path).value_or(std::string());
}

bool writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush comes before the test so that a failure to write buffered bytes is reported too.
    return static_cast<bool>(out.flush());
}

// False for a folder, for a missing file and when the state of the path cannot be read.
bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The first line of nkf's guess, without trailing white space.
std::string guessName(std::string_view output) {
    // Without a line feed find gives npos, and substr then keeps the whole output.
    output = output.substr(0, output.find('\n'));
    output = output.substr(0, kGuessLineLimit);
    // The name is compared with == later on, so "EUC-JP\r" must become "EUC-JP" here. Output of
    // white space alone gives an empty name, which counts as no guess.
    while (!output.empty() &&
           std::string_view(" \t\r\n\v\f").find(output.back()) != std::string_view::npos)
        output.remove_suffix(1);
    return std::string(output);
}

// The encoding a reopen's options name as the input (" -W16L -sx ...").
FileEncoding reopenedAs(std::string_view options, FileEncoding found) {
    // Each option ends in a space, so one cannot match as the beginning of a longer one, and at
    // most one entry fits.
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {" -S ", "Shift_JIS"}, {" -J ", "ISO-2022-JP"}, {" -E ", "EUC-JP"},
        {" -W16L ", "UTF-16"}, {" -W16B ", "UTF-16"},   {" -W8 ", "UTF-8"}};
    for (const auto& [option, name] : kNames) {
        if (options.starts_with(option)) {
            found.name = name;
            // The option decides the byte order, whatever a byte-order mark gave. Options that
            // match no entry leave the name empty, and later saves then write the text
            // unconverted.
            found.littleEndian = option == " -W16L ";
        }
    }
    return found;
}

// Replaces every `from` in `text` by `to`.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The line ends a document converted to UTF-8 is written with: those of its
// file, LF when it had none.
Utf8File::LineEnds utf8LineEnds(FileEncoding::LineEnds file) {
    // A Utf8File has a single kind of line end, so a file with mixed ones gets CR LF. LF and a
    // file without line ends both reach the default.
    switch (file) {
    case FileEncoding::LineEnds::CrLf:
    case FileEncoding::LineEnds::Mixed:
        return Utf8File::LineEnds::CrLf;
    case FileEncoding::LineEnds::Cr:
        return Utf8File::LineEnds::Cr;
    default:
        return Utf8File::LineEnds::Lf;
    }
}

} // namespace

// The temporary folder is made absolute because nkf runs inside a work folder below it, where a
// relative path would point elsewhere. Work folders left over from earlier runs are swept before
// the first new one is made.
EncodingConverter::EncodingConverter(Document& document, const NkfRunner& nkf, Prompter& prompter,
                                     SettingsStore& settings, EncodingTags& tags, bool english)
    : document_(document), nkf_(nkf), prompter_(prompter), settings_(settings), tags_(tags),
      english_(english), tempFolder_(NkfWorkFolder::Absolute(NkfRunner::TempFolder())) {
    NkfWorkFolder::SweepStale(tempFolder_);
}

// The hooks hold `this`, so they must be gone before the converter is. The document has to outlive
// the converter, and a converter that was not attached leaves the document's hooks alone.
EncodingConverter::~EncodingConverter() {
    if (attached_) {
        document_.encodeForSave = nullptr;
        document_.conversionFollowsLoad = nullptr;
        document_.reencodeAfterSave = nullptr;
    }
}

void EncodingConverter::Attach() {
    attached_ = true;
    document_.encodeForSave = [this](const std::string& path, const std::string& text) {
        return encodeForSave(path, text);
    };
    // Lets the document ask whether AutoConvert has an nkf to work with.
    document_.conversionFollowsLoad = [this] { return nkfPresent(); };
    document_.reencodeAfterSave = [this](const std::string& path) { ReencodeAfterSave(path); };
}

// Copies the text of the first view; without a view the text is empty.
std::string EncodingConverter::documentText() const {
    const auto& views = document_.views();
    return views.empty() ? std::string() : views.front()->documentText();
}

bool EncodingConverter::hasDocumentText() const {
    const auto& views = document_.views();
    return !views.empty() && views.front()->hasText();
}

bool EncodingConverter::nkfPresent() const {
    return !nkf_.program().empty();
}

// The rule runs at every idle moment, so neither the search for nkf nor the
// text may cost much there: the search's answer is kept for a second.
bool EncodingConverter::commandsEnabled() const {
    const auto now = std::chrono::steady_clock::now();
    // An nkf installed or removed may go unnoticed for up to a second. The text is asked for anew
    // on each call, since that costs no copy.
    if (!nkfCheckedAt_ || now - *nkfCheckedAt_ > std::chrono::seconds(1)) {
        nkfSeen_ = nkfPresent();
        nkfCheckedAt_ = now;
    }
    return nkfSeen_ && hasDocumentText();
}

// Only an empty folder gives the fallback; a failed guess gives an empty name instead.
std::string EncodingConverter::GuessEncoding(const std::string& folder, const std::string& path,
                                             const std::string& fallback) {
    if (folder.empty())
        return fallback;
    return guess(path, readFile(path));
}

std::string EncodingConverter::guess(const std::string& path, std::string_view bytes) {
    // nkf takes some UTF-8 for Shift_JIS, and UTF-8 beyond the Basic
    // Multilingual Plane for binary; valid UTF-8 is not a guess.
    if (FileEncoding::IsNonAsciiUtf8(bytes))
        return "UTF-8";
    std::optional<std::string> output;
    if (guessAhead_) {
        // An answer prepared ahead is used at most once: the pointer is dropped even when Take has
        // nothing for this path and these bytes, and nkf is then run here.
        output = guessAhead_->Take(path, bytes);
        guessAhead_ = nullptr;
    }
    if (!output)
        output = NkfGuessAhead::Run(nkf_, tempFolder_, path);
    return output ? guessName(*output) : std::string();
}

// A declaration counts only if the bytes bear it out. A file that declares EUC-JP but holds valid
// non-ASCII UTF-8 does not fit, so the user is told and guess returns "UTF-8".
std::string EncodingConverter::openingEncoding(const std::string& path, std::string_view bytes) {
    const std::string declared = FileEncoding::Declared(bytes);
    if (declared.empty())
        return guess(path, bytes);
    if (FileEncoding::Fits(declared, bytes))
        return declared;
    std::string text = english_ ? kMisfitEn : kMisfitJa;
    replaceAll(text, "%1", declared);
    prompter_.message(text, MessageButtons::Ok, MessageIcon::Information);
    return guess(path, bytes);
}

// Every way out goes through SettleNulCheck, also when nothing is converted. The tag takes the
// name found even if the conversion then fails or is declined, while file_ and filePath_ change
// only once the text matches them.
void EncodingConverter::AutoConvert(bool forced) {
    const std::string path = document_.GetPathName();
    if (!forced) {
        // Each document starts with the encoding of its own file.
        tags_.current.clear();
        // With an empty file_ a save writes the text unconverted. That is the right state until a
        // conversion has succeeded, since the text is still what the load read.
        file_ = {};
        filePath_ = path;
    }
    if (!hasDocumentText() || SplitPath(path).folder.empty()) {
        document_.SettleNulCheck();
        return;
    }
    // A UTF-8 file is held as it is: the load took it so, and a new guess
    // reads it so again.
    const bool utf8 = forced ? document_.utf8Native() && document_.LoadAsUtf8()
                             : document_.textEncoding().isUtf8();
    if (utf8) {
        takeUtf8File(path);
        document_.SettleNulCheck();
        return;
    }
    const std::string bytes = readFile(path);
    FileEncoding found = FileEncoding::Inspect(bytes);
    // A forced run skips the declaration and goes by the guess alone.
    found.name = forced ? guess(path, bytes) : openingEncoding(path, bytes);
    tags_.current = found.name;
    if (!found.name.empty()) {
        settings_.WriteProfileString("Settings", "NkfOut", found.name);
        const bool editorEncoding = FileEncoding::IsShiftJis(found.name) || found.name == "ASCII";
        // Declined or failed, the text stays as it was: a file kept
        // unconverted is written back byte for byte.
        if ((!forced && editorEncoding) || loadConverted(path, found.toEditorOptions() + "-O ")) {
            file_ = found;
            filePath_ = path;
        }
    }
    document_.SettleNulCheck();
}

// SaveModified comes first because the load replaces the text, and the conversion reads the file,
// not the editor. If the user cancels there, nothing changes.
void EncodingConverter::ReopenAs(std::string_view options) {
    if (!hasDocumentText() || !document_.SaveModified())
        return;
    const std::string path = document_.GetPathName();
    // When the document cannot take the file as UTF-8 itself, nkf converts it into Shift_JIS below
    // like any other encoding.
    if (options.starts_with(" -W8 ") && document_.utf8Native() && document_.LoadAsUtf8()) {
        takeUtf8File(path);
        return;
    }
    if (loadConverted(path, options)) {
        // The bytes supply the mark and the line ends, the options the name. file_ is replaced
        // only after a successful load, so a declined reopening keeps the form that saves already
        // use.
        file_ = reopenedAs(options, FileEncoding::Inspect(readFile(path)));
        filePath_ = path;
    }
}

// An empty file_ makes convertsOnSave false, so neither encodeForSave nor ReencodeAfterSave runs
// nkf for this file.
void EncodingConverter::takeUtf8File(const std::string& path) {
    file_ = {};
    filePath_ = path;
    tags_.current = "UTF-8";
    settings_.WriteProfileString("Settings", "NkfOut", tags_.current);
}

// The options must contain -O, since the result is looked for as a file in the work folder. That
// folder goes away with `work`, so the output has to be checked and loaded before this returns.
bool EncodingConverter::loadConverted(const std::string& path, std::string_view options) {
    NkfWorkFolder work(tempFolder_);
    if (work.folder().empty())
        return false;
    const std::string source = absolutePath(path);
    NkfResult result = nkf_.RunNkfIn(work.folder(), std::string(options), source);
    const std::string output = work.outputFile();
    if (!result.success || !fileExists(output))
        return false;
    // The loss is worked out from source and output before the load, while the user can still keep
    // the present text. If nothing is reported lost, no question is asked.
    std::optional<NkfLossCheck::Loss> loss =
        NkfLossCheck::LostCharacters(nkf_, work.folder(), options, source, output);
    if (loss && !userAcceptsLoss(*loss))
        return false;
    WaitCursor wait(prompter_);
    // The document's step keeps its path, title and file time.
    return document_.LoadConverted(output);
}

bool EncodingConverter::userAcceptsLoss(const NkfLossCheck::Loss& loss) {
    std::string text = english_ ? kLossQuestionEn : kLossQuestionJa;
    replaceAll(text, "%1", std::to_string(loss.count));
    // The character goes in last, so that text coming from the document is not searched for %1.
    replaceAll(text, "%2", loss.first);
    // No is the preset answer, so a hasty key press does not lose characters.
    MessageRequest question{text, kAppTitle, MessageButtons::YesNo, MessageIcon::Exclamation,
                            Answer::No};
    return prompter_.message(question) == Answer::Yes;
}

// Here nkf answers on standard output, so the options must not contain -O. The input is a copy in
// the work folder, and an exit code other than 0 counts as failure, so partial output is not used.
std::optional<std::string> EncodingConverter::convert(std::string_view bytes,
                                                      const std::string& options) {
    NkfWorkFolder work(tempFolder_);
    const std::string input = work.file("nkf.in");
    if (input.empty() || !writeFile(input, bytes))
        return std::nullopt;
    NkfResult result = nkf_.RunNkfIn(work.folder(), options, input);
    if (!result.success || result.exitCode != 0)
        return std::nullopt;
    return std::move(result.standardOutput);
}

// Called by the document during a save. Bytes made beforehand win, then the options of an encoding
// save under way, then the file's own encoding; otherwise the text is written as it is. The path
// must equal filePath_ for the third case, so a plain Save As under a new name is not converted to
// the old file's encoding.
std::optional<std::string> EncodingConverter::encodeForSave(const std::string& path,
                                                            const std::string& text) {
    if (prepared_) {
        written_ = *prepared_;
        return prepared_;
    }
    std::optional<std::string> bytes = text;
    if (saving_)
        bytes = convert(text, *saving_);
    else if (path == filePath_ && file_.convertsOnSave() && !document_.textEncoding().isUtf8())
        bytes = convert(text, file_.fromEditorOptions());
    // Kept for takeWritten and ReencodeAfterSave, which learn from it what the file holds. A
    // failed conversion leaves it empty and returns nothing.
    written_ = bytes.value_or(std::string());
    return bytes;
}

// A row " -w8 -d " becomes " -S -w8 -d ", and " -S -w80 -d " when the present file is UTF-8
// without a mark. The spaces around the option are part of the match, so a row needs them at both
// ends. A file coming from another encoding gets the row's options unchanged.
std::string EncodingConverter::saveOptions(std::string_view rowOptions) const {
    std::string options = " -S" + std::string(rowOptions);
    // The file keeps going without a byte-order mark when it had none.
    if (!file_.byteOrderMark && file_.name == "UTF-8")
        replaceAll(options, " -w8 ", " -w80 ");
    if (!file_.byteOrderMark && file_.name == "UTF-16") {
        replaceAll(options, " -w16L ", " -w16L0 ");
        replaceAll(options, " -w16B ", " -w16B0 ");
    }
    return options;
}

// Call only after a successful save, when written_ holds the file's bytes. Inspect finds the mark
// and the line ends but no name, so the name comes from the tag. filePath_ must follow, or the
// next plain save would not recognise the file and would skip the conversion.
void EncodingConverter::takeWritten(const std::string& path, std::string_view tag) {
    file_ = FileEncoding::Inspect(written_);
    file_.name = tag;
    filePath_ = path;
    tags_.current = tag;
    document_.UpdateAllViews(nullptr, hint::kNewDocument);
    takeWrittenText();
    document_.RefreshDocumentFileTime();
}

// What the editor holds is what the file holds: a rewrite that changed the
// text (half-width katakana made full-width, characters the encoding lacks)
// brings the change into the editor.
void EncodingConverter::takeWrittenText() {
    std::optional<std::string> text = written_;
    // An encoding that does not convert on save has bytes that are already the editor's text. If
    // converting back fails, the text stays as it is.
    if (file_.convertsOnSave())
        text = convert(written_, file_.toEditorOptions());
    // Equal text is left alone, so a save that changed nothing does not replace what the editor
    // holds.
    if (text && *text != documentText())
        document_.TakeRewrittenText(std::move(*text));
}

void EncodingConverter::SaveWithEncoding(std::string_view options, std::string_view tag) {
    if (document_.textEncoding().isUtf8()) {
        saveUtf8Document(options, tag, false);
        return;
    }
    const std::string path = document_.GetPathName();
    if (path.empty() || document_.GetTitle() == document_.untitledName()) {
        SaveAsWithEncoding(options, tag);
        return;
    }
    // Worked out while file_ still describes the file before this save, as the choice of mark
    // depends on it. OnSaveDocument then reaches encodeForSave, which reads saving_.
    saving_ = saveOptions(options);
    const bool saved = document_.OnSaveDocument(path);
    saving_.reset();
    if (saved)
        takeWritten(path, tag);
}

void EncodingConverter::SaveAsWithEncoding(std::string_view options, std::string_view tag) {
    if (document_.textEncoding().isUtf8()) {
        saveUtf8Document(options, tag, true);
        return;
    }
    // The row's options are used unchanged, because the mark of the old file says nothing about a
    // new one.
    saving_ = " -S" + std::string(options);
    const bool saved = document_.SaveAs();
    saving_.reset();
    if (!saved)
        return;
    // The path is read after SaveAs, which may have given the document a new one.
    takeWritten(document_.GetPathName(), tag);
    // takeWritten has set the current tag, so the two now agree and changed() is false.
    tags_.previous = tag;
}

// Prepares the bytes in full before saving, and changes the document's encoding and text only
// after the save succeeded. A cancelled or failed save therefore leaves the UTF-8 document as it
// was.
void EncodingConverter::saveUtf8Document(std::string_view options, std::string_view tag,
                                         bool saveAs) {
    if (tag == "UTF-8") {
        // The mark is kept as the document has it; only the line ends are set to LF.
        const Utf8File form(document_.utf8File().byteOrderMark(), Utf8File::LineEnds::Lf);
        prepared_ = form.toBytes(documentText());
        if (!saveDocument(saveAs))
            return;
        document_.SetUtf8File(form);
        takeUtf8File(document_.GetPathName());
        document_.UpdateAllViews(nullptr, hint::kNewDocument);
        return;
    }
    std::optional<std::string> shiftJis = shiftJisOfUtf8Text();
    if (!shiftJis)
        return;
    // With file_ empty, saveOptions finds no earlier form to follow and leaves the row's
    // byte-order mark option as it is.
    file_ = {};
    prepared_ = convert(*shiftJis, saveAs ? " -S" + std::string(options) : saveOptions(options));
    if (!prepared_) {
        prompter_.message(kSaveFailed);
        return;
    }
    if (!saveDocument(saveAs))
        return;
    // The document must hold the Shift_JIS text before takeWritten runs, since that compares the
    // editor's text with Shift_JIS converted back from the written bytes.
    document_.SetTextEncoding(TextEncoding::ShiftJis());
    document_.TakeRewrittenText(std::move(*shiftJis));
    takeWritten(document_.GetPathName(), tag);
    if (saveAs)
        tags_.previous = tag;
}

// Works like loadConverted but starts from the editor's text and returns the result instead of
// loading it, so the document is untouched if the user declines.
std::optional<std::string> EncodingConverter::shiftJisOfUtf8Text() {
    NkfWorkFolder work(tempFolder_);
    const std::string source = work.file("nkf.in");
    if (source.empty() || !writeFile(source, documentText()))
        return std::nullopt;
    NkfResult result = nkf_.RunNkfIn(work.folder(), std::string(kUtf8ToEditor), source);
    const std::string output = work.outputFile();
    if (!result.success || !fileExists(output)) {
        prompter_.message(kSaveFailed);
        return std::nullopt;
    }
    std::optional<NkfLossCheck::Loss> loss =
        NkfLossCheck::LostCharacters(nkf_, work.folder(), kUtf8ToEditor, source, output);
    if (loss && !userAcceptsLoss(*loss))
        return std::nullopt;
    // Read here while `work` still keeps the folder; the output is gone after the return.
    return readFile(output);
}

// prepared_ is cleared whether or not the save succeeded; left in place, it would be written again
// by the next save in place of newer text.
bool EncodingConverter::saveDocument(bool saveAs) {
    const std::string path = document_.GetPathName();
    const bool unnamed = path.empty() || document_.GetTitle() == document_.untitledName();
    const bool saved = saveAs || unnamed ? document_.SaveAs() : document_.OnSaveDocument(path);
    prepared_.reset();
    return saved;
}

bool EncodingConverter::ConvertToUtf8() {
    if (document_.textEncoding().isUtf8())
        return false;
    const std::string text = documentText();
    const TextEncoding shiftJis = TextEncoding::ShiftJis();
    // The codec puts U+FFFD where bytes form no character. Stopping here keeps those bytes, which
    // UTF-8 output could not give back.
    if (shiftJis.decodeText(text).find(u'\uFFFD') != std::u16string::npos) {
        prompter_.message(english_ ? kStrayBytesEn : kStrayBytesJa, MessageButtons::Ok,
                          MessageIcon::Exclamation);
        return false;
    }
    const std::string utf8 = shiftJis.toUtf8(text);
    // file_ describes the file at filePath_ alone. For another path its line ends do not apply,
    // and None leads to LF; a file of its own with CR keeps CR.
    const bool ownFile = filePath_ == document_.GetPathName();
    const Utf8File form(false,
                        utf8LineEnds(ownFile ? file_.lineEnds : FileEncoding::LineEnds::None));
    // encodeForSave hands these bytes on unchanged, although the document still counts as
    // Shift_JIS during the save.
    prepared_ = form.toBytes(utf8);
    if (!saveDocument(false))
        return false;
    // From here on the file is UTF-8, so the document follows. takeUtf8File clears file_, whose
    // line ends were needed above, and reads the path anew because an unnamed document has just
    // been given one.
    document_.SetUtf8File(form);
    document_.SetTextEncoding(TextEncoding::Utf8());
    takeUtf8File(document_.GetPathName());
    document_.UpdateAllViews(nullptr, hint::kNewDocument);
    document_.TakeRewrittenText(utf8);
    document_.RefreshDocumentFileTime();
    return true;
}

// The tag is plain "UTF-8" with or without a mark, so the mark is read from the document's own
// file form.
std::string EncodingConverter::indicatorText() const {
    if (!document_.textEncoding().isUtf8())
        return tags_.current;
    return document_.utf8File().byteOrderMark() ? "UTF-8 BOM" : "UTF-8";
}

// These are the conditions under which encodeForSave converted to the file's own encoding. In
// other cases the file holds the text unconverted, and there is nothing to take back.
void EncodingConverter::ReencodeAfterSave(const std::string& path) {
    if (path != filePath_ || !file_.convertsOnSave() || document_.textEncoding().isUtf8())
        return;
    document_.UpdateAllViews(nullptr, hint::kNewDocument);
    takeWrittenText();
}

std::optional<std::string> EncodingConverter::ConvertLogFile(const std::string& documentPath,
                                                             std::string_view paneText) {
    if (paneText.empty())
        return std::nullopt;
    PathParts parts = SplitPath(documentPath);
    // The folder part brings its own separator, so "/doc/a.tex" leads to "/doc/a.log".
    const std::string log = parts.folder + parts.name + ".log";
    if (parts.folder.empty())
        return std::nullopt;
    const std::string bytes = readFile(log);
    FileEncoding found = FileEncoding::Inspect(bytes);
    // Only the guess is used, not a declared encoding. `found` is local, so the form recorded for
    // the document stays untouched.
    found.name = guess(log, bytes);
    if (found.name.empty() || FileEncoding::IsShiftJis(found.name) || found.name == "ASCII")
        return std::nullopt;
    std::optional<std::string> text = convert(bytes, found.toEditorOptions());
    if (!text)
        return std::nullopt;
    WaitCursor wait(prompter_);
    return text;
}

} // namespace tsk
