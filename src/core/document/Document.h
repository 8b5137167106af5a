#pragma once

#include "document/DocumentFile.h"
#include "document/DocumentView.h"
#include "document/FileStamp.h"
#include "document/Utf8File.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tsk {

class Prompter;
class SettingsStore;

// The file behind the main window. Its text lives in the first view; loading
// and saving move the file's bytes into and out of that view unchanged, but
// for the byte-order mark and the line ends of a UTF-8 file.
class Document {
public:
    Document(SettingsStore& settings, Prompter& prompter);

    bool english() const { return m_bEnglish != 0; }
    // "無題" or "Untitled".
    std::string untitledName() const;

    // Paths are absolute from where they enter (opening, naming, saving).
    const std::string& GetPathName() const { return path_; }
    const std::string& GetTitle() const { return title_; }
    // Sets the path and the title (the file name); the file joins the recent list.
    void SetPathName(const std::string& path);
    void SetTitle(const std::string& title) { title_ = title; }
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }

    // Views take the document's encoding as they are added.
    void AddView(DocumentView* view);
    void RemoveView(DocumentView* view);
    // Puts `view` last, so that another view becomes the one loaded and saved.
    void MoveViewToEnd(DocumentView* view);
    const std::vector<DocumentView*>& views() const { return views_; }
    // Delivers `hint` to every view but `sender`.
    void UpdateAllViews(DocumentView* sender, int hint);

    // How the text is held: Shift_JIS, or UTF-8 for a UTF-8 file edited as
    // it is. Setting it hands it to every view; the bytes stay as they are.
    TextEncoding textEncoding() const { return encoding_; }
    void SetTextEncoding(TextEncoding encoding);
    // The form a UTF-8 document's file is written in; only used while the
    // document is UTF-8.
    const Utf8File& utf8File() const { return utf8File_; }
    void SetUtf8File(const Utf8File& form) { utf8File_ = form; }
    // Whether a valid UTF-8 file is edited as UTF-8 (Settings/"Utf8Native",
    // on by default) rather than converted into Shift_JIS.
    bool utf8Native() const;
    // The encoding Settings/"NewEncoding" names for new documents:
    // "Shift_JIS" (the default) or "UTF-8".
    TextEncoding newDocumentEncoding() const;

    // Starts an empty document in `encoding`, or in newDocumentEncoding().
    bool OnNewDocument(std::optional<TextEncoding> encoding = std::nullopt);
    bool OnSaveDocument(const std::string& path);
    // A valid UTF-8 file (with utf8Native()) is held as UTF-8: its mark is
    // taken off and its line ends made CR LF, and both are remembered for
    // the save. Any other file is held as Shift_JIS, byte for byte.
    bool OnOpenDocument(const std::string& path);
    // Replaces the text by the file `convertedPath` holds (the document's
    // file converted into Shift_JIS); the path, the title and the file time
    // stay the document file's.
    bool LoadConverted(const std::string& convertedPath);
    // Reads the document's file again as UTF-8 (as OnOpenDocument reads a
    // UTF-8 file); false, leaving everything as it was, when it is not valid
    // UTF-8 with a byte above 0x7F or cannot be read.
    bool LoadAsUtf8();
    // Replaces the text by what the file holds after a save wrote it in
    // another form: one undo step, taken as the saved state.
    void TakeRewrittenText(std::string text);

    // The loaded file held a NUL byte: the text stops there, so the views
    // show it read-only and it is never saved over the file.
    bool cutAtNul() const { return cutAtNul_; }
    // A file in a wide encoding (a UTF-16 byte-order mark) holds NUL bytes
    // that its conversion turns into text. When a conversion follows the load,
    // whether the text holds NUL is decided on the converted text: until then
    // the document is not saved over its file. Called after the conversion
    // step, this decides on the text as loaded when nothing converted it.
    void SettleNulCheck();

    // The Save and Save As commands. False when nothing was saved.
    bool Save();
    bool SaveAs();
    // Asks "save the changes?" for a modified document and saves on Yes.
    // False on Cancel or when the save failed.
    bool SaveModified();
    // Asks to reopen when another program changed the file since we last
    // read or wrote it. A change the user declined to reload is not asked
    // about again; only a further change of the file is.
    void CheckExternalChange();

    bool backupMode() const { return m_bBackup != 0; }
    void ToggleBackupMode();
    int saveAsDone() const { return m_bSaveAsDone; }

    // Last known modification time of the document's file.
    std::int64_t DocumentFileTime() const { return fileTime_; }
    // Takes the file's current time as our own (after the program wrote it).
    void RefreshDocumentFileTime();

    // Called with each path that joins the recent-file list.
    std::function<void(const std::string&)> onRecentFile;
    // Called after the Save command saved the file under its own path.
    std::function<void(const std::string&)> reencodeAfterSave;
    // The bytes a save writes to `path`, given the bytes of the text in the
    // document's own form: those unless the file is kept in another encoding. Nothing when the
    // conversion failed (and was reported); the file is then left as it was.
    std::function<std::optional<std::string>(const std::string& path, const std::string& text)>
        encodeForSave;
    // Whether an encoding conversion follows every load.
    std::function<bool()> conversionFollowsLoad;

private:
    std::string firstViewText() const;
    void setFirstViewText(std::string text);
    // The text of the document's file read again: saved, its file time taken.
    void takeReloadedText(std::string text, bool cutAtNul);
    bool writeFile(const std::string& path, bool backup);
    // Asks before overwriting a file another program changed since we last
    // read or wrote it. True to go on.
    bool confirmOverwrite();
    void reportRead(DocumentFile::Status status, const std::string& path);
    void reportCutAtNul(const std::string& path);
    // Whether the NUL bytes of a text just read may be those of a wide
    // encoding that the conversion after the load turns into text.
    bool nulMayConvert(const std::string& text) const;
    void reportWrite(DocumentFile::Status status, const std::string& path);
    std::string proposedSaveName() const;

    SettingsStore& settings_;
    Prompter& prompter_;
    int m_bEnglish;
    int m_bBackup;
    int m_bSaveAsDone = 0;
    std::string path_;
    TextEncoding encoding_;
    Utf8File utf8File_;
    std::string title_;
    bool modified_ = false;
    bool cutAtNul_ = false;
    bool nulPending_ = false;
    std::int64_t fileTime_ = 0;
    // The file fileTime_ was taken from.
    std::string fileTimePath_;
    // The state of the file whose reload the user declined, and its path.
    std::optional<FileStamp> declinedStamp_;
    std::string declinedPath_;
    std::vector<DocumentView*> views_;
};

} // namespace tsk
