#pragma once

#include "tex/EncodingTags.h"
#include "tex/FileEncoding.h"
#include "tex/NkfLossCheck.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tsk {

class Document;
class NkfGuessAhead;
class NkfRunner;
class Prompter;
class SettingsStore;

// Files in other Japanese encodings, converted by nkf: guessed and converted
// into the editor's Shift_JIS with CR LF when opened, reopened as a named
// encoding, written back in their encoding by every save under their own
// path or in a chosen one by the encoding saves, and the log file converted
// for the log pane.
//
// nkf never touches the user's files except to read them: a save converts a
// private copy of the text and the document writes the result with its
// careful save (links, owner, mode and backup as for any save). Each
// conversion runs in a private work folder that goes away with it. Text the
// editor wrote is always named as Shift_JIS, and a file that is valid UTF-8
// is taken as UTF-8 before nkf is asked to guess. A conversion into
// Shift_JIS that would drop characters asks before the text is replaced.
//
// A document the load took as UTF-8 (Settings/"Utf8Native") is not converted
// at all: its saves write it as it is, and only the encoding saves turn it
// into another encoding.
class EncodingConverter {
public:
    EncodingConverter(Document& document, const NkfRunner& nkf, Prompter& prompter,
                      SettingsStore& settings, EncodingTags& tags, bool english);
    ~EncodingConverter();
    EncodingConverter(const EncodingConverter&) = delete;
    EncodingConverter& operator=(const EncodingConverter&) = delete;

    // Hooks the conversions into the document's load and save steps; undone
    // by the destructor.
    void Attach();

    // The name nkf guesses for the file at `path` ("Shift_JIS", "UTF-8", ...);
    // "UTF-8" for valid UTF-8 with non-ASCII bytes; `fallback` when `folder`
    // is empty, "" when nkf fails or says nothing.
    std::string GuessEncoding(const std::string& folder, const std::string& path,
                              const std::string& fallback = {});
    // The next guess takes `ahead`'s when it was made of the same file and
    // bytes; `ahead` must last until then.
    void UseGuessAhead(NkfGuessAhead* ahead) { guessAhead_ = ahead; }

    // Takes the document file's encoding into the tag and, unless it is
    // Shift_JIS or ASCII or `forced`, replaces the text by its conversion.
    // Unless `forced`, the encoding a "% !TeX encoding" line names wins over
    // the guess when the bytes are well formed in it; when they are not, the
    // user is told and the guess is taken.
    void AutoConvert(bool forced);
    // After asking to save unsaved changes, replaces the text by the document
    // file converted with `options` (" -E -sx -Lw -c -O "); the tag stays.
    void ReopenAs(std::string_view options);
    // Saves to the document's path in the encoding of `options` (" -w8 -d ")
    // and takes `tag`. An unnamed document goes through SaveAsWithEncoding.
    void SaveWithEncoding(std::string_view options, std::string_view tag);
    // Save As, writing the new file in the encoding of `options`.
    void SaveAsWithEncoding(std::string_view options, std::string_view tag);
    // After the Save command wrote `path` in the file's own encoding: tells
    // the views and takes what the file now holds as the text.
    void ReencodeAfterSave(const std::string& path);
    // Turns a Shift_JIS document into a UTF-8 one through the CP932 codec
    // (no nkf) and saves it (an unnamed document through Save As): a UTF-8
    // file without a byte-order mark, with the line ends the file had (LF
    // for a file that had none). Text holding bytes that are no Shift_JIS
    // character is not converted; the user is told. False when nothing
    // changed.
    bool ConvertToUtf8();

    // The encoding indicator's text: "UTF-8" or "UTF-8 BOM" for a document
    // held as UTF-8, else the tag.
    std::string indicatorText() const;

    // The log of the document (folder + name + ".log") in the editor's
    // encoding when it is in another one; nothing when it is Shift_JIS, ASCII
    // or unknown, or when the receiving pane's text is empty. Neither the
    // document, the tag nor Settings/"NkfOut" change.
    std::optional<std::string> ConvertLogFile(const std::string& documentPath,
                                              std::string_view paneText);

    // The update rule of the reopen and overwrite commands: nkf is there and
    // the text is not empty.
    bool commandsEnabled() const;
    // Whether there is an nkf to run at all.
    bool nkfPresent() const;

    const EncodingTags& tags() const { return tags_; }
    // How the document's file is written, as the last open or save found it.
    const FileEncoding& fileEncoding() const { return file_; }

private:
    std::string documentText() const;
    // Without copying the text.
    bool hasDocumentText() const;
    std::string guess(const std::string& path, std::string_view bytes);
    // The encoding the file declares if its bytes fit it, else the guess.
    std::string openingEncoding(const std::string& path, std::string_view bytes);
    // Converts the file `path` with `options` (which end in "-O ") and loads
    // the result; false when nkf failed or the user kept the text as it was.
    bool loadConverted(const std::string& path, std::string_view options);
    // Takes the document's file, held as UTF-8, as one that needs no conversion.
    void takeUtf8File(const std::string& path);
    bool userAcceptsLoss(const NkfLossCheck::Loss& loss);
    // The bytes nkf makes of `bytes` with `options`; nothing when it failed.
    std::optional<std::string> convert(std::string_view bytes, const std::string& options);
    std::optional<std::string> encodeForSave(const std::string& path, const std::string& text);
    // An encoding save of a document held as UTF-8: "UTF-8" saves it as it
    // is with LF line ends; any other first makes Shift_JIS of the text
    // (asking when characters would be lost) and the document is Shift_JIS
    // after the save.
    void saveUtf8Document(std::string_view options, std::string_view tag, bool saveAs);
    // The text as nkf makes Shift_JIS of it; nothing when nkf failed or the
    // user declined the loss of characters.
    std::optional<std::string> shiftJisOfUtf8Text();
    // Saves with the Save or, for an unnamed document or `saveAs`, the Save
    // As steps, writing `prepared_` when it holds bytes.
    bool saveDocument(bool saveAs);
    // nkf's options writing the editor's text as an encoding save's row says.
    std::string saveOptions(std::string_view rowOptions) const;
    // Takes what was just written to `path` as the file's form and the text.
    void takeWritten(const std::string& path, std::string_view tag);
    void takeWrittenText();

    mutable std::optional<std::chrono::steady_clock::time_point> nkfCheckedAt_;
    mutable bool nkfSeen_ = false;

    Document& document_;
    const NkfRunner& nkf_;
    Prompter& prompter_;
    SettingsStore& settings_;
    EncodingTags& tags_;
    bool english_;
    std::string tempFolder_;
    FileEncoding file_;
    // The file file_ describes.
    std::string filePath_;
    // The options of an encoding save under way.
    std::optional<std::string> saving_;
    std::string written_;
    // The bytes an encoding save of a UTF-8 document writes.
    std::optional<std::string> prepared_;
    bool attached_ = false;
    NkfGuessAhead* guessAhead_ = nullptr;
};

} // namespace tsk
