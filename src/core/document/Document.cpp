/*
 * Moves the text of one file between the disk and the first entry of views_, and keeps a save from
 * silently replacing what someone else wrote. A load reads the bytes, decides the NUL state and
 * the encoding, and only then hands over the text; a save takes the way back through writeFile.
 * fileTime_ and fileTimePath_ link the two: loads and saves set them, confirmOverwrite and
 * CheckExternalChange compare them with the disk. OnOpenDocument does not set path_, so
 * SetPathName has to name the file before SettleNulCheck, LoadConverted or LoadAsUtf8 run, as
 * these work on path_.
 */
#include "document/Document.h"

#include "document/AbsolutePath.h"
#include "document/SplitPath.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"

#include <algorithm>

namespace tsk {

namespace {

// The pattern must contain "%1": without it find returns npos and replace throws
// std::out_of_range. Only the first "%1" is replaced, so one inside the path itself stays as it
// is.
std::string withPath(const std::string& pattern, const std::string& path) {
    std::string text = pattern;
    text.replace(text.find("%1"), 2, path);
    return text;
}

} // namespace

// title_ is set by untitledName(), which reads m_bEnglish, so m_bEnglish has to stay declared
// before title_ in the class.
Document::Document(SettingsStore& settings, Prompter& prompter)
    : settings_(settings), prompter_(prompter),
      m_bEnglish(settings.GetProfileInt("Settings", "English", 0)),
      m_bBackup(settings.GetProfileInt("Settings", "Backup", 1)), title_(untitledName()) {}

std::string Document::untitledName() const {
    return english() ? "Untitled" : "無題";
}

void Document::SetPathName(const std::string& path) {
    path_ = AbsolutePath(path);
    title_ = SplitPath(path_).fileName();
    if (onRecentFile)
        onRecentFile(path_);
}

// The document keeps the bare pointer and never deletes it; a view has to be taken out with
// RemoveView before it is destroyed.
void Document::AddView(DocumentView* view) {
    views_.push_back(view);
    view->setTextEncoding(encoding_);
}

void Document::SetTextEncoding(TextEncoding encoding) {
    encoding_ = encoding;
    for (DocumentView* view : views_)
        view->setTextEncoding(encoding);
}

void Document::RemoveView(DocumentView* view) {
    std::erase(views_, view);
}

void Document::MoveViewToEnd(DocumentView* view) {
    auto found = std::find(views_.begin(), views_.end(), view);
    // Moves the view behind the others and keeps their order: A, B, C with A moved becomes B, C,
    // A, and B is now the one loaded and saved.
    if (found != views_.end())
        std::rotate(found, found + 1, views_.end());
}

void Document::UpdateAllViews(DocumentView* sender, int hint) {
    // Runs over a copy, so a view may add or remove views from its OnUpdate without upsetting the
    // loop. A view removed meanwhile is still called and must live until the loop ends.
    for (DocumentView* view : std::vector<DocumentView*>(views_)) {
        if (view != sender)
            view->OnUpdate(sender, hint);
    }
}

std::string Document::firstViewText() const {
    return views_.empty() ? std::string() : views_.front()->documentText();
}

void Document::setFirstViewText(std::string text) {
    if (!views_.empty())
        views_.front()->setDocumentText(std::move(text));
}

bool Document::utf8Native() const {
    return settings_.GetProfileInt("Settings", "Utf8Native", 1) != 0;
}

TextEncoding Document::newDocumentEncoding() const {
    const std::string name = settings_.GetProfileString("Settings", "NewEncoding", "Shift_JIS");
    // Any name other than exactly "UTF-8" means Shift_JIS.
    return name == "UTF-8" ? TextEncoding::Utf8() : TextEncoding::ShiftJis();
}

// title_ stays as it was; the empty path alone is enough to send the next Save to SaveAs.
bool Document::OnNewDocument(std::optional<TextEncoding> encoding) {
    path_.clear();
    SetTextEncoding(encoding.value_or(newDocumentEncoding()));
    utf8File_ = Utf8File();
    modified_ = false;
    cutAtNul_ = false;
    nulPending_ = false;
    setFirstViewText({});
    UpdateAllViews(nullptr, hint::kNewDocument);
    return true;
}

bool Document::OnOpenDocument(const std::string& path) {
    // The file is read in full before the text is replaced, so a failed load
    // leaves the text that belongs to the current path in place.
    std::string absolute = AbsolutePath(path);
    DocumentFile::ReadResult result = DocumentFile::read(absolute);
    if (result.status != DocumentFile::Status::Ok) {
        reportRead(result.status, absolute);
        return false;
    }
    // At most one of the two flags is set: nulPending_ while a conversion may still turn the NUL
    // bytes into text, cutAtNul_ when the cut is final. Either one blocks a save over the file.
    nulPending_ = result.cutAtNul && nulMayConvert(result.text);
    cutAtNul_ = result.cutAtNul && !nulPending_;
    // The views take the encoding before the text, so no step of the load
    // reads the text by the wrong rules.
    const bool utf8 = utf8Native() && Utf8File::Holds(result.text);
    SetTextEncoding(utf8 ? TextEncoding::Utf8() : TextEncoding::ShiftJis());
    if (utf8) {
        utf8File_ = Utf8File::Of(result.text);
        result.text = utf8File_.toText(result.text);
    }
    setFirstViewText(std::move(result.text));
    modified_ = false;
    // The time comes from the read itself and not from a new look at the file, so a change made
    // since then still counts as someone else's.
    fileTime_ = result.modificationTime;
    fileTimePath_ = absolute;
    // Reported last, when the text and the flags are already in place; the load still counts as
    // successful.
    if (cutAtNul_)
        reportCutAtNul(absolute);
    return true;
}

bool Document::nulMayConvert(const std::string& text) const {
    return conversionFollowsLoad && conversionFollowsLoad() &&
           (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"));
}

bool Document::LoadConverted(const std::string& convertedPath) {
    DocumentFile::ReadResult result = DocumentFile::read(convertedPath);
    if (result.status != DocumentFile::Status::Ok) {
        // Names the document's own file and not the converted one, whose path the user never
        // chose.
        reportRead(result.status, path_);
        return false;
    }
    SetTextEncoding(TextEncoding::ShiftJis());
    takeReloadedText(std::move(result.text), result.cutAtNul);
    return true;
}

bool Document::LoadAsUtf8() {
    DocumentFile::ReadResult result = DocumentFile::read(path_);
    if (result.status != DocumentFile::Status::Ok) {
        reportRead(result.status, path_);
        return false;
    }
    // Checked before anything is changed, so a refusal leaves text, encoding and flags alone. No
    // message is shown in this case, unlike for a failed read.
    if (!Utf8File::Holds(result.text))
        return false;
    SetTextEncoding(TextEncoding::Utf8());
    utf8File_ = Utf8File::Of(result.text);
    takeReloadedText(utf8File_.toText(result.text), result.cutAtNul);
    return true;
}

// Ends the wait for a conversion: the NUL state of the text just read replaces the pending one, so
// a later SettleNulCheck does nothing. The file time is taken from path_, also when the text came
// from a converted copy.
void Document::takeReloadedText(std::string text, bool cutAtNul) {
    setFirstViewText(std::move(text));
    modified_ = false;
    nulPending_ = false;
    cutAtNul_ = cutAtNul;
    if (cutAtNul_)
        reportCutAtNul(path_);
    RefreshDocumentFileTime();
}

void Document::TakeRewrittenText(std::string text) {
    setFirstViewText(std::move(text));
    UpdateAllViews(nullptr, hint::kRecordUndo);
    UpdateAllViews(nullptr, hint::kSaved);
    // Cleared last, so that a modified flag set while the views take the text and the hints does
    // not survive.
    modified_ = false;
}

void Document::SettleNulCheck() {
    if (!nulPending_)
        return;
    nulPending_ = false;
    cutAtNul_ = true;
    reportCutAtNul(path_);
}

bool Document::OnSaveDocument(const std::string& path) {
    std::string absolute = AbsolutePath(path);
    // Another path means Save As: no overwrite question and no backup. The document takes the new
    // name before the write. After a successful write the file holds exactly the text shown, so
    // the NUL flags no longer apply.
    if (absolute != path_) {
        SetPathName(absolute);
        UpdateAllViews(nullptr, hint::kRenamed);
        m_bSaveAsDone = writeFile(absolute, false) ? 1 : 0;
        if (m_bSaveAsDone)
            cutAtNul_ = nulPending_ = false;
        return m_bSaveAsDone != 0;
    }
    // Nothing is touched before we know the file may be written and that no
    // other program's text would be overwritten unasked. The text of a file
    // that was cut at a NUL byte would lose the rest of the file.
    DocumentFile::Status status = cutAtNul_ || nulPending_ ? DocumentFile::Status::ReadOnly
                                                           : DocumentFile::checkWritable(absolute);
    if (status != DocumentFile::Status::Ok) {
        reportWrite(status, absolute);
        return false;
    }
    if (!confirmOverwrite())
        return false;
    if (!writeFile(absolute, m_bBackup != 0))
        return false;
    UpdateAllViews(nullptr, hint::kSaved);
    RefreshDocumentFileTime();
    return true;
}

bool Document::confirmOverwrite() {
    // Only a time we took from this very file tells of someone else's change;
    // a file we never read nor wrote (an exported page) is ours to replace.
    std::optional<std::int64_t> time = DocumentFile::modificationTime(path_);
    // A file that is gone, or whose time is equal to or older than ours, needs no question. Only a
    // newer time on the very path fileTime_ was taken from does.
    if (!time || fileTimePath_ != path_ || *time <= fileTime_)
        return true;
    const char* question = english() ? "This file is edited in others and is updated. \nWould "
                                       "you like to overwrite it?"
                                     : "他で編集されて、更新されています。\n上書き保存しますか？";
    return prompter_.message(question, MessageButtons::YesNo, MessageIcon::Exclamation) ==
           Answer::Yes;
}

bool Document::writeFile(const std::string& path, bool backup) {
    // A UTF-8 document gets its byte-order mark and line ends back here; Shift_JIS text goes out
    // as it is. encodeForSave then sees these bytes and may return nothing, which ends the save
    // before the file is touched.
    std::optional<std::string> bytes =
        encoding_.isUtf8() ? utf8File_.toBytes(firstViewText()) : firstViewText();
    if (encodeForSave)
        bytes = encodeForSave(path, *bytes);
    if (!bytes) {
        reportWrite(DocumentFile::Status::OpenFailed, path);
        return false;
    }
    DocumentFile::SaveResult result;
    {
        // The inner block ends the wait cursor before any of the messages below can open.
        WaitCursor wait(prompter_);
        result = DocumentFile::save(path, *bytes, backup);
    }
    // A failed backup is only reported; the save itself still counts by its own status.
    if (result.backupFailed)
        prompter_.message("Failed to make the back up file !!");
    if (result.status != DocumentFile::Status::Ok) {
        reportWrite(result.status, path);
        return false;
    }
    modified_ = false;
    return true;
}

bool Document::Save() {
    std::string path = path_;
    // A document still titled "Untitled" or "無題" asks for a name even when it has a path.
    if (title_ == untitledName() || path.empty())
        return SaveAs();
    bool saved = OnSaveDocument(path);
    if (saved && reencodeAfterSave)
        reencodeAfterSave(path);
    // Taken again after reencodeAfterSave: if that wrote the file, its newer time would otherwise
    // look like a change by another program.
    RefreshDocumentFileTime();
    return saved;
}

bool Document::SaveAs() {
    FileDialogRequest request{"名前を付けて保存", "すべてのﾌｧｲﾙ (*)", proposedSaveName(), false};
    std::optional<std::string> chosen = prompter_.chooseSaveFile(request);
    if (!chosen || chosen->empty())
        return false;
    bool saved = OnSaveDocument(*chosen);
    // For a new path OnSaveDocument does not take the file time. Without this, fileTimePath_ would
    // still name the old file and confirmOverwrite would skip its question for the new one.
    if (saved)
        RefreshDocumentFileTime();
    return saved;
}

std::string Document::proposedSaveName() const {
    if (!path_.empty())
        return path_;
    // Cuts the title at the first character listed: "Plan 2" proposes "Plan". When none occurs,
    // find_first_of gives npos and substr keeps the whole title.
    std::size_t cut = title_.find_first_of(" #%;/\\");
    return title_.substr(0, cut);
}

// True means the caller may go on. An answer of No also returns true, and leaves the modified flag
// set.
bool Document::SaveModified() {
    if (!modified_)
        return true;
    std::string name = path_.empty() ? title_ : path_;
    Answer answer = prompter_.message(withPath("%1 への変更を保存しますか?", name),
                                      MessageButtons::YesNoCancel, MessageIcon::Exclamation);
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::No)
        return true;
    if (path_.empty() || title_ == untitledName())
        return SaveAs();
    return OnSaveDocument(path_);
}

void Document::CheckExternalChange() {
    std::optional<FileStamp> stamp = FileStamp::of(path_);
    if (!stamp || fileTime_ >= stamp->modificationTime)
        return;
    // The answer belongs to the change: activating the window again, however
    // often, is no reason to ask about the same file again.
    if (declinedPath_ == path_ && declinedStamp_ == stamp)
        return;
    const char* question = english()
                               ? "This file is edited in others and is updated. \nWould you like "
                                 "to open again?"
                               : "他で編集されて、更新されています。\n新たに開き直しますか？";
    if (prompter_.message(question, MessageButtons::YesNo, MessageIcon::Exclamation) !=
        Answer::Yes) {
        declinedStamp_ = stamp;
        declinedPath_ = path_;
        return;
    }
    // Set before the reload, so if the file cannot be read the same change is not asked about at
    // every check. A successful load sets the time itself.
    fileTime_ = stamp->modificationTime;
    OnOpenDocument(path_);
    UpdateAllViews(nullptr, hint::kReloaded);
}

void Document::ToggleBackupMode() {
    m_bBackup = !m_bBackup;
    settings_.WriteProfileInt("Settings", "Backup", m_bBackup);
}

// Time and path are set as a pair, since confirmOverwrite trusts the time only for that path. When
// the file cannot be examined, both keep their old values.
void Document::RefreshDocumentFileTime() {
    if (std::optional<std::int64_t> time = DocumentFile::modificationTime(path_)) {
        fileTime_ = *time;
        fileTimePath_ = path_;
    }
}

void Document::reportRead(DocumentFile::Status status, const std::string& path) {
    switch (status) {
    case DocumentFile::Status::NotFound:
        prompter_.message(withPath("%1\nこのﾌｧｲﾙが見つかりません。\nﾊﾟｽとﾌｧｲﾙ名が正しいかどうか確"
                                   "認してださい。",
                                   path));
        break;
    case DocumentFile::Status::TooLarge:
        prompter_.message("ﾌｧｲﾙが大きすぎて開けません。");
        break;
    case DocumentFile::Status::InUse:
        prompter_.message(withPath("%1 は使用中のため、読み取れません。", path));
        break;
    case DocumentFile::Status::OpenFailed:
        prompter_.message("ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。");
        break;
    case DocumentFile::Status::InvalidName:
        prompter_.message("無効なﾌｧｲﾙ名です。");
        break;
    default:
        prompter_.message(withPath("%1 の読み取り中に予期しないｴﾗｰが発生しました。", path));
        break;
    }
}

void Document::reportCutAtNul(const std::string& path) {
    const char* text = english()
                           ? "%1 contains a NUL character (0x00).\nIt is opened read-only; the "
                             "text after the NUL character is not shown."
                           : "%1 には NUL 文字 (0x00) が含まれています。\n読み取り専用で開きます。"
                             "NUL 文字より後ろは表示されません。";
    prompter_.message(withPath(text, path), MessageButtons::Ok, MessageIcon::Exclamation);
}

void Document::reportWrite(DocumentFile::Status status, const std::string& path) {
    switch (status) {
    case DocumentFile::Status::ReadOnly:
        prompter_.message(withPath("%1 は使用中または読み取り専用のため、書き込めません。", path));
        break;
    case DocumentFile::Status::DiskFull:
        prompter_.message("出力先のﾃﾞｨｽｸ ﾄﾞﾗｲﾌﾞの空き容量が不足しています。");
        break;
    case DocumentFile::Status::InvalidName:
        prompter_.message("無効なﾌｧｲﾙ名です。");
        break;
    // writeFile also uses this status when encodeForSave returned nothing.
    case DocumentFile::Status::OpenFailed:
        prompter_.message("ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。");
        break;
    default:
        prompter_.message(withPath("%1 の書き込み中に予期しないｴﾗｰが発生しました。", path));
        break;
    }
}

} // namespace tsk
