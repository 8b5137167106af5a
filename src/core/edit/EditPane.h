#pragma once

#include "text/TextEncoding.h"
#include "text/UnchangedEnds.h"

#include <cstddef>
#include <string_view>

namespace tsk {

// A selection as the text control reports it: byte offsets, start <= end.
// The caret is the start.
struct Selection {
    std::size_t start = 0;
    std::size_t end = 0;

    bool empty() const { return start == end; }
    bool operator==(const Selection&) const = default;
};

// The text control of one editor pane, as undo and find/replace see it. The
// app binds it to the real control; tests use an in-memory fake.
class EditPane {
public:
    virtual ~EditPane() = default;

    virtual std::string_view text() const = 0;
    // How much of the text's start and end is as it was at the last
    // markUnchanged(); nothing known unless the pane keeps track.
    virtual UnchangedEnds unchangedEnds() const { return {}; }
    virtual void markUnchanged() {}
    // The character rules of the text's bytes (Shift_JIS unless told).
    virtual TextEncoding encoding() const { return {}; }
    // Replaces the whole text and leaves the pane scrolled to the top. Raises
    // no change notification.
    virtual void setText(std::string_view text) = 0;
    // Replaces the selection (an undoable edit: raises the change notification),
    // caret after the inserted text.
    virtual void replaceSelection(std::string_view text) = 0;
    // Cuts the selection to the clipboard (raises the change notification).
    virtual void cut() = 0;

    virtual Selection selection() const = 0;
    virtual void setSelection(Selection selection) = 0;
    virtual void scrollCaret() = 0;

    virtual int firstVisibleLine() const = 0;
    virtual void lineScroll(int lines) = 0;
    // Display line holding `byteOffset`.
    virtual int lineFromChar(std::size_t byteOffset) const = 0;
    // Whole rows the client area shows (client height / line height).
    virtual int visibleRows() const = 0;
    // The caret position with the fallback of the last good value (the
    // position part of GetCaretPosition).
    virtual std::size_t caretPosition() = 0;

    virtual bool isReadOnly() const = 0;
    // The document's modified flag.
    virtual void setModified(bool modified) = 0;
};

} // namespace tsk
