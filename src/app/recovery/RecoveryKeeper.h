#pragma once

#include "document/recovery/ProcessIdentity.h"
#include "document/recovery/RecoveryWriter.h"

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string>

namespace tsk {

class Document;
class EditorView;
class IdleNotifier;
class MainFrame;
class Prompter;
class SettingsStore;

// Keeps a copy of the unsaved text in a recovery file, so that a crash or a
// kill costs at most a couple of seconds of typing, and offers such copies
// left by ended processes when their document is opened again.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // Writes within this long of the last change.
    static constexpr int kLongestDelayMs = 2000;

    RecoveryKeeper(MainFrame& frame, std::string folder);
    // The window closed: the user has saved or chosen not to, so the copy goes.
    ~RecoveryKeeper() override;

    bool enabled() const;
    void toggleEnabled();
    // Writes the pending copy at once (the timers do this by themselves).
    void writeNow();
    // Waits until the copies asked for so far are on disk.
    void flush() { writer_.flush(); }

private:
    void onTextChanged();
    void checkCopyStillWanted();
    void onDocumentOpened();
    void offerCopies();
    bool askAndApply(const RecoveryFolder::Offer& offer);
    void recover(const RecoveryFolder::Offer& offer);
    void takeEncoding(TextEncoding encoding);
    void discardOwnCopy();
    std::string questionFor(const RecoveryRecord& record) const;

    SettingsStore& settings_;
    Prompter& prompter_;
    Document& document_;
    MainFrame& frame_;
    RecoveryWriter writer_;
    ProcessIdentity self_ = ProcessIdentity::self();
    QTimer quiet_;
    QTimer deadline_;
    QTimer watch_;
    bool haveCopy_ = false;
    std::string copyPath_;
    std::int64_t fileSize_ = -1;
};

} // namespace tsk
