#pragma once

#include "document/DocumentFile.h"
#include "document/DocumentView.h"
#include "document/FileStamp.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tsk {

class Prompter;
class SettingsStore;

// The file behind the main window. Its text lives in the first view; loading
// and saving move the file's bytes into and out of that view unchanged.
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

    void AddView(DocumentView* view);
    void RemoveView(DocumentView* view);
    // Puts `view` last, so that another view becomes the one loaded and saved.
    void MoveViewToEnd(DocumentView* view);
    const std::vector<DocumentView*>& views() const { return views_; }
    // Delivers `hint` to every view but `sender`.
    void UpdateAllViews(DocumentView* sender, int hint);

    bool OnNewDocument();
    bool OnOpenDocument(const std::string& path);
    bool OnSaveDocument(const std::string& path);

    // The loaded file held a NUL byte: the text stops there, so the views
    // show it read-only and it is never saved over the file.
    bool cutAtNul() const { return cutAtNul_; }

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
    // Rewrites a saved file in the document's original encoding (Save command).
    std::function<void(const std::string&)> reencodeAfterSave;

private:
    std::string firstViewText() const;
    void setFirstViewText(std::string text);
    bool writeFile(const std::string& path, bool backup);
    // Asks before overwriting a file another program changed since we last
    // read or wrote it. True to go on.
    bool confirmOverwrite();
    void reportRead(DocumentFile::Status status, const std::string& path);
    void reportCutAtNul(const std::string& path);
    void reportWrite(DocumentFile::Status status, const std::string& path);
    std::string proposedSaveName() const;

    SettingsStore& settings_;
    Prompter& prompter_;
    int m_bEnglish;
    int m_bBackup;
    int m_bSaveAsDone = 0;
    std::string path_;
    std::string title_;
    bool modified_ = false;
    bool cutAtNul_ = false;
    std::int64_t fileTime_ = 0;
    // The file fileTime_ was taken from.
    std::string fileTimePath_;
    // The state of the file whose reload the user declined, and its path.
    std::optional<FileStamp> declinedStamp_;
    std::string declinedPath_;
    std::vector<DocumentView*> views_;
};

} // namespace tsk
