#pragma once

#include "tex/CompileTarget.h"
#include "text/TextEncoding.h"

#include <cstdint>
#include <string>

namespace tsk {

// The update hint sent after a compile: the log pane rebuilds its display.
inline constexpr int kHintLogRefresh = 190;

// What the TeX pipeline needs from the document, its views and the frame.
class TexHost {
public:
    virtual ~TexHost() = default;

    virtual bool isModified() const = 0;
    // The framework's save question (Yes/No/Cancel; Yes saves without any
    // re-encoding). False when the user cancelled or the save failed.
    virtual bool saveModified() = 0;
    // The document's full path; empty for an unnamed document.
    virtual std::string documentPath() const = 0;
    // The last known modification time of the document's file, whole seconds.
    virtual void setDocumentFileTime(std::int64_t seconds) = 0;
    // The editing view's whole text, in the document's encoding.
    virtual std::string documentText() const = 0;
    // The encoding the document came in (empty when unknown).
    virtual std::string encodingTag() const = 0;
    // How the document's bytes are held: Shift_JIS or UTF-8.
    virtual TextEncoding textEncoding() const = 0;
    virtual CompileTarget compileTarget() const = 0;

    // The read-only log pane beside the editing view, if one is shown.
    virtual bool hasLogPane() const = 0;
    virtual void setLogPaneText(const std::string& text) = 0;
    // Delivers `hint` to the document's views other than the editing view.
    virtual void updateAllViews(int hint) = 0;
    // Scrolls the log pane so that the end of the log is in view.
    virtual void scrollLogPaneToEnd() = 0;
    virtual void focusEditingView() = 0;
};

} // namespace tsk
