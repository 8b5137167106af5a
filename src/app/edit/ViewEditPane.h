#pragma once

#include "edit/EditPane.h"

namespace tsk {

class Document;
class EditorView;

// The editor view as undo and find/replace see it: its text control, with the
// window repainted after each change and the document's modified flag.
class ViewEditPane : public EditPane {
public:
    ViewEditPane(EditorView& view, Document& document);

    std::string_view text() const override;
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

private:
    EditorView& view_;
    Document& document_;
};

} // namespace tsk
