#pragma once

#include "edit/EditPane.h"

#include <utility>

namespace tsk {

class Document;
class EditorView;

// The editor view as undo and find/replace see it: its text control, with the
// window repainted after each change and the document's modified flag.
class ViewEditPane : public EditPane {
public:
    ViewEditPane(EditorView& view, Document& document);

    std::string_view text() const override;
    UnchangedEnds unchangedEnds() const override;
    void markUnchanged() override;
    TextEncoding encoding() const override;
    void setText(std::string_view text) override;
    void replaceSelection(std::string_view text) override;
    void cut() override;

    Selection selection() const override;
    void setSelection(Selection selection) override;
    void scrollCaret() override;

    int firstVisibleLine() const override;
    void lineScroll(int lines) override;
    int lineFromChar(std::size_t byteOffset) const override;
    int visibleRows() const override;
    std::size_t caretPosition() override;

    bool isReadOnly() const override;
    void setModified(bool modified) override;

    // Split panes share one history: it works on the pane being edited.
    void setView(EditorView& view) { view_ = &view; }
    EditorView& view() const { return *view_; }

    // True once after setText was refused for passing the size limit, so
    // that the undo step asked for next is not taken for a change.
    bool takeRefusedText() { return std::exchange(refusedText_, false); }

private:
    EditorView* view_;
    // The view whose control was marked last; another view's ends say nothing.
    const EditorView* markedView_ = nullptr;
    Document& document_;
    bool refusedText_ = false;
};

} // namespace tsk
