/*
 * Copies unsaved text to a recovery file after edits and offers leftover copies when a document is
 * opened. Edits start two timers that lead to writeNow, which hands a record to the writer; a
 * third timer then watches until the copy is no longer wanted. Opening a document drops the copy
 * of the previous one, notes the new file's size and asks about copies found for its path.
 * haveCopy_ and copyPath_ describe the copy this process holds, and discardOwnCopy relies on them
 * rather than on the document's current path.
 */
#include "recovery/RecoveryKeeper.h"

#include "document/Document.h"
#include "frame/IdleNotifier.h"
#include "frame/MainFrame.h"
#include "prompt/Prompter.h"
#include "settings/SettingsStore.h"
#include "view/EditorView.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace tsk {

namespace {

// A pause in typing this long writes the copy; the deadline timer makes sure
// steady typing is copied too.
constexpr int kQuietMs = 600;
// While a copy exists, how often to look whether a save or a revert made it
// unnecessary.
constexpr int kWatchMs = 250;

// Returns -1 for an untitled document or a file that cannot be examined, which keeps both apart
// from an empty file of size 0.
std::int64_t fileSizeOf(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return -1;
    return std::int64_t(info.st_size);
}

std::string displayName(const std::string& path, const std::string& untitled) {
    if (path.empty())
        return untitled;
    return QFile::decodeName(path.c_str()).toStdString();
}

// Replaces the first occurrence and returns the text unchanged if the placeholder is absent.
std::string replaced(std::string text, std::string_view placeholder, const std::string& value) {
    std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace

RecoveryKeeper::RecoveryKeeper(MainFrame& frame, std::string folder)
    : QObject(&frame), settings_(frame.settings()), prompter_(frame.prompter()),
      document_(frame.document()), frame_(frame), writer_(RecoveryFolder(std::move(folder))) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    deadline_.setSingleShot(true);
    deadline_.setInterval(kLongestDelayMs);
    connect(&quiet_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    connect(&deadline_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    // An edit in any text pane counts; the copy is of the pane being edited.
    frame.attachToViews([this](EditorView& view, ViewRole role) {
        if (role != ViewRole::Text)
            return;
        // The listener stays registered with the control, so it holds a QPointer, which turns null
        // when the keeper is destroyed.
        view.control().AddChangeListener([keeper = QPointer(this)](const TextChange&) {
            if (keeper)
                keeper->onTextChanged();
        });
    });
    watch_.setInterval(kWatchMs);
    connect(&watch_, &QTimer::timeout, this, &RecoveryKeeper::checkCopyStillWanted);
    connect(&frame, &MainFrame::documentOpened, this, &RecoveryKeeper::onDocumentOpened);
}

RecoveryKeeper::~RecoveryKeeper() {
    discardOwnCopy();
}

bool RecoveryKeeper::enabled() const {
    return settings_.GetProfileInt("Settings", "Recovery", 1) != 0;
}

void RecoveryKeeper::toggleEnabled() {
    bool on = !enabled();
    settings_.WriteProfileInt("Settings", "Recovery", on ? 1 : 0);
    // Switching on schedules a write for edits made while it was off. If the document has none,
    // writeNow finds it unmodified and writes nothing.
    if (on)
        onTextChanged();
    else
        discardOwnCopy();
}

void RecoveryKeeper::onTextChanged() {
    // Each edit restarts the quiet timer but leaves a running deadline alone. Keys 300 ms apart
    // keep pushing the 600 ms pause back, yet the deadline still fires 2000 ms after the first of
    // them. A single key is copied after 600 ms.
    quiet_.start();
    if (!deadline_.isActive())
        deadline_.start();
}

void RecoveryKeeper::writeNow() {
    // Both stop, whichever of them fired, so that the next edit begins a fresh deadline.
    quiet_.stop();
    deadline_.stop();
    if (!enabled() || !document_.IsModified()) {
        discardOwnCopy();
        return;
    }
    const TextControl& control = frame_.textView().control();
    RecoveryRecord record;
    record.documentPath = document_.GetPathName();
    // The size noted when the document was opened and the document's file time let questionFor
    // tell later whether the file on disk has changed.
    record.fileSize = fileSize_;
    record.fileTime = document_.DocumentFileTime();
    record.processId = self_.id;
    record.processStart = self_.start;
    record.savedAt = std::int64_t(std::time(nullptr));
    record.caret = control.GetSel().start;
    record.encoding = document_.textEncoding();
    record.text = control.GetWindowText();
    // After the document's path has changed, the copy under the old path would be left behind. It
    // has to go before copyPath_ is overwritten.
    if (haveCopy_ && copyPath_ != record.documentPath)
        writer_.discard(copyPath_, self_.id);
    copyPath_ = record.documentPath;
    haveCopy_ = true;
    watch_.start();
    // Comes last because the record is moved away here; its path was copied just above.
    writer_.save(std::move(record));
}

void RecoveryKeeper::discardOwnCopy() {
    if (!haveCopy_)
        return;
    // Uses nothing but the keeper's own members, as it also runs from the destructor.
    writer_.discard(copyPath_, self_.id);
    haveCopy_ = false;
    watch_.stop();
}

// A save, a revert or another document ends the copy of the one before.
void RecoveryKeeper::checkCopyStillWanted() {
    if (!haveCopy_)
        return;
    // The modified flag is tested first: a document saved under a new name needs no copy, while
    // one that has a new path and is still modified gets its copy rewritten there.
    if (!document_.IsModified())
        discardOwnCopy();
    else if (copyPath_ != document_.GetPathName())
        writeNow();
}

void RecoveryKeeper::onDocumentOpened() {
    quiet_.stop();
    deadline_.stop();
    // The document already has its new path here, but copyPath_ still names the previous copy, so
    // the right one is dropped.
    discardOwnCopy();
    fileSize_ = fileSizeOf(document_.GetPathName());
    // Asks from the event loop, once the handlers of documentOpened have returned, so that no
    // message box opens in the middle of the load. The call lapses if the keeper is destroyed
    // first.
    QTimer::singleShot(0, this, &RecoveryKeeper::offerCopies);
}

void RecoveryKeeper::offerCopies() {
    RecoveryFolder::Scan scan = writer_.folder().scan(document_.GetPathName());
    for (const std::string& file : scan.setAside) {
        std::string name = QFile::decodeName(file.c_str()).toStdString();
        prompter_.message(
            replaced(document_.english()
                         ? "A recovery file was damaged and has not been loaded.\nIt has been "
                           "kept as %1."
                         : "復元用のファイルが壊れていたため、読み込みませんでした。\n%1 "
                           "として残してあります。",
                     "%1", name),
            MessageButtons::Ok, MessageIcon::Exclamation);
    }
    // Stops at the first copy the user recovers; those after it are not asked about and their
    // files stay for another time.
    for (const RecoveryFolder::Offer& offer : scan.offers) {
        if (askAndApply(offer))
            return;
    }
}

bool RecoveryKeeper::askAndApply(const RecoveryFolder::Offer& offer) {
    MessageRequest request{questionFor(offer.record), kAppTitle, MessageButtons::YesNoCancel,
                           MessageIcon::Question};
    request.buttonTexts = document_.english()
                              ? std::vector<std::string>{"&Recover", "&Discard", "Keep for &Later"}
                              : std::vector<std::string>{"復元(&R)", "破棄(&D)", "後で(&L)"};
    switch (prompter_.message(request)) {
    case Answer::Yes:
        recover(offer);
        return true;
    case Answer::No:
        ::unlink(offer.file.c_str());
        return false;
    // Closing the box counts as keeping the copy, since nothing but an explicit No deletes it
    // unread.
    default:
        return false;
    }
}

std::string RecoveryKeeper::questionFor(const RecoveryRecord& record) const {
    bool english = document_.english();
    std::string name = displayName(record.documentPath, document_.untitledName());
    std::string when = QDateTime::fromSecsSinceEpoch(record.savedAt)
                           .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                           .toStdString();
    std::string text =
        english ? "Unsaved changes to \"%1\" from %2 were kept when the editor ended "
                  "unexpectedly.\nRecover them?\n\nRecover: load them into the editor (the "
                  "file is not changed until you save).\nDiscard: delete them.\nKeep for "
                  "Later: leave them for another time."
                : "「%1」の保存されていない変更 (%2) が、エディタの異常終了時のまま残っています。"
                  "\n復元しますか？\n\n復元: 変更をエディタに読み込みます (保存するまでファイルは"
                  "変わりません)。\n破棄: 残っている変更を削除します。\n後で: 今は何もしません。";
    text = replaced(replaced(std::move(text), "%1", name), "%2", when);
    // An untitled document has no file to compare. For the others a difference in either time or
    // size is enough, so a file rewritten with the same length is still noticed by its time.
    bool changedSince =
        !record.documentPath.empty() &&
        (record.fileTime != document_.DocumentFileTime() || record.fileSize != fileSize_);
    if (changedSince)
        text += english ? "\n\nNote: the file has changed on disk since then."
                        : "\n\n注意: ファイルはその後、変更されています。";
    return text;
}

// The copy is read by the rules it was written in; a UTF-8 copy of a document
// whose file is not UTF-8 is written as a new UTF-8 file.
void RecoveryKeeper::takeEncoding(TextEncoding encoding) {
    if (encoding.isUtf8())
        document_.SetUtf8File(Utf8File());
    document_.SetTextEncoding(encoding);
}

void RecoveryKeeper::recover(const RecoveryFolder::Offer& offer) {
    EditorView& view = frame_.textView();
    // Compared before takeEncoding changes the document's encoding; the result is needed again
    // after the text is set.
    const bool newEncoding = offer.record.encoding != document_.textEncoding();
    if (newEncoding)
        takeEncoding(offer.record.encoding);
    view.setDocumentText(offer.record.text);
    // The encoding indicator follows.
    if (newEncoding)
        document_.UpdateAllViews(nullptr, hint::kNewDocument);
    // Set after the text is loaded, and before writeNow, which would discard the copy instead of
    // writing it for an unmodified document.
    document_.SetModifiedFlag(true);
    TextControl& control = view.control();
    control.SetSel(offer.record.caret, offer.record.caret);
    control.ScrollCaret();
    view.refresh();
    // No key has come since the load: the status bar still shows the file.
    frame_.idleNotifier().schedule();
    // The old copy goes only once ours holds the same text.
    if (enabled()) {
        // The writer is asked to finish before its result is read. If the write failed, the old
        // file stays and can be offered again.
        writeNow();
        writer_.flush();
        if (!writer_.lastWriteSucceeded())
            return;
    }
    ::unlink(offer.file.c_str());
}

} // namespace tsk
