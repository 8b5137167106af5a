#pragma once

#include "process/NkfRunner.h"
#include "tex/EncodingConverter.h"
#include "text/TextEncoding.h"

#include <QObject>
#include <QPointer>

namespace tsk {

class EditorView;
class MainFrame;

// Connects the encoding conversion to the window: the reopen and encoding
// save commands, the conversion when a document is opened or reloaded, the
// re-encoding after the Save command, the encoding indicator, and the check
// marks of the two UTF-8 settings.
class EncodingController : public QObject {
    Q_OBJECT

public:
    explicit EncodingController(MainFrame& frame);
    ~EncodingController() override;

    // For the log pane, which converts the compile log it shows.
    EncodingConverter& converter() { return converter_; }

private:
    void registerCommands();
    void registerSettings();
    void onInitialUpdate(bool afterRename);
    void onHint(int hint);
    // Shows the tag when it changed and takes it as the one shown.
    void showTag();
    // Clears the undo history when the document's encoding is no longer
    // `before`.
    void forgetHistoryAcross(TextEncoding before);

    MainFrame& frame_;
    QPointer<EditorView> firstView_;
    NkfRunner nkf_;
    EncodingConverter converter_;
    // The encoding of the document when the indicator was last set.
    TextEncoding shownEncoding_;
};

} // namespace tsk
