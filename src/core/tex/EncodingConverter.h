#pragma once

#include "tex/EncodingTags.h"
#include "tex/NkfWorkFolder.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tsk {

class Document;
class NkfRunner;
class Prompter;
class SettingsStore;

// Files in other Japanese encodings, converted by nkf: guessed and converted
// into the editor's Shift_JIS with CR LF when opened, reopened as a named
// encoding, written back in their encoding by the Save command or in a chosen
// one by the encoding saves, and the log file converted for the log pane.
//
// The view-side conversions run nkf in a private work folder, where "-O"
// leaves "nkf.out"; the document side (rewriting a saved file in place) runs
// it in our current folder. A conversion into Shift_JIS that would drop
// characters asks before the text is replaced.
class EncodingConverter {
public:
    EncodingConverter(Document& document, const NkfRunner& nkf, Prompter& prompter,
                      SettingsStore& settings, EncodingTags& tags, bool english);

    // The name nkf guesses for the file at `path` ("Shift_JIS", "UTF-8", ...);
    // `fallback` when `folder` is empty, "" when nkf fails or says nothing.
    std::string GuessEncoding(const std::string& folder, const std::string& path,
                              const std::string& fallback = {});

    // Guesses the document file's encoding into the tag and, unless it is
    // Shift_JIS or ASCII or `forced`, replaces the text by its conversion.
    void AutoConvert(bool forced);
    // Replaces the text by the document file converted with `options`
    // (" -E -sx -Lw -c -O "); the tag stays.
    void ReopenAs(std::string_view options);
    // Saves to the document's path, rewrites the file with `options`
    // (" -w8 -d --overwrite ") and takes `tag`. An unnamed document goes
    // through SaveAsWithEncoding.
    void SaveWithEncoding(std::string_view options, std::string_view tag);
    // Save As, then the same rewrite of the new file.
    void SaveAsWithEncoding(std::string_view options, std::string_view tag);
    // After the Save command wrote `path`: rewrites it in the encoding of the
    // tag when that is ISO-2022-JP, EUC-JP, UTF-16 (big-endian) or Shift_JIS.
    void ReencodeAfterSave(const std::string& path);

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

private:
    std::string documentText() const;
    mutable std::optional<std::chrono::steady_clock::time_point> nkfCheckedAt_;
    mutable bool nkfSeen_ = false;
    // Converts `path` with `options` into nkf.out and returns that file's
    // path; nothing when nkf failed or the user kept the text unconverted.
    std::optional<std::string> convertToEditor(const std::string& path, std::string_view options,
                                               bool askOnLoss);
    void loadConverted(const std::string& path, std::string_view options);
    void rewrite(const std::string& path, std::string_view options, std::string_view tag);
    bool userAcceptsLoss();

    Document& document_;
    const NkfRunner& nkf_;
    Prompter& prompter_;
    SettingsStore& settings_;
    EncodingTags& tags_;
    bool english_;
    NkfWorkFolder work_;
};

} // namespace tsk
